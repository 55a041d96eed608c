#include "platform/WordListText.h"

#include <cstdio>

#include "platform/Cp932.h"
#include "platform/Cp932Codec.h"

namespace nazorio::text {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr char16_t kMark = 0xFEFF;
constexpr char16_t kReplacement = 0xFFFD;

bool IsUtf16(WordFileEncoding e) { return e == WordFileEncoding::Utf16Le || e == WordFileEncoding::Utf16Be; }

// The code units after the byte-order mark; an odd last byte is no unit: U+FFFD.
std::u16string Utf16Units(std::string_view bytes, bool bigEndian) {
    std::u16string units;
    units.reserve(bytes.size() / 2);
    std::size_t i = 2;
    for (; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        units.push_back(static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first));
    }
    if (i < bytes.size()) units.push_back(kReplacement);
    return units;
}

template <class Char>
std::basic_string<Char> CrLfLineEnds(std::basic_string_view<Char> in) {
    std::basic_string<Char> out;
    out.reserve(in.size() + in.size() / 16);
    for (std::size_t i = 0; i < in.size(); ++i) {
        const Char c = in[i];
        if (c == Char('\r') || c == Char('\n')) {
            out += Char('\r');
            out += Char('\n');
            if (c == Char('\r') && i + 1 < in.size() && in[i + 1] == Char('\n')) ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// UTF-16 units as UTF-8 without leading marks (as with UTF-8: a toolkit string drops one
// at its start), a lone surrogate as U+FFFD, JIS-style forms normalised.
std::string Utf16ToUtf8(std::u16string_view units) {
    while (!units.empty() && units.front() == kMark) units.remove_prefix(1);
    std::string out;
    out.reserve(units.size() * 3);
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        const bool high = c >= 0xD800 && c <= 0xDBFF;
        if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00u);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = kReplacement;
        }
        out += CharToUtf8(c);
    }
    return NormalizeJisForms(out);
}

}  // namespace

WordFileEncoding WordFileEncodingOf(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE")) return WordFileEncoding::Utf16Le;
    if (bytes.starts_with("\xFE\xFF")) return WordFileEncoding::Utf16Be;
    return LooksLikeUtf8WordFile(bytes) ? WordFileEncoding::Utf8 : WordFileEncoding::Cp932;
}

bool LooksLikeUtf8WordFile(std::string_view bytes) {
    if (bytes.substr(0, 3) == kUtf8Mark) return true;
    bool wide = false;
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t c = 0;
        const std::size_t len = codec::DecodeUtf8At(bytes, i, c);
        if (len == 0) return false;
        if (c >= 0x800) wide = true;
        i += len;
    }
    return wide;
}

std::string DecodeWordFile(std::string_view bytes) {
    const WordFileEncoding encoding = WordFileEncodingOf(bytes);
    if (IsUtf16(encoding)) return Utf16ToUtf8(Utf16Units(bytes, encoding == WordFileEncoding::Utf16Be));
    if (encoding == WordFileEncoding::Cp932) return Cp932ToUtf8(bytes);
    // Every leading mark: a toolkit string drops one at its start, so one left here
    // would vanish from the window's copy but not from the headless command's.
    while (bytes.substr(0, 3) == kUtf8Mark) bytes.remove_prefix(3);
    // Only a file with a byte-order mark gets here unchecked; keep the result valid UTF-8,
    // in the forms that code page 932 holds, so that saving what was loaded and loading
    // it again shows the same text.
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t c = 0;
        const std::size_t len = codec::DecodeUtf8At(bytes, i, c);
        if (len == 0) {
            out += "\xEF\xBF\xBD";  // U+FFFD
            ++i;
        } else {
            out.append(bytes.substr(i, len));
            i += len;
        }
    }
    return NormalizeJisForms(out);
}

std::string NormalizeLineEnds(std::string_view bytes) { return CrLfLineEnds(bytes); }

WordFileRead WordFileText(std::string_view fileBytes) {
    if (fileBytes.size() > WordFileLimitBytes) return {{}, WordFileFault::TooBig};
    const WordFileEncoding encoding = WordFileEncodingOf(fileBytes);
    std::string text;
    if (IsUtf16(encoding)) {
        // Line ends are units here: a byte 0x0D or 0x0A may be half of any character.
        const std::u16string units =
            CrLfLineEnds(std::u16string_view(Utf16Units(fileBytes, encoding == WordFileEncoding::Utf16Be)));
        if ((units.size() + 1) * 2 > WordFileLimitBytes) return {{}, WordFileFault::TooBig};  // + 1: the mark
        if (units.find(u'\0') != std::u16string::npos) return {{}, WordFileFault::NotText};
        text = Utf16ToUtf8(units);
    } else {
        const std::string crlf = NormalizeLineEnds(fileBytes);
        if (crlf.size() > WordFileLimitBytes) return {{}, WordFileFault::TooBig};
        if (crlf.find('\0') != std::string::npos) return {{}, WordFileFault::NotText};
        text = DecodeWordFile(crlf);
    }
    // Every CR is now the first half of a CR LF: no character of any of the codes holds 0x0D.
    std::erase(text, '\r');
    return {std::move(text), std::nullopt};
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

bool EndsWithLineBreak(std::string_view text) { return text.ends_with('\n') || text.ends_with('\r'); }

Cp932Lines ToCp932Lines(std::string_view text) {
    Cp932Lines result;
    std::vector<std::string> lines = SplitLines(text);
    result.lines.reserve(lines.size());
    for (std::size_t n = 0; n < lines.size(); ++n) {
        EncodeFailure failure;
        auto bytes = Utf8ToCp932(lines[n], &failure);
        if (!bytes) return {{}, MissingCharacter{n, failure.character}};
        result.lines.push_back(*std::move(bytes));
    }
    return result;
}

std::string WordFileBytes(const std::vector<std::string>& cp932Lines, bool finalLineBreak) {
    std::string bytes;
    for (std::size_t i = 0; i < cp932Lines.size(); ++i) {
        if (i > 0) bytes += "\r\n";
        bytes += cp932Lines[i];
    }
    if (!cp932Lines.empty() && finalLineBreak) bytes += "\r\n";
    return bytes;
}

std::string WordFileBytesUtf8(const std::vector<std::string>& cp932Lines, bool finalLineBreak) {
    return std::string(kUtf8Mark) + Cp932ToUtf8(WordFileBytes(cp932Lines, finalLineBreak));
}

std::string NotTextFileMessage(std::string_view fileName) {
    return "ファイル \"" + std::string(fileName) +
           "\" はテキストファイルではないため読めません。ことばを1行に1つずつ書いたテキストファイル"
           "（シフトJIS、UTF-8、UTF-16）を選んで下さい";
}

std::string MemoLineWhere(std::size_t line) { return "隠し文字データの" + std::to_string(line + 1) + "行目"; }

std::string MissingCharacterMessage(std::string_view where, char32_t character) {
    const std::string shown = character != 0 ? CharToUtf8(character) : "?";
    return std::string(where) + "の「" + shown + "」(" + CodePointName(character) + ")はシフトJISにない文字のため使えません";
}

std::string MissingCharacterMessage(const MissingCharacter& missing) {
    return MissingCharacterMessage(MemoLineWhere(missing.line), missing.character);
}

std::string CodePointName(char32_t character) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(character));
    return buffer;
}

}  // namespace nazorio::text
