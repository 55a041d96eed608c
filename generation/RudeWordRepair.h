// Internal to the filling step: no listed rude word (RudeWords.h) may be spelled with a
// filler, across, down or along either downward diagonal, whatever ways words are hidden.
// Such a filler is drawn again by the filler repair, among the characters that make
// neither such a word nor a reading of the puzzle's words; the teacher's cells stay.
#pragma once

#include <array>
#include <vector>

#include "generation/FillerRepair.h"
#include "generation/FillingGrid.h"
#include "generation/RudeWords.h"

namespace nazorio::filling {

class RudeWordRepair {
public:
    // Gives the listed words' characters their Ids, so the plain fill makes their masks:
    // before FillEmptyCells.
    RudeWordRepair(FillingGrid& grid, KindOfCharacter kind);

    // Finds where a listed word is spelled with a filler; true when anywhere.
    bool Find();
    // Draws one filler of each place found again, among the characters that spell no
    // listed word there and make no reading, or failing that the fewest readings. True
    // when every place went that way without a reading (nothing then is left to find).
    bool Repair(FillerRepair& repair);

private:
    using Table = detail::RudeWordTable;
    struct Place {
        int word;  // in the table
        int row, col;
        int dr, dc;
    };

    template <bool Folded>
    void Scan(int first);
    bool Matches(int ch, int row, int col) const {
        const Id id = grid_.CellAt(row, col);
        return id == id_[static_cast<std::size_t>(ch)] || id == otherId_[static_cast<std::size_t>(ch)];
    }
    // Whether word w is spelled from (row, col) by (dr, dc), but for its letter `skip`.
    bool Spells(int w, int row, int col, int dr, int dc, int skip) const;
    void Collect(int first, int row, std::uint64_t starts, int dr, int dc);
    // vetoed_ per Id: the characters that would complete a listed word through (row, col).
    void Veto(int row, int col);

    FillingGrid& grid_;
    const Table& table_;
    // Per character of the table (set for the first charCount only, so not cleared).
    std::array<Id, Table::kMaxChars> id_;
    std::array<Id, Table::kMaxChars> otherId_;  // the other case's Id, or id_ itself
    bool folded_ = false;                       // some otherId_ is not id_
    std::array<const std::uint64_t*, Table::kMaxChars> rows_, otherRows_;  // their masks, for Find
    std::vector<Place> found_;
    std::vector<std::uint8_t> vetoed_;
    std::vector<std::int16_t> charOfId_;  // per Id, its character in the table or -1; made for the first veto
};

}  // namespace nazorio::filling
