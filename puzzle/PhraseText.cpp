/*
 * Turns a UTF-8 phrase into the bytes of grid cells, one character at a time, and stops at the
 * first character that does not fit the kind. PhraseCells takes each code point from
 * NextCodePoint, which also moves the read position. Single-byte kinds then go through LatinLetter
 * and a change of case, the others through a code page 932 conversion. A refusal returns no cells,
 * so the caller gets either the whole phrase or the character at fault.
 */
#include "puzzle/PhraseText.h"

#include "platform/Cp932.h"

namespace nazorio {
namespace {

constexpr char32_t kNotUtf8 = 0xFFFD;
constexpr char32_t kLongVowel = 0x30FC;  // ー

// The next code point of `text` from `at` (moving `at` on), or kNotUtf8 for a malformed one.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at++);
    if (lead < 0x80) return lead;
    const int more = lead >= 0xF0 && lead < 0xF5 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
    if (more < 0 || at + static_cast<std::size_t>(more) > text.size()) return kNotUtf8;
    // Drops the length bits of the lead byte. For ー (E3 83 BC) `more` is 2, the mask 0x0F leaves
    // 3, and the two bytes after it bring the value to 0x30FC.
    char32_t c = lead & (0x3F >> more);
    for (int k = 0; k < more; ++k) {
        const unsigned char b = byte(at);
        if ((b & 0xC0) != 0x80) return kNotUtf8;
        c = (c << 6) | (b & 0x3F);
        ++at;
    }
    return c;
}

// The Latin letter of a half- or full-width letter, or 0.
char LatinLetter(char32_t c) {
    if (c >= 0xFF21 && c <= 0xFF3A) return static_cast<char>('A' + (c - 0xFF21));
    if (c >= 0xFF41 && c <= 0xFF5A) return static_cast<char>('a' + (c - 0xFF41));
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return static_cast<char>(c);
    return 0;
}

bool KanaOfKind(char32_t c, KindOfCharacter kind) {
    if (c == kLongVowel) return true;
    return kind == Hiragana ? c >= 0x3041 && c <= 0x3093 : c >= 0x30A1 && c <= 0x30F6;
}

}  // namespace

PhraseCellsResult PhraseCells(std::string_view utf8, KindOfCharacter kind) {
    PhraseCellsResult result;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t from = at;
        const char32_t c = NextCodePoint(utf8, at);
        if (IsSingleByteKind(kind)) {
            const char letter = LatinLetter(c);
            if (letter == 0) return {{}, c};
            const bool upper = letter <= 'Z';
            result.cells += kind == UpperAlphabet && !upper ? static_cast<char>(letter - 'a' + 'A')
                            : kind == LowerAlphabet && upper ? static_cast<char>(letter - 'A' + 'a')
                                                             : letter;
            continue;
        }
        if (c == kNotUtf8 || ((kind == Hiragana || kind == Katakana) && !KanaOfKind(c, kind))) return {{}, c};
        const std::optional<std::string> bytes = text::Utf8ToCp932(utf8.substr(from, at - from));
        // A cell is two bytes wide here. A character that code page 932 holds in one byte, such as
        // A or half-width ｱ, would shift every cell after it.
        if (!bytes || bytes->size() != 2) return {{}, c};
        result.cells += *bytes;
    }
    return result;
}

}  // namespace nazorio
