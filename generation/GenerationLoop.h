// The attempts of generation over an exchangeable grid, so that another search
// (the plain one the tests keep) can run the very same generation; and what the
// answer-phrase generation shares with it.
#pragma once

#include <optional>
#include <vector>

#include "generation/Generation.h"
#include "generation/Placement.h"
#include "generation/WordCells.h"

namespace nazorio {

// The whole generation on `grid`, whose size and cell width must match the settings
// (std::invalid_argument otherwise). Settings with a phrase are not its work
// (std::invalid_argument).
Puzzle RunGeneration(const WorksheetSettings& settings, RandomSource& random, PlacementBackend& grid);

namespace detail {

// Throws std::invalid_argument for a grid outside 1..50 cells or an unknown kind.
void CheckSettings(const WorksheetSettings& settings);

// What every attempt works on: the words in both orders and as cells.
struct Words {
    std::vector<SjisText> list;
    std::vector<SjisText> shuffled;
    std::vector<WordCellsResult> cells;
};

// The memo's non-empty lines, shuffled with one draw per word.
Words TakeWords(const WorksheetSettings& settings, RandomSource& random);

// The word rules by length: the warning that ends generation, or nothing, with `ways`
// (bit d for HideDirection d) the directions the word is tried in.
std::optional<WarningKind> WordRule(int length, int R, int C, const DirectionSet& allowed, unsigned& ways);

}  // namespace detail
}  // namespace nazorio
