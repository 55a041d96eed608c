// Reading a word-list file into code page 932 lines by the one word-list text path;
// what is the command's own is the file access and the English messages naming the file
// and the line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Worksheet.h"

namespace nazorio::cli {

struct WordLines {
    std::vector<SjisText> lines;
    std::string error;  // one line naming the problem, when lines could not be made
};

// Word-list text (as text::WordFileText gives it) -> code page 932 lines. A character
// that code page 932 lacks is an error naming it and its line, never a "?".
WordLines WordLinesFromText(std::string_view text);

// Reads the file, never beyond one byte over the word-list limit. An unreadable file,
// one over the limit, or an error of WordLinesFromText is an error naming the file.
WordLines ReadWordFile(const std::string& path);

}  // namespace nazorio::cli
