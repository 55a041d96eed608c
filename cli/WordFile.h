// Reading a word-list file into code page 932 lines: the pure steps are apart from
// the file access so that tests can drive them with bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Cp932.h"
#include "Worksheet.h"

namespace nazorio::cli {

// Lines split on CR LF, a lone CR or a lone LF. Text that ends with a line break has
// no empty last line; empty text has no lines.
std::vector<std::string> SplitLines(std::string_view text);

struct WordLines {
    std::vector<SjisText> lines;
    std::string error;  // one line naming the problem, when lines could not be made
};

// File bytes -> code page 932 lines (the encoding rule of DecodeWordFile). A character
// that code page 932 lacks is an error naming it and its line, never a "?".
WordLines WordLinesFromBytes(std::string_view bytes);

constexpr std::size_t kWordFileLimitBytes = text::WordFileLimitBytes;

// Reads the file; an unreadable file, or one over the limit (not read beyond it), is
// an error naming it.
WordLines ReadWordFile(const std::string& path, std::size_t limitBytes = kWordFileLimitBytes);

}  // namespace nazorio::cli
