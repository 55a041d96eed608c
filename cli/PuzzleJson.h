// The puzzle as nazorio-cli prints it; the browser edition answers with the same text.
#pragma once

#include <string>

#include "Puzzle.h"

namespace nazorio::cli {

// The puzzle as one JSON object: grid, answers (the placed words, in ShuffledWords
// order), extraReadings (second readings left in the grid), words (in memo order),
// warning (text or null), attempts.
std::string PuzzleJson(const Puzzle& puzzle);

}  // namespace nazorio::cli
