// The placement search: hides one word in one direction, at the first start cell
// of one of four random scan orders where every cell is empty or already holds
// the word's character.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "RandomSource.h"
#include "Worksheet.h"

namespace nazorio {

// The grid during one generation. Emptiness is kept apart from the characters,
// so a "*" that belongs to a word is a character like any other. Besides the
// cells it keeps, per row and per column, 64-bit masks of the occupied cells and
// of the cells holding each character, so that one call tests all start cells of
// a line with a few word operations instead of visiting cell by cell.
class PlacementGrid {
public:
    static constexpr int MaxSide = 50;

    // rows, cols: 1..50 cells; cellBytes: 1 (Latin kinds) or 2 (Japanese kinds).
    PlacementGrid(int rows, int cols, int cellBytes);

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    int CellBytes() const { return cellBytes_; }

    // Every cell empty again (the start of an attempt).
    void Clear();

    // row 0-based, col 1-based (a cell number, also in the double-byte kinds).
    bool IsEmpty(int row, int col) const;
    // Bit c set when cell c+1 of the row is empty.
    std::uint64_t EmptyCells(int row) const;

    // Starts from row strings in which "*" marks an empty cell (a "*" that belongs
    // to a word cannot be told apart here: this is for fixtures and saved grids).
    // Throws std::invalid_argument when the rows do not match the grid's size.
    void Load(const std::vector<SjisText>& rows);

    // The grid as row strings of Cols() x CellBytes() bytes, empty cells as "*".
    void WriteRows(std::vector<SjisText>& rows) const;

    // The search itself; see PutAlphabetWord.
    int Put(std::string_view word, int length, int direction, int index, std::vector<AnswerRecord>& answerTable,
            RandomSource& random);

private:
    struct Candidate {
        int row = 0;
        int col = 0;  // 0-based cell
    };

    int IdOf(std::uint16_t code);
    int NewId(std::uint16_t code);
    std::uint16_t CodeAt(std::string_view word, int k) const;
    // Fills idScratch_, codeScratch_, rowBitsOf_ and colBitsOf_ for the word.
    void PrepareWord(const unsigned char* bytes, int length);
    // The first fitting candidate in the scan order, using the masks of the word's
    // characters that Put has set up in rowBitsOf_ / colBitsOf_.
    bool FindTate(int length, int order, Candidate& found) const;
    bool FindNaname(int length, int order, Candidate& found) const;
    bool FindYoko(int length, int order, Candidate& found) const;
    void Write(const int* ids, const std::uint16_t* codes, int length, int direction, Candidate at);
    void WriteCell(int row, int col, int id, std::uint16_t code);

    int rows_;
    int cols_;
    int cellBytes_;
    std::vector<std::uint16_t> codes_;  // rows_ x cols_, meaningful where occupied
    std::array<std::uint64_t, MaxSide> rowOccupied_{};
    std::array<std::uint64_t, MaxSide> colOccupied_{};

    // Characters get small ids as words bring them (a 256 x 256 table of code -> id,
    // its pages made when first needed). Per id: rowBits_[id * rows_ + r] has bit c set
    // when cell (r, c+1) holds the character, colBits_[id * cols_ + c] bit r likewise.
    std::array<std::unique_ptr<std::array<std::int32_t, 256>>, 256> idPages_;
    std::vector<std::uint64_t> rowBits_;
    std::vector<std::uint64_t> colBits_;
    std::vector<std::uint8_t> idInUse_;   // written since the last Clear
    std::vector<int> idsInUse_;
    std::array<int, MaxSide> idScratch_{};
    std::array<std::uint16_t, MaxSide> codeScratch_{};
    std::array<const std::uint64_t*, MaxSide> rowBitsOf_{};  // character k's row masks
    std::array<const std::uint64_t*, MaxSide> colBitsOf_{};  // character k's column masks
};

// Hides `word` (L cells of 1 byte) in direction 0 Tate, 1 Naname or 2 Yoko and writes
// its record at `index`. R and C must match the grid. Draws RandomBelow(4) first,
// exactly once, whatever happens. Returns 0 when placed; 1 when no start cell fits
// (or the call is outside its conditions), and then changes nothing.
int PutAlphabetWord(PlacementGrid& grid, int R, int C, std::string_view word, int L, int direction, int index,
                    std::vector<AnswerRecord>& answerTable, RandomSource& random);

// The same for the double-byte kinds: L cells of 2 bytes; columns in the record are
// byte positions (2c-1 for cell c).
int Put2ByteMojiWord(PlacementGrid& grid, int R, int C, std::string_view word, int L, int direction, int index,
                     std::vector<AnswerRecord>& answerTable, RandomSource& random);

}  // namespace nazorio
