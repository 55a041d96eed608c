// Kana and case mapping on arbitrary code page 932 bytes: characters keep their place
// and length, only the kana or letters of the source script change, and the mappings
// undo each other.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "platform/CaseMapping.h"
#include "platform/Cp932.h"
#include "platform/KanaMapping.h"

namespace {

using nazorio::text::CharLengthAt;

bool IsAsciiLetter(unsigned char b) { return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z'); }

// `to` has the characters of `from` at the same byte positions, and every character
// that `mayChange` rejects is the same bytes; a character that changes keeps its lead byte
// class (single stays single, double stays double).
template <class MayChange>
void CheckCharacterwise(std::string_view from, std::string_view to, MayChange mayChange, const char* what) {
    FUZZ_CHECK(from.size() == to.size(), what);
    for (std::size_t i = 0; i < from.size();) {
        const std::size_t len = CharLengthAt(from, i);
        FUZZ_CHECK(CharLengthAt(to, i) == len, what);
        const std::string_view a = from.substr(i, len), b = to.substr(i, len);
        if (a != b) FUZZ_CHECK(mayChange(a), what);
        i += len;
    }
}

std::uint16_t Code(std::string_view c) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(c[0]) << 8 | static_cast<unsigned char>(c[1]));
}

bool IsPairKana(std::string_view c, bool hiragana) {
    if (c.size() != 2) return false;
    for (const auto& p : nazorio::text::kKanaPairs)
        if ((hiragana ? p.hiragana : p.katakana) == Code(c)) return true;
    return false;
}

// Double-byte letters live under three lead bytes: full-width Latin, Greek, Cyrillic.
bool IsLetter(std::string_view c) {
    if (c.size() == 1) return IsAsciiLetter(static_cast<unsigned char>(c[0]));
    const auto lead = static_cast<unsigned char>(c[0]);
    return lead == 0x82 || lead == 0x83 || lead == 0x84;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace nazorio::text;
    const std::string s(reinterpret_cast<const char*>(data), size);

    const std::string kata = HiraganaToKatakana(s), hira = KatakanaToHiragana(s);
    CheckCharacterwise(s, kata, [](std::string_view c) { return IsPairKana(c, true); }, "ひら→カタ changes only hiragana");
    CheckCharacterwise(s, hira, [](std::string_view c) { return IsPairKana(c, false); }, "カタ→ひら changes only katakana");
    FUZZ_CHECK(KatakanaToHiragana(kata) == hira, "hiragana -> katakana -> hiragana is the identity on the pairs");
    FUZZ_CHECK(HiraganaToKatakana(hira) == kata, "katakana -> hiragana -> katakana is the identity on the pairs");

    const std::string lower = ToLowerCase(s), upper = ToUpperCase(s);
    CheckCharacterwise(s, lower, IsLetter, "英大→英小 changes only letters");
    CheckCharacterwise(s, upper, IsLetter, "英小→英大 changes only letters");
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t len = CharLengthAt(s, i);
        if (len == 2) FUZZ_CHECK(lower[i] == s[i] && upper[i] == s[i], "a lead byte never changes");
        i += len;
    }
    FUZZ_CHECK(ToLowerCase(upper) == lower, "lower(upper(s)) is lower(s)");
    FUZZ_CHECK(ToUpperCase(lower) == upper, "upper(lower(s)) is upper(s)");
    return 0;
}
