/*
 * Looks for places in the finished grid where a placed word can be read although no record puts it
 * there. Words are turned into cell bytes, compared at each start cell in the allowed directions,
 * and each match is written as a record so that it can be checked against the puzzle's own
 * placements. What remains is sorted, and UsesFillerCell can then tell whether such a reading
 * needs a cell outside the placed words.
 */
#include "tests/support/ReadingCheck.h"

#include <algorithm>
#include <tuple>

#include "generation/WordCells.h"
#include "tests/support/RecordCells.h"

namespace nazorio::testing {
namespace {

// Row and column steps from one cell of a word to the next. No step is negative, so testing the
// last cell against the bottom and right edges is enough to keep the whole run inside the grid.
struct Way {
    HideDirection direction;
    int dr, dc;
};
constexpr Way kWays[] = {{Tate, 1, 0}, {Naname, 1, 1}, {Yoko, 0, 1}};

}  // namespace

std::vector<ExtraReading> PlainExtraReadings(const Puzzle& puzzle, const WorksheetSettings& settings) {
    const KindOfCharacter kind = settings.KindOfCharacter;
    const int width = CellBytes(kind);
    const int rows = static_cast<int>(puzzle.Rows().size());
    const int placed = static_cast<int>(puzzle.Placements().size());
    const int cols = settings.YokoMasu;
    std::vector<SjisText> cells;
    // Index i means the same word in cells, ShuffledWords() and Placements(); words after the last
    // placed one are left out.
    for (int i = 0; i < placed; ++i) cells.push_back(WordCells(puzzle.ShuffledWords()[static_cast<std::size_t>(i)], kind).cells);

    std::vector<ExtraReading> found;
    for (int i = 0; i < placed; ++i) {
        const SjisText& word = cells[static_cast<std::size_t>(i)];
        if (std::find(cells.begin(), cells.begin() + i, word) != cells.begin() + i) continue;  // counted under the first
        const int length = static_cast<int>(word.size()) / width;
        for (const Way& way : kWays) {
            if (!settings.AllowedDirections.Has(way.direction)) continue;
            for (int r = 0; r < rows; ++r) {
                for (int c = 0; c < cols; ++c) {
                    // With length 3, a diagonal start at row 1, cell 2 ends at row 3, cell 4.
                    const int endRow = r + (length - 1) * way.dr, endCol = c + (length - 1) * way.dc;
                    if (endRow >= rows || endCol >= cols) continue;
                    bool reads = true;
                    for (int k = 0; k < length && reads; ++k) {
                        const SjisText& row = puzzle.Rows()[static_cast<std::size_t>(r + k * way.dr)];
                        reads = row.compare(static_cast<std::size_t>((c + k * way.dc) * width), static_cast<std::size_t>(width),
                                            word, static_cast<std::size_t>(k * width), static_cast<std::size_t>(width)) == 0;
                    }
                    if (!reads) continue;
                    // Records hold 1-based byte columns and 0-based rows: cell 2 at width 2
                    // becomes column 5.
                    const AnswerRecord place{static_cast<std::uint8_t>(c * width + 1), static_cast<std::uint8_t>(r),
                                             static_cast<std::uint8_t>(endCol * width + 1), static_cast<std::uint8_t>(endRow)};
                    bool named = false;
                    // Records of all words with the same cells count, so the second placement of a
                    // duplicate word is not reported as extra.
                    for (int j = 0; j < placed; ++j) {
                        named = named || (cells[static_cast<std::size_t>(j)] == word && puzzle.Placements()[static_cast<std::size_t>(j)] == place);
                    }
                    const ExtraReading reading{i, place};
                    // A one-cell word gives the same place in each direction, so the search in
                    // found keeps it single.
                    if (!named && std::find(found.begin(), found.end(), reading) == found.end()) found.push_back(reading);
                }
            }
        }
    }
    std::sort(found.begin(), found.end(), [](const ExtraReading& a, const ExtraReading& b) {
        return std::tie(a.word, a.place.StartRow, a.place.StartCol, a.place.EndRow, a.place.EndCol) <
               std::tie(b.word, b.place.StartRow, b.place.StartCol, b.place.EndRow, b.place.EndCol);
    });
    return found;
}

// A place that RecordCells rejects yields no cells, and the answer is then false.
bool UsesFillerCell(const Puzzle& puzzle, KindOfCharacter kind, const ExtraReading& reading) {
    const int width = CellBytes(kind);
    for (const GridCell& cell : RecordCells(reading.place, width)) {
        bool covered = false;
        for (const AnswerRecord& placement : puzzle.Placements()) {
            const auto word = RecordCells(placement, width);
            covered = covered || std::find(word.begin(), word.end(), cell) != word.end();
        }
        if (!covered) return true;
    }
    return false;
}

}  // namespace nazorio::testing
