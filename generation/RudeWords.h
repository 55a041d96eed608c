// The words that fillers must never spell, built in from rude-words.txt: code page 932
// bytes, Latin words in lower case (they match in either case).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "generation/Worksheet.h"

namespace nazorio {

// Every listed word, in the list's order.
std::vector<std::string_view> RudeWords();

namespace detail {

// The listed words that fillers of one kind can help spell (Latin words for the Latin
// kinds, words holding a hiragana, katakana or kanji for those kinds), made when the
// program is compiled. Characters are numbered in order of first use; words are grouped
// by their first character.
struct RudeWordTable {
    static constexpr int kMaxChars = 96, kMaxWords = 64, kMaxLetters = 256;

    int charCount = 0;
    std::array<std::uint16_t, kMaxChars> codes{};      // as CodeAt gives them; Latin in the kind's case
    std::array<std::uint16_t, kMaxChars> otherCase{};  // Latin: the other case; else the same code
    int wordCount = 0;
    std::array<std::uint16_t, kMaxWords + 1> wordBegin{};  // word w: letters[wordBegin[w] .. wordBegin[w + 1])
    std::array<std::uint8_t, kMaxLetters> letters{};       // character numbers
    int firstCount = 0;
    std::array<std::uint8_t, kMaxChars> firstChar{};            // the distinct first characters
    std::array<std::uint8_t, kMaxChars + 1> firstWords{};       // their words: firstWords[f] .. firstWords[f + 1]
    std::array<std::uint16_t, kMaxChars + 1> followerBegin{};   // their distinct second characters:
    std::array<std::uint8_t, kMaxLetters> followers{};          //   followers[followerBegin[f] .. followerBegin[f + 1])
    std::array<std::uint16_t, kMaxChars + 1> thirdBegin{};  // their distinct third characters, none
    std::array<std::uint8_t, kMaxLetters> thirds{};          //   for a first with a word of two
    // Per character, where it stands in a word but last, and the words it is second in.
    struct Occurrence {
        std::uint8_t word, position;
    };
    std::array<std::uint16_t, kMaxChars + 1> occurrenceBegin{};
    std::array<Occurrence, kMaxLetters> occurrences{};
    std::array<std::uint8_t, kMaxChars + 1> secondBegin{};
    std::array<std::uint8_t, kMaxWords> seconds{};
};

const RudeWordTable& RudeWordTableOf(KindOfCharacter kind);

}  // namespace detail
}  // namespace nazorio
