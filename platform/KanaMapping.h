// Hiragana <-> katakana on code page 932 bytes, one character at a time.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace nazorio::text {

struct KanaPair {
    std::uint16_t hiragana;  // lead byte * 256 + trail byte
    std::uint16_t katakana;
};

// The 85 pairs that code page 932 holds on both sides: ぁ-ん <-> ァ-ン and ゝゞ <-> ヽヾ.
// ヴ, ヵ and ヶ have no hiragana in the code page and are in no pair.
// Both columns ascend, so either can be searched by bisection.
extern const std::array<KanaPair, 85> kKanaPairs;

// Map a line (or any text) character by character, walking lead and trail bytes
// together from the first byte; everything but the kana of the source script stays
// byte for byte, so the length never changes and any length is mapped whole.
std::string HiraganaToKatakana(std::string_view cp932);
std::string KatakanaToHiragana(std::string_view cp932);

}  // namespace nazorio::text
