// Puzzle generation: the word lists from the memo lines, the shuffle, up to
// AttemptLimit attempts at hiding every word, and the filling of the remaining cells.
#pragma once

#include "Puzzle.h"
#include "RandomSource.h"
#include "Worksheet.h"

namespace nazorio {

constexpr int AttemptLimit = 1000;

// The two drivers, one for the Latin kinds and one for the Japanese kinds, and
// GeneratePuzzle, the entry every face calls, which picks between them by
// settings.KindOfCharacter. A warning ends generation: the puzzle then carries its kind,
// with the partial grid of its last attempt (empty cells as "*") and the words placed in
// that attempt. Settings outside 1..50 cells, a kind of the other driver, or a
// KanjiGrade outside 0..6 or with another kind than KyoikuKanji throw std::invalid_argument.
Puzzle MakeAlphabetTable(const WorksheetSettings& settings, RandomSource& random);
Puzzle Make2ByteMojiTable(const WorksheetSettings& settings, RandomSource& random);
Puzzle GeneratePuzzle(const WorksheetSettings& settings, RandomSource& random);

}  // namespace nazorio
