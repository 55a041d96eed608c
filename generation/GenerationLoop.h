// The attempts of generation over an exchangeable grid, so that another search
// (the plain one the tests keep) can run the very same generation.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Generation.h"

namespace nazorio {

class PlacementBackend {
public:
    virtual ~PlacementBackend() = default;
    virtual int Rows() const = 0;
    virtual int Cols() const = 0;
    virtual int CellBytes() const = 0;
    virtual void Clear() = 0;
    virtual bool IsEmpty(int row, int col) const = 0;  // col 1-based cell
    // Bit c set when cell c+1 of the row is empty; IsEmpty cell by cell unless a grid knows better.
    virtual std::uint64_t EmptyCells(int row) const;
    virtual void WriteRows(std::vector<SjisText>& rows) const = 0;
    // The placement search: `cells` holds `length` cells of CellBytes() bytes.
    virtual int Put(std::string_view cells, int length, HideDirection direction, int index,
                    std::vector<AnswerRecord>& answerTable, RandomSource& random) = 0;
};

// The whole generation on `grid`, whose size and cell width must match the settings.
GenerationResult RunGeneration(Worksheet& sheet, const WorksheetSettings& settings, RandomSource& random,
                               WarningSink& sink, PlacementBackend& grid);

}  // namespace nazorio
