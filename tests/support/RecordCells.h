// The cells an answer record covers, for tests that read a grid through its records, and
// the cells no record covers, for tests that read an answer phrase.
#pragma once

#include <string>
#include <vector>

#include "generation/Puzzle.h"
#include "generation/Worksheet.h"

namespace nazorio::testing {

struct GridCell {
    int row = 0;   // 0-based
    int cell = 0;  // 0-based column in cells (the byte column is cell x cell bytes)
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// From the record's start to its end, down, across or diagonally down to the right.
// Empty when the record is no such run of whole cells: columns that are not the first
// byte of a cell, an end before the start, or a slant that is not the diagonal.
std::vector<GridCell> RecordCells(const AnswerRecord& record, int cellBytes);

// The cells of a grid `cols` cells across that no placement of the puzzle covers, in the
// phrase's order: rows left to right from the top, or columns top down from the right.
std::vector<GridCell> Uncovered(const Puzzle& puzzle, int cols, int cellBytes, PhraseOrder order);

// The bytes of one cell of the puzzle's grid.
std::string CellText(const Puzzle& puzzle, GridCell cell, int cellBytes);

}  // namespace nazorio::testing
