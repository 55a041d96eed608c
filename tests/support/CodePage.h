// Code page 932 text for fixtures, written as UTF-8 in the test.
#pragma once

#include <string>

namespace nazorio::testing {

// UTF-8 -> code page 932, failing the running test when a character does not convert.
std::string Sjis(const std::string& utf8);

}  // namespace nazorio::testing
