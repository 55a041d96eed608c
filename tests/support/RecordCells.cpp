#include "RecordCells.h"

namespace nazorio::testing {

std::vector<GridCell> RecordCells(const AnswerRecord& record, int cellBytes) {
    const int startCol = record.StartCol - 1, endCol = record.EndCol - 1;
    if (startCol < 0 || startCol % cellBytes != 0 || endCol % cellBytes != 0) return {};
    const int across = (endCol - startCol) / cellBytes, down = record.EndRow - record.StartRow;
    if (across < 0 || down < 0 || (across != 0 && down != 0 && across != down)) return {};
    const int length = (across > down ? across : down) + 1;
    std::vector<GridCell> cells;
    for (int k = 0; k < length; ++k) {
        cells.push_back({record.StartRow + (down > 0 ? k : 0), startCol / cellBytes + (across > 0 ? k : 0)});
    }
    return cells;
}

}  // namespace nazorio::testing
