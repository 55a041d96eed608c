#include "WordListText.h"

#include <cstdio>

#include "Cp932.h"
#include "Cp932Codec.h"

namespace nazorio::text {

bool LooksLikeUtf8WordFile(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return true;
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
    if (!LooksLikeUtf8WordFile(bytes)) return Cp932ToUtf8(bytes);
    // Every leading mark: a toolkit string drops one at its start, so one left here
    // would vanish from the window's copy but not from the headless command's.
    while (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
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

std::string NormalizeLineEnds(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 16);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char b = bytes[i];
        if (b == '\r' || b == '\n') {
            out += "\r\n";
            if (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            out += b;
        }
    }
    return out;
}

std::optional<std::string> WordFileText(std::string_view fileBytes) {
    if (fileBytes.size() > WordFileLimitBytes) return std::nullopt;
    const std::string crlf = NormalizeLineEnds(fileBytes);
    if (crlf.size() > WordFileLimitBytes) return std::nullopt;
    std::string text = DecodeWordFile(crlf);
    // Every CR is now the first half of a CR LF: no character of either code holds 0x0D.
    std::erase(text, '\r');
    return text;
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
