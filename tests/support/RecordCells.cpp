/*
 * Converts between the byte columns of answer records and whole grid cells. RecordCells expands
 * one record, Uncovered collects those expansions and walks the grid for what is left, and
 * CellText fetches the bytes of a cell found either way.
 */
#include "tests/support/RecordCells.h"

#include <set>
#include <utility>

namespace nazorio::testing {

std::vector<GridCell> RecordCells(const AnswerRecord& record, int cellBytes) {
    const int startCol = record.StartCol - 1, endCol = record.EndCol - 1;
    if (startCol < 0 || startCol % cellBytes != 0 || endCol % cellBytes != 0) return {};
    const int across = (endCol - startCol) / cellBytes, down = record.EndRow - record.StartRow;
    if (across < 0 || down < 0 || (across != 0 && down != 0 && across != down)) return {};
    // On a diagonal both distances are equal, otherwise one is zero, so the larger one decides:
    // across 2, down 0 gives 3 cells.
    const int length = (across > down ? across : down) + 1;
    std::vector<GridCell> cells;
    for (int k = 0; k < length; ++k) {
        cells.push_back({record.StartRow + (down > 0 ? k : 0), startCol / cellBytes + (across > 0 ? k : 0)});
    }
    return cells;
}

std::vector<GridCell> Uncovered(const Puzzle& puzzle, int cols, int cellBytes, PhraseOrder order) {
    const int rows = static_cast<int>(puzzle.Rows().size());
    // Crossing words share cells; the set keeps each once. A malformed record adds nothing, so its
    // cells count as uncovered.
    std::set<std::pair<int, int>> covered;
    for (const AnswerRecord& r : puzzle.Placements()) {
        for (const GridCell& c : RecordCells(r, cellBytes)) covered.insert({c.row, c.cell});
    }
    std::vector<GridCell> cells;
    const auto take = [&](int r, int c) {
        if (!covered.count({r, c})) cells.push_back({r, c});
    };
    if (order == PhraseOrder::Rows) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) take(r, c);
    } else {
        for (int c = cols - 1; c >= 0; --c)
            for (int r = 0; r < rows; ++r) take(r, c);
    }
    return cells;
}

// The cell must lie inside the grid; cell 3 at 2 bytes starts at byte 6.
std::string CellText(const Puzzle& puzzle, GridCell cell, int cellBytes) {
    return puzzle.Rows()[static_cast<std::size_t>(cell.row)].substr(static_cast<std::size_t>(cell.cell * cellBytes),
                                                                     static_cast<std::size_t>(cellBytes));
}

}  // namespace nazorio::testing
