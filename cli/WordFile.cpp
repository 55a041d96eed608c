#include "WordFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "Cp932.h"

namespace nazorio::cli {
namespace {

std::string CodePoint(char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

}  // namespace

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

WordLines WordLinesFromBytes(std::string_view bytes) {
    WordLines result;
    const std::vector<std::string> lines = SplitLines(text::DecodeWordFile(bytes));
    for (std::size_t n = 0; n < lines.size(); ++n) {
        text::EncodeFailure failure;
        auto sjis = text::Utf8ToCp932(lines[n], &failure);
        if (!sjis) {
            const std::string where = "line " + std::to_string(n + 1);
            if (failure.character == 0xFFFD) return {{}, where + " is not valid UTF-8 text"};
            return {{}, where + ": the character " + text::CharToUtf8(failure.character) + " (" + CodePoint(failure.character) +
                            ") has no code page 932 form; replace it or remove it"};
        }
        result.lines.push_back(std::move(*sjis));
    }
    return result;
}

WordLines ReadWordFile(const std::string& path, std::size_t limitBytes) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return {{}, "cannot read '" + path + "': " + std::strerror(errno)};
    std::string bytes;
    char buffer[65536];
    std::size_t n = 0;
    // One byte beyond the limit tells that the file is too big without reading all of it.
    while (bytes.size() <= limitBytes && (n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        bytes.append(buffer, std::min(n, limitBytes + 1 - bytes.size()));
    }
    if (std::ferror(file.get())) return {{}, "cannot read '" + path + "': " + std::strerror(errno)};
    if (bytes.size() > limitBytes) {
        return {{}, "'" + path + "' is larger than " + std::to_string(limitBytes) + " bytes; a word list is far smaller"};
    }
    WordLines lines = WordLinesFromBytes(bytes);
    if (!lines.error.empty()) lines.error = path + " " + lines.error;
    return lines;
}

}  // namespace nazorio::cli
