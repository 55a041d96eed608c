// A typed word turned into grid cells of the kind: one character per cell, every
// cell CellBytes wide. The word lists keep the words as typed; only the grid
// sees these cells.
#pragma once

#include <string>
#include <string_view>

#include "generation/Worksheet.h"

namespace nazorio {

enum class WordProblem {
    None,
    NotLatin,        // a single-byte kind and a character with no single-byte form (kana, kanji, ...)
    BrokenCharacter, // bytes that are no character: a lone lead byte, a bad trail, 0x80, 0xA0, 0xFD-0xFF,
                     // or in a double-byte kind a control character, which has no full-width form
};

struct WordCellsResult {
    SjisText cells;  // Length x CellBytes bytes
    int length = 0;  // in cells
    WordProblem problem = WordProblem::None;
};

// Single-byte kinds: full-width forms of ASCII become ASCII; one byte is one cell.
// Double-byte kinds: ASCII and half-width katakana become their full-width forms
// (a half-width kana followed by a sound mark becomes the one voiced kana where one exists).
WordCellsResult WordCells(std::string_view word, KindOfCharacter kind);

}  // namespace nazorio
