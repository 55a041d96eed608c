// Reading a word-list file by the one word-list text path; what is the command's own is
// the file access and the English message naming the file.
#pragma once

#include <optional>
#include <string>

#include "platform/WordListText.h"

namespace nazorio::cli {

// Reads the file as word-list text (text::WordFileText: UTF-16, UTF-8 or code page 932,
// LF line ends), never beyond one byte over the word-list limit. Returns an error naming
// the file when it cannot be read, is over the limit or is no text (it holds a NUL), or
// nothing when `words` holds it, and the file's encoding in `encoding` when given.
std::optional<std::string> ReadWordFile(const std::string& path, std::string& words,
                                        text::WordFileEncoding* encoding = nullptr);

}  // namespace nazorio::cli
