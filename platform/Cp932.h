// Code page 932 <-> Unicode (UTF-8) at the boundary between the widgets and the
// byte strings of the worksheet, through glibc iconv "CP932" (in the browser edition,
// through tables that the build makes from that same iconv). A C library without that
// converter is a fault of the machine: the conversions then throw std::runtime_error.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace nazorio::text {

// Lead bytes of a double-byte character: 0x81-0x9F and 0xE0-0xFC.
constexpr bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Bytes that can follow a lead byte: 0x40-0x7E and 0x80-0xFC.
constexpr bool IsTrailByte(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }

// Byte length of the character that starts at s[i]: 2 for a lead byte with a trail byte
// after it, else 1. A lead byte before anything else (a line end, a space) stands
// alone, so that the byte after it is never swallowed.
inline std::size_t CharLengthAt(std::string_view s, std::size_t i) {
    return IsLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size() &&
                   IsTrailByte(static_cast<unsigned char>(s[i + 1]))
               ? 2
               : 1;
}

// Decodes every byte string; bytes that are no character decode as Windows shows them
// (0x80 -> U+0080, 0xA0/0xFD-0xFF -> U+F8F0-U+F8F3, an undefined pair -> U+30FB).
std::string Cp932ToUtf8(std::string_view cp932);

// The JIS-style forms that Linux input methods type (〜 − ‖ — ¢ £ ¬), and JIS-Roman's
// yen and overline (¥ ‾), become the ones code page 932 holds (～ － ∥ ― ￠ ￡ ￢ \ ~), so
// they survive a round trip.
std::string NormalizeJisForms(std::string_view utf8);

struct EncodeFailure {
    char32_t character = 0;     // the first character code page 932 lacks
    std::size_t utf8Offset = 0; // where it starts in the (normalised) input
};

// UTF-8 -> code page 932 after NormalizeJisForms. Never substitutes "?": a character
// the code page lacks (or malformed UTF-8) gives no result and fills `failure`.
std::optional<std::string> Utf8ToCp932(std::string_view utf8, EncodeFailure* failure = nullptr);

// The character as UTF-8, for messages ("𠮷").
std::string CharToUtf8(char32_t c);

}  // namespace nazorio::text
