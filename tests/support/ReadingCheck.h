// A plain count of the places where a finished grid can be read as one of its words,
// kept apart from generation as the tests' yardstick: every word, every allowed way,
// every start cell, compared byte by byte.
#pragma once

#include <vector>

#include "generation/Puzzle.h"
#include "generation/Worksheet.h"

namespace nazorio::testing {

// The readings at places no record of the word (or of a word with the same cells) names,
// each once under the first such word, ordered as Puzzle::ExtraReadings() gives them.
std::vector<ExtraReading> PlainExtraReadings(const Puzzle& puzzle, const WorksheetSettings& settings);

// Whether the reading takes a cell that no placed word's record covers.
bool UsesFillerCell(const Puzzle& puzzle, KindOfCharacter kind, const ExtraReading& reading);

}  // namespace nazorio::testing
