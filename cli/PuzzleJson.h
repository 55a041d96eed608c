// The puzzle as nazorio-cli prints it; the browser edition answers with the same text.
#pragma once

#include <string>

#include "Generation.h"
#include "Worksheet.h"

namespace nazorio::cli {

// The puzzle as one JSON object: grid, answers (the placed words, in ShuffledWords
// order), extraReadings (second readings left in the grid), words (WordList),
// warning (text or null), attempts.
std::string PuzzleJson(const Worksheet& sheet, const GenerationResult& result);

}  // namespace nazorio::cli
