// Internal to the filling step: no listed rude word (RudeWords.h) may be spelled with a
// filler, across, down or along either downward diagonal, whatever ways words are hidden.
// Such a filler is drawn again by the filler repair, among the characters that make
// neither such a word nor a reading of the puzzle's words; the teacher's cells stay.
#pragma once

#include <array>
#include <vector>

#include "FillerRepair.h"
#include "FillingGrid.h"
#include "RudeWords.h"

namespace nazorio::filling {

class RudeWordRepair {
public:
    // Gives the listed words' characters their Ids, so the plain fill makes their masks:
    // before FillEmptyCells.
    RudeWordRepair(FillingGrid& grid, KindOfCharacter kind);

    // Finds where a listed word is spelled with a filler; true when anywhere.
    bool Find();
    // Draws one filler of each place found again, when some character leaves it and
    // makes no other such place; among those, ones that make no reading if any can.
    void Repair(FillerRepair& repair);

private:
    struct Place {
        int word;  // in the table
        int row, col;
        int dr, dc;
    };

    std::uint64_t Mask(int ch, int row) const { return grid_.MaskRows(id_[ch])[row] | grid_.MaskRows(otherId_[ch])[row]; }
    std::uint64_t Followers(int first, int row) const;
    bool Matches(int ch, int row, int col) const;
    // Whether word w is spelled from (row, col) by (dr, dc), but for its letter `skip`.
    bool Spells(int w, int row, int col, int dr, int dc, int skip) const;
    void Collect(int first, int row, std::uint64_t starts, int dr, int dc);
    // vetoed_ per Id: the characters that would complete a listed word through (row, col).
    void Veto(int row, int col);

    FillingGrid& grid_;
    const detail::RudeWordTable& table_;
    std::array<Id, detail::RudeWordTable::kMaxChars> id_{};
    std::array<Id, detail::RudeWordTable::kMaxChars> otherId_{};  // the other case's Id, or id_ itself
    std::vector<Place> found_;
    std::vector<std::uint8_t> vetoed_;
};

}  // namespace nazorio::filling
