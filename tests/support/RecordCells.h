// The cells an answer record covers, for tests that read a grid through its records.
#pragma once

#include <vector>

#include "Worksheet.h"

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

}  // namespace nazorio::testing
