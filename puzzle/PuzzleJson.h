// The puzzle as nazorio-cli prints it and the page receives it (puzzle.schema.json
// describes the text).
#pragma once

#include <string>
#include <vector>

#include "Puzzle.h"

namespace nazorio {

// The puzzle as one JSON object: grid, answers (the placed words, in ShuffledWords
// order), extraReadings (second readings left in the grid), words (in memo order),
// warning (text or null), attempts; with a phrase, phrase and phraseOrder ("rows" or
// "columns"). Ends with a line end.
std::string PuzzleJson(const Puzzle& puzzle);

// A class set as one JSON array of those objects, each two spaces further in.
std::string PuzzleSetJson(const std::vector<Puzzle>& puzzles);

}  // namespace nazorio
