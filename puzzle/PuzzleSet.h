// The puzzles of a class set, made alike by the command and the page.
#pragma once

#include <vector>

#include "generation/Puzzle.h"
#include "generation/RandomSource.h"
#include "generation/Worksheet.h"

namespace nazorio {

// Up to `count` puzzles from one random source, so that a seed gives the same set and
// its first puzzle is the one a single generation from that seed gives. Each has a grid
// no earlier one of the set has, unless the settings allow no other within a few
// generations (a one-cell grid, say). A warning ends the set with the puzzle that had
// it. A count below 1, or settings outside generation's contract, throw
// std::invalid_argument.
std::vector<Puzzle> GeneratePuzzleSet(const WorksheetSettings& settings, RandomSource& random, int count);

// The same for a phrase whose grid is chosen (FitPhrasePuzzle) by the first puzzle; the
// others are made on that grid, which `settings` then holds.
std::vector<Puzzle> FitPuzzleSet(WorksheetSettings& settings, RandomSource& random, int count);

// The set a request asks for (PuzzleRequest::fit): FitPuzzleSet when the grid is fitted
// to the phrase, else GeneratePuzzleSet; `settings` holds the grid the set was made on.
// The window (a set of one), the command and the page all choose through it.
std::vector<Puzzle> MakePuzzleSet(WorksheetSettings& settings, bool fit, RandomSource& random, int count);

}  // namespace nazorio
