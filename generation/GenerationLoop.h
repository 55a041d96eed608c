// The attempts of generation over an exchangeable grid, so that another search
// (the plain one the tests keep) can run the very same generation.
#pragma once

#include "Generation.h"
#include "Placement.h"

namespace nazorio {

// The whole generation on `grid`, whose size and cell width must match the settings
// (std::invalid_argument otherwise).
Puzzle RunGeneration(const WorksheetSettings& settings, RandomSource& random, PlacementBackend& grid);

}  // namespace nazorio
