// The placement search as its two members and on grids given as rows, for the tests of
// the search: what the generation drivers never need.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "generation/Placement.h"
#include "generation/RandomSource.h"
#include "generation/Worksheet.h"

namespace nazorio::testing {

// The search's two members by the kinds they serve: PutAlphabetWord hides L cells of
// 1 byte, Put2ByteMojiWord L cells of 2 bytes, whose record columns are byte positions
// (2c-1 for cell c). A grid of the other cell width is refused like a word that does
// not fit, after the one draw every call makes.
std::optional<AnswerRecord> PutAlphabetWord(PlacementGrid& grid, std::string_view word, int L, HideDirection direction,
                                            RandomSource& random);
std::optional<AnswerRecord> Put2ByteMojiWord(PlacementGrid& grid, std::string_view word, int L,
                                             HideDirection direction, RandomSource& random);

// Starts the grid from row strings in which "*" marks an empty cell (a "*" that belongs
// to a word cannot be told apart here). Throws std::invalid_argument when the rows do
// not match the grid's size.
void LoadGrid(PlacementGrid& grid, const std::vector<SjisText>& rows);

// row 0-based, col 1-based (a cell number, also in the double-byte kinds).
bool IsEmptyCell(const PlacementGrid& grid, int row, int col);

// What LoadGrid needs of the grid beyond its interface.
class PlacementGridAccess {
public:
    static void Load(PlacementGrid& grid, const std::vector<SjisText>& rows);
};

}  // namespace nazorio::testing
