/*
 * Finds the school grade of a kanji in a table made at build time, and lists the kanji in a set of
 * words that a given grade does not teach yet. The table is one string of two-byte codes, cut into
 * six blocks by running totals of the grades' counts. The scan of the words picks out kanji codes
 * by range and looks each up by a binary search in one block after another. All data is constant,
 * so calls need no set-up or order.
 */
#include "generation/KanjiGrades.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "platform/Cp932.h"

namespace nazorio {
namespace {

#include "KanjiGrades.inc"

// Running totals with ends[0] left at 0, so grade 1 needs no special case: counts of 80, 160 and
// 200 give 0, 80, 240, 440.
constexpr std::array<int, MaxKanjiGrade + 1> Ends() {
    std::array<int, MaxKanjiGrade + 1> ends{};
    for (int g = 1; g <= MaxKanjiGrade; ++g) ends[static_cast<std::size_t>(g)] = ends[static_cast<std::size_t>(g - 1)] + kGradeCounts[g - 1];
    return ends;
}
// Grade g's kanji are entries kEnds[g - 1] .. kEnds[g] - 1 of kGradeKanji.
constexpr std::array<int, MaxKanjiGrade + 1> kEnds = Ends();
// sizeof counts the literal's closing zero byte, hence the - 1.
static_assert(kEnds[MaxKanjiGrade] == 1026 && sizeof kGradeKanji - 1 == 2 * 1026, "the 2020 table has 1,026 kanji");

std::uint16_t CodeOfEntry(int entry) {
    // Through unsigned char, because a plain char may be signed and a byte from 0x80 up would then
    // spread ones over the high bits.
    const auto byte = [](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(kGradeKanji[i])); };
    const auto at = static_cast<std::size_t>(entry) * 2;
    return static_cast<std::uint16_t>(byte(at) << 8 | byte(at + 1));
}

bool IsKanjiCode(std::uint16_t code) {
    return (code >= 0x889F && code <= 0x9FFC) || (code >= 0xE040 && code <= 0xEAA4) ||
           (code >= 0xED40 && code <= 0xEEEC) || (code >= 0xFA5C && code <= 0xFC4B);
}

}  // namespace

int KanjiGradeOf(std::uint16_t code) {
    for (int g = 1; g <= MaxKanjiGrade; ++g) {
        // Each grade's block is in code order.
        int low = kEnds[static_cast<std::size_t>(g - 1)], high = kEnds[static_cast<std::size_t>(g)];
        while (low < high) {
            const int middle = (low + high) / 2;
            if (CodeOfEntry(middle) < code) low = middle + 1;
            else high = middle;
        }
        // When every code of the block is smaller, low is the block's end: the next grade's first
        // entry, or past the table after grade 6.
        if (low < kEnds[static_cast<std::size_t>(g)] && CodeOfEntry(low) == code) return g;
    }
    return 0;
}

std::string_view GradeKanji(int grade) {
    if (grade < 1 || grade > MaxKanjiGrade) throw std::invalid_argument("GradeKanji: grades are 1..6");
    // The blocks lie grade by grade, so a prefix is enough: grade 2 gives (80 + 160) * 2 = 480
    // bytes.
    return {kGradeKanji, static_cast<std::size_t>(kEnds[static_cast<std::size_t>(grade)]) * 2};
}

std::vector<LaterKanji> FindLaterKanji(const std::vector<SjisText>& words, int grade) {
    if (grade < 1 || grade > MaxKanjiGrade) throw std::invalid_argument("FindLaterKanji: grades are 1..6");
    std::vector<LaterKanji> later;
    for (const SjisText& word : words) {
        for (std::size_t i = 0; i < word.size(); i += text::CharLengthAt(word, i)) {
            if (text::CharLengthAt(word, i) != 2) continue;
            const auto code = static_cast<std::uint16_t>(static_cast<unsigned char>(word[i]) << 8 |
                                                         static_cast<unsigned char>(word[i + 1]));
            if (!IsKanjiCode(code)) continue;
            const int taughtIn = KanjiGradeOf(code);
            // 0 means no grade teaches it; without the first test it would pass as taught, since 0
            // <= grade.
            if (taughtIn != 0 && taughtIn <= grade) continue;
            const SjisText kanji = word.substr(i, 2);
            if (std::none_of(later.begin(), later.end(), [&](const LaterKanji& k) { return k.kanji == kanji; })) {
                later.push_back({kanji, taughtIn});
            }
        }
    }
    return later;
}

}  // namespace nazorio
