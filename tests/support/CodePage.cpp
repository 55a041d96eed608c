/*
 * Turns a fixture's UTF-8 text into code page 932 bytes; a text that does not convert is recorded
 * as a non-fatal failure and comes back as an empty string, so the caller runs on.
 */
#include "tests/support/CodePage.h"

#include <gtest/gtest.h>

#include "platform/Cp932.h"

namespace nazorio::testing {

std::string Sjis(const std::string& utf8) {
    auto bytes = text::Utf8ToCp932(utf8);
    if (!bytes) ADD_FAILURE() << "not in code page 932: " << utf8;
    return bytes.value_or(std::string{});
}

}  // namespace nazorio::testing
