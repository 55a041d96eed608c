// Puzzle generation: the word lists from the memo lines, the shuffle, up to
// AttemptLimit attempts at hiding every word, and the filling of the remaining cells.
#pragma once

#include "generation/Puzzle.h"
#include "generation/RandomSource.h"
#include "generation/Worksheet.h"

namespace nazorio {

constexpr int AttemptLimit = 1000;

// Generation, the entry every face calls, for every kind (the kind sets the cells'
// width). A warning ends generation: the puzzle then carries its kind, with the partial
// grid of its last attempt (empty cells as "*") and the words placed in that attempt.
// Settings outside 1..50 cells, an unknown kind, or a KanjiGrade outside 0..6 or with
// another kind than KyoikuKanji throw std::invalid_argument.
Puzzle GeneratePuzzle(const WorksheetSettings& settings, RandomSource& random);

// Settings with a Phrase (GeneratePuzzle comes here for one): the words are placed, overlapping
// where their characters agree, so that the cells no word covers, read in PhraseOrder,
// spell the phrase, and no word can be read anywhere but at a place of a word of its
// characters or inside a longer word. Stops with the word rules' warnings, with
// PhraseCells when the count of uncovered cells cannot be met (at once when no layout
// could meet it, else after AttemptLimit attempts), or AttemptLimit. No fillers are drawn.
// A phrase that is not whole cells of the kind throws std::invalid_argument.
Puzzle GeneratePhrasePuzzle(const WorksheetSettings& settings, RandomSource& random);

// The grid chosen for a phrase: the smallest area (each side 1..50, the sides differing by
// at most 2, the squarer first, then the taller) in which GeneratePhrasePuzzle completes,
// and that puzzle; when none does, the last size tried and its puzzle with its warning.
// The size in `settings` is not read. Settings without a phrase throw std::invalid_argument.
struct FittedPuzzle {
    int cols = 0;
    int rows = 0;
    Puzzle puzzle;
};
FittedPuzzle FitPhrasePuzzle(const WorksheetSettings& settings, RandomSource& random);

}  // namespace nazorio
