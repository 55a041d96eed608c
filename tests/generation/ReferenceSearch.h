// A plain transcription of the placement search: cell by cell on the row strings,
// "*" meaning empty. Kept beside the tests as the yardstick for the fast search
// (same random numbers must give byte-identical grids and records) and for the
// benchmark. Words must not contain "*".
#pragma once

#include <string_view>
#include <vector>

#include "GenerationLoop.h"
#include "RandomSource.h"
#include "Worksheet.h"

namespace nazorio::testing {

// cellBytes 1 is PutAlphabetWord, 2 is Put2ByteMojiWord.
int ReferencePut(std::vector<SjisText>& mojiTable, std::vector<AnswerRecord>& answerTable, int cellBytes, int R,
                 int C, std::string_view word, int L, int direction, int index, RandomSource& random);

class ReferenceBackend final : public PlacementBackend {
public:
    ReferenceBackend(int rows, int cols, int cellBytes);
    int Rows() const override { return rows_; }
    int Cols() const override { return cols_; }
    int CellBytes() const override { return cellBytes_; }
    void Clear() override;
    bool IsEmpty(int row, int col) const override;
    void WriteRows(std::vector<SjisText>& rows) const override { rows = table_; }
    int Put(std::string_view cells, int length, HideDirection direction, int index,
            std::vector<AnswerRecord>& answerTable, RandomSource& random) override {
        return ReferencePut(table_, answerTable, cellBytes_, rows_, cols_, cells, length, direction, index, random);
    }

private:
    int rows_;
    int cols_;
    int cellBytes_;
    std::vector<SjisText> table_;
};

}  // namespace nazorio::testing
