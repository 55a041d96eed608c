/*
 * Builds the table of kana pairs at compile time and maps text through it by binary search. Both
 * public functions are one template, MapKana, given the source and target columns as member
 * pointers. The search needs its source column in ascending order, which the static assertions
 * prove for both columns.
 */
#include "platform/KanaMapping.h"

#include <algorithm>

#include "platform/Cp932.h"

namespace nazorio::text {
namespace {

constexpr std::array<KanaPair, 85> BuildPairs() {
    std::array<KanaPair, 85> pairs{};
    std::size_t n = 0;
    pairs[n++] = {0x8154, 0x8152};  // ゝ ヽ
    pairs[n++] = {0x8155, 0x8153};  // ゞ ヾ
    // ぁ (0x829F) .. ん (0x82F1) against ァ (0x8340) .. ン (0x8393); 0x7F is never a trail byte.
    std::uint16_t katakana = 0x8340;
    // Hiragana runs without a gap while katakana skips 0x837F: 0x82DD pairs with 0x837E, 0x82DE
    // with 0x8380. These 83 pairs and the two above fill the array exactly.
    for (std::uint16_t hiragana = 0x829F; hiragana <= 0x82F1; ++hiragana) {
        if ((katakana & 0xFF) == 0x7F) ++katakana;
        pairs[n++] = {hiragana, katakana++};
    }
    return pairs;
}

constexpr bool Ascending(const std::array<KanaPair, 85>& pairs) {
    for (std::size_t i = 1; i < pairs.size(); ++i)
        if (pairs[i - 1].hiragana >= pairs[i].hiragana || pairs[i - 1].katakana >= pairs[i].katakana) return false;
    return true;
}

template <std::uint16_t KanaPair::*From, std::uint16_t KanaPair::*To>
std::string MapKana(std::string_view cp932) {
    std::string out(cp932);
    for (std::size_t i = 0; i < out.size();) {
        const std::size_t len = CharLengthAt(out, i);
        if (len == 2) {
            const auto code = static_cast<std::uint16_t>(static_cast<unsigned char>(out[i]) << 8 |
                                                         static_cast<unsigned char>(out[i + 1]));
            const auto it = std::lower_bound(kKanaPairs.begin(), kKanaPairs.end(), code,
                                             [](const KanaPair& p, std::uint16_t c) { return p.*From < c; });
            // lower_bound gives the first pair not below code, so equality must still be tested:
            // from hiragana, 0x8156 lands on 0x829F and stays unchanged.
            if (it != kKanaPairs.end() && (*it).*From == code) {
                out[i] = static_cast<char>((*it).*To >> 8);
                out[i + 1] = static_cast<char>((*it).*To & 0xFF);
            }
        }
        i += len;
    }
    return out;
}

}  // namespace

constexpr std::array<KanaPair, 85> kKanaPairsValue = BuildPairs();
static_assert(Ascending(kKanaPairsValue));
static_assert(kKanaPairsValue.back().hiragana == 0x82F1 && kKanaPairsValue.back().katakana == 0x8393);  // ん ン
// Copied from a constexpr value, so it is initialised before any dynamic initialiser runs.
const std::array<KanaPair, 85> kKanaPairs = kKanaPairsValue;

std::string HiraganaToKatakana(std::string_view cp932) { return MapKana<&KanaPair::hiragana, &KanaPair::katakana>(cp932); }

std::string KatakanaToHiragana(std::string_view cp932) { return MapKana<&KanaPair::katakana, &KanaPair::hiragana>(cp932); }

}  // namespace nazorio::text
