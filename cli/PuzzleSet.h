// The puzzles of a class set, made alike by nazorio-cli and the browser edition.
#pragma once

#include <vector>

#include "Puzzle.h"
#include "RandomSource.h"
#include "Sheet.h"
#include "Worksheet.h"

namespace nazorio::cli {

// One puzzle of a set whose grid no earlier one of the set has, unless the settings
// allow no other within a few generations (a one-cell grid, say). The set shares one
// random source, so that a seed gives the same set and its first puzzle is the one a
// single generation from that seed gives.
// `earlier` holds the set's sheets so far, each with its puzzle.
Puzzle GenerateDistinct(const WorksheetSettings& settings, RandomSource& random, const std::vector<Worksheet>& earlier);

}  // namespace nazorio::cli
