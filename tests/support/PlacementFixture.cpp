/*
 * Gives tests a width-checked way into the grid's word search and a way to start a grid from given
 * rows. The two Put functions differ only in the cell width they demand, 1 or 2 bytes, and share
 * one checked call. Loading goes through an access class, because it uses the grid's internal
 * scratch buffers and write step instead of the search, and so draws no random numbers itself.
 */
#include "tests/support/PlacementFixture.h"

#include <stdexcept>

namespace nazorio::testing {
namespace {

std::optional<AnswerRecord> PutChecked(PlacementGrid& grid, int cellBytes, std::string_view word, int L,
                                       HideDirection direction, RandomSource& random) {
    if (grid.CellBytes() != cellBytes) {
        // The drawn value is dropped; drawing it keeps the random sequence in step for the calls
        // that follow a refusal.
        random.RandomBelow(4);  // the one draw of every call, even a refused one
        return std::nullopt;
    }
    return grid.Put(word, L, direction, random);
}

}  // namespace

std::optional<AnswerRecord> PutAlphabetWord(PlacementGrid& grid, std::string_view word, int L, HideDirection direction,
                                            RandomSource& random) {
    return PutChecked(grid, 1, word, L, direction, random);
}

std::optional<AnswerRecord> Put2ByteMojiWord(PlacementGrid& grid, std::string_view word, int L,
                                             HideDirection direction, RandomSource& random) {
    return PutChecked(grid, 2, word, L, direction, random);
}

// Each occupied cell is written as a word of one cell at its own place.
void PlacementGridAccess::Load(PlacementGrid& grid, const std::vector<SjisText>& rows) {
    // In bytes, not cells: 5 columns of 2-byte cells need rows of 10 bytes.
    const auto width = static_cast<std::size_t>(grid.Cols() * grid.CellBytes());
    if (rows.size() != static_cast<std::size_t>(grid.Rows())) throw std::invalid_argument("LoadGrid: wrong number of rows");
    // All rows are checked before Clear, so a wrong size throws while the grid still has its old
    // content.
    for (const auto& row : rows) {
        if (row.size() != width) throw std::invalid_argument("LoadGrid: wrong row length");
    }
    grid.Clear();
    for (int r = 0; r < grid.Rows(); ++r) {
        const SjisText& row = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < grid.Cols(); ++c) {
            const std::size_t at = static_cast<std::size_t>(c * grid.CellBytes());
            // The first byte alone decides whether the cell is empty; with 2-byte cells, column 3
            // starts at byte 6.
            if (row[at] == EmptyCell) continue;
            // Write is handed the grid's scratch buffers, so PrepareWord has to run first for
            // every cell. Row and column are both 0-based here.
            grid.PrepareWord(reinterpret_cast<const unsigned char*>(row.data() + at), 1);
            grid.Write(grid.idScratch_.data(), grid.codeScratch_.data(), 1, Yoko, {r, c});
        }
    }
}

void LoadGrid(PlacementGrid& grid, const std::vector<SjisText>& rows) { PlacementGridAccess::Load(grid, rows); }

// Column 1 is bit 0 of the row's mask: with a mask of binary 101, columns 1 and 3 are empty and
// column 2 is not. A col below 1 would shift by a negative count, which is undefined.
bool IsEmptyCell(const PlacementGrid& grid, int row, int col) { return (grid.EmptyCells(row) >> (col - 1) & 1) != 0; }

}  // namespace nazorio::testing
