// The school grades of the kanji, from the 2020 table (学年別漢字配当表, 1,026 kanji),
// which the build makes from Debian's kanjidic. Kanji are code page 932 bytes.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "generation/Worksheet.h"

namespace nazorio {

// Grades 1..6; 0 means no grade limit (the kanji kind's own 1,006 kanji).
constexpr int MaxKanjiGrade = 6;
constexpr bool IsKanjiGrade(int grade) { return grade >= 0 && grade <= MaxKanjiGrade; }

// The grade (1..6) that teaches the character whose two bytes are `code` (lead byte
// high), or 0 when the table has no such kanji.
int KanjiGradeOf(std::uint16_t code);

// The kanji taught up to and including `grade` (1..6), two bytes each, grade by grade.
std::string_view GradeKanji(int grade);

// A kanji of the words that `grade` does not teach yet.
struct LaterKanji {
    SjisText kanji;  // its two bytes
    int grade = 0;   // the grade that teaches it, or 0 when the 2020 table has it in none
    friend bool operator==(const LaterKanji&, const LaterKanji&) = default;
};

// The kanji of `words` beyond `grade` (1..6), each once, in the order they first come.
// A kanji is a double-byte character of the code page's kanji rows (0x889F on, and the
// vendor kanji at 0xED40 and 0xFA5C); kana, signs and single bytes are not.
std::vector<LaterKanji> FindLaterKanji(const std::vector<SjisText>& words, int grade);

}  // namespace nazorio
