// A plain transcription of the placement search: cell by cell on the row strings,
// "*" meaning empty. Kept beside the tests as the yardstick for the fast search
// (same random numbers must give byte-identical grids and records) and for the
// benchmark. Words must not contain "*".
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "generation/GenerationLoop.h"
#include "generation/RandomSource.h"
#include "generation/Worksheet.h"

namespace nazorio::testing {

// cellBytes 1 is PutAlphabetWord, 2 is Put2ByteMojiWord; the grid's size is that of mojiTable.
std::optional<AnswerRecord> ReferencePut(std::vector<SjisText>& mojiTable, int cellBytes, std::string_view word, int L,
                                         HideDirection direction, RandomSource& random);

class ReferenceBackend final : public PlacementBackend {
public:
    ReferenceBackend(int rows, int cols, int cellBytes);
    int Rows() const override { return rows_; }
    int Cols() const override { return cols_; }
    int CellBytes() const override { return cellBytes_; }
    void Clear() override;
    std::uint64_t EmptyCells(int row) const override;
    void WriteRows(std::vector<SjisText>& rows) const override { rows = table_; }
    std::optional<AnswerRecord> Put(std::string_view cells, int length, HideDirection direction,
                                    RandomSource& random) override {
        return ReferencePut(table_, cellBytes_, cells, length, direction, random);
    }

private:
    int rows_;
    int cols_;
    int cellBytes_;
    std::vector<SjisText> table_;
};

}  // namespace nazorio::testing
