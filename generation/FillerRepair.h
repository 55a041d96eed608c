// Internal to the filling step: the filler repair. Fillers that let a word be read where
// no record of it puts it are drawn again from the same set, never a word's cell.
#pragma once

#include <utility>
#include <vector>

#include "generation/FillingGrid.h"

namespace nazorio::filling {

class FillerRepair {
public:
    // Sets up what the repair needs besides the grid; made only once a reading needs it.
    explicit FillerRepair(FillingGrid& grid);

    // One pass over `readings`; false when nothing changed. `clean` stays true when every
    // reading that still stood was removed without making another.
    bool Pass(const std::vector<Reading>& readings, bool& clean);

    // Draws cell (row, col) again among the entries whose Id `vetoed` does not mark (it
    // has an element per Id): those that make no reading through it, or with `strict`
    // false the ones making the fewest. False, drawing nothing, when no entry is left.
    bool RedrawAvoiding(int row, int col, const std::vector<std::uint8_t>& vetoed, bool strict);

private:
    // Where a word's characters meet a cell: the word and the position in it.
    struct Occurrence {
        int word;
        int position;
    };

    // Occurrences grouped by the character's Id, in one array.
    class OccurrenceIndex {
    public:
        void Build(int idCount, const std::vector<std::pair<Id, Occurrence>>& items);
        const Occurrence* begin(Id id) const { return all_.data() + begin_[id]; }
        const Occurrence* end(Id id) const { return all_.data() + begin_[id + 1u]; }

    private:
        std::vector<int> begin_;
        std::vector<Occurrence> all_;
    };

    bool RepairOne(const Reading& reading, bool& clean);
    // counts_ for cell (row, col): per filler entry, the readings through the cell if it held that entry.
    void Census(int row, int col);
    void Count(Id id);
    int CountOf(int entry) const { return counts_[static_cast<std::size_t>(entry)] + isOneCell_[static_cast<std::size_t>(entry)]; }
    int Forbidden() const;
    void Redraw(int row, int col, int fewest);

    FillingGrid& grid_;
    std::vector<int> fillerOfId_;          // per Id, its filler entry or -1
    std::vector<std::uint8_t> isOneCell_;  // per filler entry: a one-cell word is that character
    std::vector<int> oneCellEntries_;      // those entries, ascending
    OccurrenceIndex followers_;            // multi-cell words by a character that is not their last
    OccurrenceIndex seconds_;              // multi-cell words by their second character
    std::vector<int> counts_;              // per filler entry, see Census
    std::vector<int> touched_;             // entries whose count is not 0
};

}  // namespace nazorio::filling
