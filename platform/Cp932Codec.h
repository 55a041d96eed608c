// What Cp932.cpp asks of a code page 932 converter. Two builds of it: the tables every
// face converts through, and glibc iconv, which the build makes those tables from.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace nazorio::text::codec {

// Tables over every byte pair and every character of the basic plane are arrays, not
// vectors: a vector of 65,536 built element by element cost the browser's first puzzle
// milliseconds, where an array is zeroed at once.
using PairTable = std::array<char32_t, 0x10000>;
using BytesTable = std::array<std::uint16_t, 0x10000>;

// The converter's own decoding of every single byte that is no lead byte (`single`,
// 256 entries) and of every lead byte + trail byte 0x40..0xFC (`pairs`, indexed
// lead*256+trail); 0 where it decodes nothing. Other entries stay as given.
void FillDecodeTable(std::array<char32_t, 256>& single, PairTable& pairs);

// UTF-8 -> code page 932 appended to `out`; false at the first sequence that does not
// convert, with its offset in `failedAt`.
bool Encode(std::string_view utf8, std::string& out, std::size_t& failedAt);

// Code page 932 bytes by character (U+0000..U+FFFF) as decoding gives them: the first
// single byte, then the first byte pair, in byte order, that decodes to it; 0xFFFF where
// none does. The table-built converter stores only where iconv's encoding differs.
constexpr std::uint16_t kNoBytes = 0xFFFF;
void BytesByDecoding(const std::array<char32_t, 256>& single, const PairTable& pairs, BytesTable& bytes);

// One UTF-8 sequence at s[i]: its length, 0 when malformed; the character in c.
std::size_t DecodeUtf8At(std::string_view s, std::size_t i, char32_t& c);

}  // namespace nazorio::text::codec
