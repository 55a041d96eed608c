// The text form of a grid for fixtures: one string per row, cells separated by
// blanks, "*" for an empty cell ("C A T * *", "あ * い"). Cells are UTF-8 here and
// code page 932 in the grid.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "generation/GenerationWarning.h"
#include "generation/Worksheet.h"
#include "tests/support/CodePage.h"

namespace nazorio {

// How GoogleTest shows a record and a warning in a failure.
inline void PrintTo(const AnswerRecord& r, std::ostream* os) {
    *os << "(" << int(r.StartCol) << ", " << int(r.StartRow) << ", " << int(r.EndCol) << ", " << int(r.EndRow) << ")";
}
inline void PrintTo(const GenerationWarning& w, std::ostream* os) { *os << "warning " << int(w.kind) << " \"" << w.word << "\""; }

}  // namespace nazorio

namespace nazorio::testing {

// Rows of MojiTable from the text form; `cellBytes` says how wide "*" is.
std::vector<SjisText> GridFromText(const std::vector<std::string>& rows, int cellBytes);

// The text form of MojiTable rows.
std::vector<std::string> GridToText(const std::vector<SjisText>& rows, int cellBytes);

// Settings for a generation fixture: the grid, the kind, the words (UTF-8) and the directions.
WorksheetSettings FixtureSettings(int cols, int rows, KindOfCharacter kind, const std::vector<std::string>& utf8Words,
                                  DirectionSet directions = {});

}  // namespace nazorio::testing
