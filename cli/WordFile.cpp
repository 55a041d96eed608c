#include "WordFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "Cp932.h"
#include "WordListText.h"

namespace nazorio::cli {

WordLines WordLinesFromText(std::string_view text) {
    text::Cp932Lines lines = text::ToCp932Lines(text);
    if (const auto& missing = lines.missing) {
        const std::string where = "line " + std::to_string(missing->line + 1);
        if (missing->character == 0xFFFD) return {{}, where + " is not valid UTF-8 text"};
        return {{}, where + ": the character " + text::CharToUtf8(missing->character) + " (" +
                        text::CodePointName(missing->character) + ") has no code page 932 form; replace it or remove it"};
    }
    return {std::move(lines.lines), {}};
}

WordLines ReadWordFile(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return {{}, "cannot read '" + path + "': " + std::strerror(errno)};
    constexpr std::size_t most = text::WordFileLimitBytes + 1;  // one byte over tells the file is too big
    std::string bytes;
    char buffer[65536];
    std::size_t n = 0;
    while (bytes.size() < most && (n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        bytes.append(buffer, std::min(n, most - bytes.size()));
    }
    if (std::ferror(file.get())) return {{}, "cannot read '" + path + "': " + std::strerror(errno)};
    const auto text = text::WordFileText(bytes);
    if (!text) {
        return {{}, "'" + path + "' is over the word-list limit of " + std::to_string(text::WordFileLimitBytes) +
                        " bytes (line ends counted as CR LF); a word list is far smaller"};
    }
    WordLines lines = WordLinesFromText(*text);
    if (!lines.error.empty()) lines.error = path + " " + lines.error;
    return lines;
}

}  // namespace nazorio::cli
