// The placement search: hides one word in one direction, at the first start cell
// of one of four random scan orders where every cell is empty or already holds
// the word's character.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "generation/CharIds.h"
#include "generation/RandomSource.h"
#include "generation/Worksheet.h"

namespace nazorio {

namespace testing {
class PlacementGridAccess;
}

// The grid of one generation as the attempts see it. The fast grid below and the plain
// one the tests keep both implement it, so the same generation runs over either.
class PlacementBackend {
public:
    virtual ~PlacementBackend() = default;
    virtual int Rows() const = 0;
    virtual int Cols() const = 0;
    virtual int CellBytes() const = 0;
    // Every cell empty again (the start of an attempt).
    virtual void Clear() = 0;
    // Bit c set when cell c+1 of the row (0-based) is empty.
    virtual std::uint64_t EmptyCells(int row) const = 0;
    // The grid as row strings of Cols() x CellBytes() bytes, empty cells as "*".
    virtual void WriteRows(std::vector<SjisText>& rows) const = 0;
    // The placement search: hides `length` cells of CellBytes() bytes each (the first
    // bytes of `cells`) in `direction`, at the first start cell of a random scan order
    // where every cell is empty or already holds the word's character. Draws
    // RandomBelow(4) first, exactly once, whatever happens. Returns the word's record,
    // or nothing (and changes nothing) when no start cell fits or the word cannot lie
    // in that direction at all.
    virtual std::optional<AnswerRecord> Put(std::string_view cells, int length, HideDirection direction,
                                            RandomSource& random) = 0;
};

// The grid during one generation. Emptiness is kept apart from the characters,
// so a "*" that belongs to a word is a character like any other. Besides the
// cells it keeps, per row and per column, 64-bit masks of the occupied cells and
// of the cells holding each character, so that one call tests all start cells of
// a line with a few word operations instead of visiting cell by cell.
class PlacementGrid final : public PlacementBackend {
public:
    static constexpr int MaxSide = GridMaxCells;

    // rows, cols: 1..50 cells; cellBytes: 1 (Latin kinds) or 2 (Japanese kinds).
    PlacementGrid(int rows, int cols, int cellBytes);

    int Rows() const override { return rows_; }
    int Cols() const override { return cols_; }
    int CellBytes() const override { return cellBytes_; }
    void Clear() override;
    std::uint64_t EmptyCells(int row) const override;
    void WriteRows(std::vector<SjisText>& rows) const override;
    std::optional<AnswerRecord> Put(std::string_view word, int length, HideDirection direction,
                                    RandomSource& random) override;

private:
    // The tests' fixtures start a grid from its text form through PrepareWord and Write.
    friend class testing::PlacementGridAccess;

    struct Candidate {
        int row = 0;
        int col = 0;  // 0-based cell
    };

    int IdOf(std::uint16_t code);
    int NewId(std::uint16_t code);
    // Fills idScratch_, codeScratch_, rowBitsOf_ and colBitsOf_ for the word.
    void PrepareWord(const unsigned char* bytes, int length);
    // The first fitting candidate in the scan order, using the masks of the word's
    // characters that Put has set up in rowBitsOf_ / colBitsOf_.
    bool FindTate(int length, int order, Candidate& found) const;
    bool FindNaname(int length, int order, Candidate& found) const;
    bool FindYoko(int length, int order, Candidate& found) const;
    void Write(const int* ids, const std::uint16_t* codes, int length, HideDirection direction, Candidate at);

    int rows_;
    int cols_;
    int cellBytes_;
    std::vector<std::uint16_t> codes_;  // rows_ x cols_, meaningful where occupied
    std::array<std::uint64_t, MaxSide> rowOccupied_{};
    std::array<std::uint64_t, MaxSide> colOccupied_{};

    // Characters get small ids (from 1) as words bring them. Per id: rowBits_[id * rows_ + r]
    // has bit c set when cell (r, c+1) holds the character, colBits_[id * cols_ + c] bit r
    // likewise; the masks of id 0 stay empty.
    detail::CharIds ids_;
    std::vector<std::uint64_t> rowBits_;
    std::vector<std::uint64_t> colBits_;
    std::vector<std::uint8_t> idInUse_;   // written since the last Clear
    std::vector<int> idsInUse_;
    std::array<int, MaxSide> idScratch_{};
    std::array<std::uint16_t, MaxSide> codeScratch_{};
    std::array<const std::uint64_t*, MaxSide> rowBitsOf_{};  // character k's row masks
    std::array<const std::uint64_t*, MaxSide> colBitsOf_{};  // character k's column masks
};

}  // namespace nazorio
