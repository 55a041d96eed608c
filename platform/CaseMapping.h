// Upper and lower case on code page 932 bytes, one character at a time.
#pragma once

#include <string>
#include <string_view>

namespace nazorio::text {

// Letters that change: ASCII A-Z/a-z, full-width Ａ-Ｚ/ａ-ｚ, Greek Α-Ω/α-ω and
// Cyrillic А-Я,Ё/а-я,ё. Characters are walked from the first byte, so a trail
// byte that happens to equal an ASCII letter is never touched. The length never changes.
std::string ToLowerCase(std::string_view cp932);
std::string ToUpperCase(std::string_view cp932);

}  // namespace nazorio::text
