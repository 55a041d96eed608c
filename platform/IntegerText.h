// Text -> signed 32-bit integer, accepting exactly what the window's number boxes
// accept: leading blanks (space, tab), one optional sign, decimal digits, nothing after them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nazorio {

// No value for an empty text, a text with anything but digits after the sign
// (trailing blanks and hex included), or a number outside -2147483648..2147483647.
std::optional<std::int32_t> StrToInt(std::string_view text);

// What the window and the page say of a text StrToInt refuses: "'12a' は整数ではありません".
std::string NotAnIntegerMessage(std::string_view text);

}  // namespace nazorio
