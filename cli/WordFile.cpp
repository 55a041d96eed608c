/*
 * Reads a word file into memory up to a bound, then leaves decoding and judging to WordFileText.
 * `words` and `encoding` are assigned after the last check, so a failure leaves both untouched.
 */
#include "cli/WordFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/WordListText.h"

namespace nazorio::cli {

std::optional<std::string> ReadWordFile(const std::string& path, std::string& words, text::WordFileEncoding* encoding) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return "cannot read '" + path + "': " + std::strerror(errno);
    constexpr std::size_t most = text::WordFileLimitBytes + 1;  // one byte over tells the file is too big
    std::string bytes;
    char buffer[65536];
    std::size_t n = 0;
    while (bytes.size() < most && (n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        // Clips the last block: with 10 bytes of room left, a full buffer adds 10, and the loop
        // ends.
        bytes.append(buffer, std::min(n, most - bytes.size()));
    }
    // fread gives 0 both at the end of the file and on an error, and this tells them apart.
    if (std::ferror(file.get())) return "cannot read '" + path + "': " + std::strerror(errno);
    text::WordFileRead read = text::WordFileText(bytes);
    if (read.fault == text::WordFileFault::TooBig) {
        return "'" + path + "' is over the word-list limit of " + std::to_string(text::WordFileLimitBytes) +
               " bytes (line ends counted as CR LF); a word list is far smaller";
    }
    if (read.fault == text::WordFileFault::NotText) {
        return "'" + path + "' holds NUL bytes, so it is no text file; a word list is text in code page 932, "
               "UTF-8, or UTF-16 with a byte-order mark";
    }
    words = std::move(read.text);
    // Judged from the raw bytes, because the decoded text no longer shows the encoding.
    if (encoding) *encoding = text::WordFileEncodingOf(bytes);
    return std::nullopt;
}

}  // namespace nazorio::cli
