// Internal to the filling step: the grid as the readings finder and the filler repair
// both see it, each cell the Id of its character (0 for one that no word holds), with
// a mask per Id and row; and the words grouped by their cells.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "generation/CharIds.h"
#include "generation/Filling.h"
#include "generation/RandomSource.h"
#include "generation/Worksheet.h"

namespace nazorio::filling {

// A character that some word holds gets a small number from 1 up; every other one is 0.
using Id = detail::CharIds::Id;

struct Step {
    int dr, dc;
};

constexpr Step StepOf(HideDirection d) { return d == Tate ? Step{1, 0} : d == Naname ? Step{1, 1} : Step{0, 1}; }

// One word of the list; words with the same cells are one entry.
struct Word {
    int first = 0;   // its first index in ShuffledWords
    int offset = 0;  // its characters: Letters(word) .. + length
    int length = 0;
    int placesBegin = 0, placesEnd = 0;  // its records: PlaceAt(begin .. end)
};

struct Reading {
    int word;      // in Words()
    int row, col;  // the start, 0-based cells
    Step step;     // for a one-cell word, any
};

class FillingGrid {
public:
    // Groups the request's words; the cells are read by FillEmptyCells.
    FillingGrid(std::vector<SjisText>& rows, const std::vector<std::uint64_t>& emptyCells, const FillRequest& request,
                RandomSource& random);

    // The plain fill: one draw per empty cell, rows from the top and cells from the left,
    // with each cell's Id and the masks taken on the way.
    void FillEmptyCells();
    // Gives a character that no word holds an Id of its own, so that the fill makes its
    // masks too: before FillEmptyCells. Find gives 0 for a character without one.
    Id AddCharacter(std::uint16_t code) { return ids_.Add(code); }
    Id FindCharacter(std::uint16_t code) const { return ids_.Find(code); }
    // Cell (row, col) takes filler `entry` instead of the one it holds.
    void Set(int row, int col, int entry);

    int Rows() const { return R_; }
    int Cols() const { return C_; }
    int Width() const { return width_; }
    std::span<const Step> Steps() const { return {steps_.data(), static_cast<std::size_t>(stepCount_)}; }
    RandomSource& Random() const { return random_; }

    const std::vector<Word>& Words() const { return words_; }
    const Id* Letters(const Word& w) const { return letters_.data() + w.offset; }
    std::size_t LetterCount() const { return letters_.size(); }  // of all words
    const AnswerRecord& PlaceAt(int p) const { return places_[static_cast<std::size_t>(p)]; }
    int IdCount() const { return ids_.Count(); }

    Id CellAt(int row, int col) const { return cells_[static_cast<std::size_t>(row * C_ + col)]; }
    // Bit c of MaskRows(id)[r] is set when cell (r, c) holds id.
    const std::uint64_t* MaskRows(Id id) const { return masks_.data() + static_cast<std::size_t>(id) * static_cast<std::size_t>(R_); }
    bool IsFiller(int row, int col) const { return (empty_[static_cast<std::size_t>(row)] & detail::Bit(col)) != 0; }
    bool Inside(int row, int col) const { return row >= 0 && row < R_ && col >= 0 && col < C_; }
    // The record that would name the reading.
    AnswerRecord Place(const Reading& reading) const {
        const int span = words_[static_cast<std::size_t>(reading.word)].length - 1;
        const int endCol = reading.col + span * reading.step.dc;
        return {static_cast<std::uint8_t>(reading.col * width_ + 1), static_cast<std::uint8_t>(reading.row),
                static_cast<std::uint8_t>(endCol * width_ + 1), static_cast<std::uint8_t>(reading.row + span * reading.step.dr)};
    }

    int SetSize() const { return setSize_; }
    // The Id of filler `entry` (0 when no word holds it), looked up once.
    Id FillerId(int entry) {
        std::int32_t& id = fillerIds_[static_cast<std::size_t>(entry)];
        if (id < 0) id = ids_.Find(detail::CodeAt(set_, static_cast<std::size_t>(entry * width_), width_));
        return static_cast<Id>(id);
    }

private:
    void GroupWords(const std::vector<WordCellsResult>& words, const std::vector<AnswerRecord>& answers);

    std::vector<SjisText>& rows_;
    const std::vector<std::uint64_t>& empty_;
    int width_, R_, C_;
    std::string_view set_;
    int setSize_;
    RandomSource& random_;
    std::array<Step, 3> steps_{};
    int stepCount_ = 0;

    detail::CharIds ids_;
    std::vector<Word> words_;
    std::vector<Id> letters_;
    std::vector<AnswerRecord> places_;

    std::vector<Id> cells_;                // R x C
    std::vector<std::uint64_t> masks_;     // masks_[id * R + r]: bit c when cell (r, c) holds id
    std::vector<std::int32_t> fillerIds_;  // per filler entry; -1 until asked
};

}  // namespace nazorio::filling
