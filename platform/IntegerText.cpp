/*
 * Reads a signed 32-bit decimal in one scan from left to right, and words the message for a text
 * that is refused.
 */
#include "platform/IntegerText.h"

#include <limits>

namespace nazorio {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

std::optional<std::int32_t> StrToInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Catches a text that is empty, all blanks or a bare sign; the digit loop would not run and
    // the result would be 0.
    if (i == text.size()) return std::nullopt;

    // Accumulate as a magnitude so that -2147483648 fits.
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                                        : std::numeric_limits<std::int32_t>::max();
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        // Tested after every digit, so magnitude is at most 2147483648 before the next one and
        // cannot overflow 64 bits, however long the text.
        if (magnitude > limit) return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::string NotAnIntegerMessage(std::string_view text) {
    std::string message(1, '\'');
    message.append(text);
    message.append("' は整数ではありません");
    return message;
}

}  // namespace nazorio
