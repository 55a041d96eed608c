/*
 * Replaces filler cells of a grid so that given readings of words disappear, bringing in as few
 * others as it can. The constructor indexes the words by letter once; for one cell, Census then
 * counts the readings each filler character would complete, and the redrawing methods choose by
 * those counts. The counts are shared state that describes only the last cell counted, so each
 * choice needs a Census of its own cell first, with no grid change between. Pass applies this to a
 * list of readings in turn.
 */
#include "generation/FillerRepair.h"

#include <algorithm>
#include <limits>

#include "generation/Readings.h"

namespace nazorio::filling {

// A counting sort: the occurrences of an id end up in all_ from begin_[id] up to begin_[id + 1].
// With idCount 2 and items of ids 1, 2, 2, begin_ becomes 0, 0, 1, 3, so id 2 owns places 1 and 2.
// The two extra slots give id 0 a start and the last id an end.
void FillerRepair::OccurrenceIndex::Build(int idCount, const std::vector<std::pair<Id, Occurrence>>& items) {
    begin_.assign(static_cast<std::size_t>(idCount) + 2, 0);
    for (const auto& [id, _] : items) ++begin_[id + 1u];
    for (std::size_t i = 1; i < begin_.size(); ++i) begin_[i] += begin_[i - 1];
    all_.resize(items.size());
    // The write positions advance in a copy, because begin_ must keep the starts for lookups.
    std::vector<int> next(begin_.begin(), begin_.end() - 1);
    for (const auto& [id, occurrence] : items) all_[static_cast<std::size_t>(next[id]++)] = occurrence;
}

FillerRepair::FillerRepair(FillingGrid& grid) : grid_(grid) {
    const int idCount = grid.IdCount();
    const int setSize = grid.SetSize();
    fillerOfId_.assign(static_cast<std::size_t>(idCount) + 1, -1);
    for (int entry = 0; entry < setSize; ++entry) {
        const Id id = grid.FillerId(entry);
        // Id 0 is a character that no word brings, so no reading can need it and it gets no entry.
        if (id != 0) fillerOfId_[id] = entry;
    }
    isOneCell_.assign(static_cast<std::size_t>(setSize), 0);
    std::vector<std::pair<Id, Occurrence>> followers, seconds;
    const std::vector<Word>& words = grid.Words();
    followers.reserve(grid.LetterCount());
    seconds.reserve(words.size());
    for (std::size_t u = 0; u < words.size(); ++u) {
        const Word& w = words[u];
        const Id* letters = grid.Letters(w);
        // A one-cell word reads wherever its character stands, whatever the neighbours, so its
        // entry is marked once here and not indexed.
        if (w.length == 1) {
            const int entry = fillerOfId_[letters[0]];
            if (entry >= 0) isOneCell_[static_cast<std::size_t>(entry)] = 1;
            continue;
        }
        // Each letter that has a successor is listed, so a cell's character leads to the words
        // that could continue in the next cell.
        for (int j = 0; j + 1 < w.length; ++j) followers.push_back({letters[j], {static_cast<int>(u), j}});
        seconds.push_back({letters[1], {static_cast<int>(u), 1}});
    }
    // Going through the entries in order leaves oneCellEntries_ ascending and without duplicates,
    // which the merge in Redraw relies on.
    for (int entry = 0; entry < setSize; ++entry) {
        if (isOneCell_[static_cast<std::size_t>(entry)]) oneCellEntries_.push_back(entry);
    }
    followers_.Build(idCount, followers);
    seconds_.Build(idCount, seconds);
    counts_.assign(static_cast<std::size_t>(setSize), 0);
}

void FillerRepair::Count(Id id) {
    const int entry = fillerOfId_[id];
    if (entry < 0) return;  // no filler can be that character
    // An entry joins touched_ only when its count leaves 0, so it is listed once and the next
    // Census resets just those entries.
    if (counts_[static_cast<std::size_t>(entry)]++ == 0) touched_.push_back(entry);
}

// The multi-cell readings through (row, col) that every other cell already allows: the
// cell before it in a way holds the character before, or (when it would be the first)
// the cell after it holds the second. One-cell words are counted through isOneCell_.
void FillerRepair::Census(int row, int col) {
    for (const int entry : touched_) counts_[static_cast<std::size_t>(entry)] = 0;
    touched_.clear();
    const std::vector<Word>& words = grid_.Words();
    for (const Step step : grid_.Steps()) {
        const auto matchesBut = [&](const Word& w, int startRow, int startCol, int skip) {
            const int endRow = startRow + (w.length - 1) * step.dr, endCol = startCol + (w.length - 1) * step.dc;
            // Testing both ends is enough, as the cells between them lie on a straight line.
            if (!grid_.Inside(startRow, startCol) || !grid_.Inside(endRow, endCol)) return false;
            const Id* letters = grid_.Letters(w);
            for (int k = 0; k < w.length; ++k) {
                if (k != skip && grid_.CellAt(startRow + k * step.dr, startCol + k * step.dc) != letters[k]) return false;
            }
            return true;
        };
        if (grid_.Inside(row - step.dr, col - step.dc)) {
            const Id before = grid_.CellAt(row - step.dr, col - step.dc);
            for (const Occurrence* o = followers_.begin(before); o != followers_.end(before); ++o) {
                const Word& w = words[static_cast<std::size_t>(o->word)];
                // For the word ABC with B in the cell before, position is 1 and k is 2: the word
                // would start two steps back, and if A stands there, C is counted.
                const int k = o->position + 1;
                if (matchesBut(w, row - k * step.dr, col - k * step.dc, k)) Count(grid_.Letters(w)[k]);
            }
        }
        if (grid_.Inside(row + step.dr, col + step.dc)) {
            const Id after = grid_.CellAt(row + step.dr, col + step.dc);
            // Covers the words that would start in this cell. The loop above covers every later
            // position, so no reading is counted twice.
            for (const Occurrence* o = seconds_.begin(after); o != seconds_.end(after); ++o) {
                const Word& w = words[static_cast<std::size_t>(o->word)];
                if (matchesBut(w, row, col, 0)) Count(grid_.Letters(w)[0]);
            }
        }
    }
}

// Filler entries that some reading through the counted cell would need.
int FillerRepair::Forbidden() const {
    int extra = 0;
    // One-cell entries are skipped because the size below already includes them: 3 of those and 4
    // touched entries, one of them in both, make 6.
    for (const int entry : touched_) extra += isOneCell_[static_cast<std::size_t>(entry)] ? 0 : 1;
    return static_cast<int>(oneCellEntries_.size()) + extra;
}

// Tries the reading's filler cells from its last: the first one that some character
// frees of every reading takes such a character. When none can, the cell whose best
// character leaves the fewest readings takes one of those, if that is fewer than now.
bool FillerRepair::RepairOne(const Reading& reading, bool& clean) {
    const Word& w = grid_.Words()[static_cast<std::size_t>(reading.word)];
    const int setSize = grid_.SetSize();
    int bestRow = -1, bestCol = -1, bestGain = 0, bestFewest = 0;
    for (int k = w.length - 1; k >= 0; --k) {
        const int row = reading.row + k * reading.step.dr, col = reading.col + k * reading.step.dc;
        if (!grid_.IsFiller(row, col)) continue;
        Census(row, col);
        // At least one character is free here, which Redraw needs when it is called with 0.
        if (Forbidden() < setSize) {
            Redraw(row, col, 0);
            return true;
        }
        int fewest = CountOf(0);
        for (int entry = 1; entry < setSize; ++entry) fewest = std::min(fewest, CountOf(entry));
        // The cell is a filler and part of a standing reading, so its character is both a word's
        // letter and a filler entry, and the lookup does not give -1.
        const int gain = CountOf(fillerOfId_[grid_.CellAt(row, col)]) - fewest;
        if (gain > bestGain) {
            bestGain = gain;
            bestRow = row;
            bestCol = col;
            bestFewest = fewest;
        }
    }
    // Set even when a cell is redrawn below, since the character chosen there still completes some
    // reading.
    clean = false;
    if (bestGain == 0) return false;
    // The loop went on to count other cells, so the counts must be made again for the chosen one.
    Census(bestRow, bestCol);
    Redraw(bestRow, bestCol, bestFewest);
    return true;
}

// A new draw for the cell among the entries that the census gives `fewest` readings:
// with none, the k-th entry outside the forbidden ones in the set's order.
void FillerRepair::Redraw(int row, int col, int fewest) {
    const int setSize = grid_.SetSize();
    int entry = 0;
    if (fewest == 0) {
        std::vector<int> extra;
        for (const int e : touched_) {
            if (!isOneCell_[static_cast<std::size_t>(e)]) extra.push_back(e);
        }
        // touched_ is in order of discovery, while the merge needs ascending entries.
        std::sort(extra.begin(), extra.end());
        // Draws a rank among the free entries, then moves it up by one for each forbidden entry at
        // or below it. In a set of 6 with 1 and 3 forbidden, rank 2 becomes 3, then 4, the third
        // of the free entries 0, 2, 4, 5.
        entry = grid_.Random().RandomBelow(setSize - Forbidden());
        auto a = oneCellEntries_.begin();
        auto b = extra.begin();
        while (true) {
            const bool fromA = a != oneCellEntries_.end() && (b == extra.end() || *a < *b);
            if (!fromA && b == extra.end()) break;
            const int forbidden = fromA ? *a++ : *b++;
            if (forbidden > entry) break;
            ++entry;
        }
    } else {
        std::vector<int> candidates;
        for (int e = 0; e < setSize; ++e) {
            if (CountOf(e) == fewest) candidates.push_back(e);
        }
        entry = candidates[static_cast<std::size_t>(grid_.Random().RandomBelow(static_cast<int>(candidates.size())))];
    }
    grid_.Set(row, col, entry);
}

// Draws among the entries whose id is not vetoed and that complete the fewest readings. It returns
// false and leaves the cell as it was when all are vetoed or, if strict, when each would complete
// a reading.
bool FillerRepair::RedrawAvoiding(int row, int col, const std::vector<std::uint8_t>& vetoed, bool strict) {
    Census(row, col);
    const int setSize = grid_.SetSize();
    int fewest = std::numeric_limits<int>::max(), candidates = 0;
    for (int entry = 0; entry < setSize; ++entry) {
        if (vetoed[grid_.FillerId(entry)] != 0) continue;
        const int count = CountOf(entry);
        // A new minimum restarts the tally: counts 2, 1, 1, 3 end with fewest 1 and 2 candidates.
        if (count < fewest) {
            fewest = count;
            candidates = 0;
        }
        candidates += count == fewest ? 1 : 0;
    }
    if (candidates == 0 || (strict && fewest > 0)) return false;
    // The k-th of them in the set's order.
    int k = grid_.Random().RandomBelow(candidates);
    int entry = 0;
    // Needs no bound, because k is below the number of matches; k drops only on a match, as the
    // tests before it come first.
    for (;; ++entry) {
        if (vetoed[grid_.FillerId(entry)] == 0 && CountOf(entry) == fewest && k-- == 0) break;
    }
    grid_.Set(row, col, entry);
    return true;
}

bool FillerRepair::Pass(const std::vector<Reading>& readings, bool& clean) {
    clean = true;
    bool changed = false;
    for (const Reading& reading : readings) {
        // An earlier repair in this pass may already have broken the reading, and redrawing for it
        // again would be needless. If clean stays true, each redraw took a character that
        // completed no reading, so none of them brought a new one in.
        if (StillReads(grid_, reading) && RepairOne(reading, clean)) changed = true;
    }
    return changed;
}

}  // namespace nazorio::filling
