// What Cp932.cpp asks of a code page 932 converter. Two builds of it: the tables every
// face converts through, and glibc iconv, which the build makes those tables from.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace nazorio::text::codec {

// The decoding of every byte pair, indexed lead*256+trail, as the iconv converter
// gathers it for the table maker.
using PairTable = std::array<char32_t, 0x10000>;

// The converter's own decoding of one single byte that is no lead byte, and of one lead
// byte + trail byte; 0 where it decodes nothing.
char32_t DecodeSingle(unsigned char b);
char32_t DecodePair(unsigned char lead, unsigned char trail);

// iconv's decoding of every single byte that is no lead byte (`single`, 256 entries) and
// of every lead byte + trail byte 0x40..0xFC (`pairs`); 0 where it decodes nothing. Other
// entries stay as given. The iconv converter's only: what the table maker writes out.
void FillDecodeTable(std::array<char32_t, 256>& single, PairTable& pairs);

// UTF-8 -> code page 932 appended to `out`; false at the first sequence that does not
// convert, with its offset in `failedAt`.
bool Encode(std::string_view utf8, std::string& out, std::size_t& failedAt);

// Code page 932 bytes by character (U+0000..U+FFFF) as the converter's decoding gives
// them: the first single byte, then the first byte pair, in byte order, that decodes to
// it; kNoBytes where none does. iconv encodes alike but for a few characters, which the
// table maker lists apart.
constexpr std::uint16_t kNoBytes = 0xFFFF;
using BytesTable = std::array<std::uint16_t, 0x10000>;
void BytesByDecoding(BytesTable& bytes);

// One UTF-8 sequence at s[i]: its length, 0 when malformed; the character in c.
std::size_t DecodeUtf8At(std::string_view s, std::size_t i, char32_t& c);

}  // namespace nazorio::text::codec
