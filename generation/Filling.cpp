#include "Filling.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>
#include <string_view>

#include "Fillers.h"

namespace nazorio {
namespace {

// A character that some word holds gets a small number from 1 up; every other one is 0.
using Id = std::uint16_t;

constexpr int kMaxRows = 50;
// Sets this small (all but the kanji) get every filler's Id before the fill, which then
// needs no test per cell; the 1,006 kanji are looked up as they are drawn.
constexpr int kEagerFillerIds = 100;

constexpr std::uint64_t Bit(int n) { return std::uint64_t{1} << n; }
constexpr std::uint64_t LowBits(int n) { return n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1; }

std::uint16_t CodeAt(std::string_view bytes, std::size_t at, int width) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[i])); };
    return width == 1 ? byte(at) : static_cast<std::uint16_t>((byte(at) << 8) | byte(at + 1));
}

// Character code -> Id, in pages of 256 codes made when a word first brings one; a
// small index of the pages, so that a generation does not clear or free 256 pointers.
class CharIds {
public:
    Id Find(std::uint16_t code) const {
        const std::uint16_t page = pageOf_[code >> 8];
        return page != 0 ? pages_[page - 1u][code & 0xFF] : Id{0};
    }
    Id Add(std::uint16_t code) {
        std::uint16_t& page = pageOf_[code >> 8];
        if (page == 0) {
            pages_.emplace_back();  // value-initialised: all 0
            page = static_cast<std::uint16_t>(pages_.size());
        }
        Id& slot = pages_[page - 1u][code & 0xFF];
        if (slot == 0) slot = static_cast<Id>(++count_);
        return slot;
    }
    int Count() const { return count_; }

private:
    std::array<std::uint16_t, 256> pageOf_{};  // 1 + index in pages_, or 0
    std::vector<std::array<Id, 256>> pages_;
    int count_ = 0;
};

struct Step {
    int dr, dc;
};

constexpr Step StepOf(HideDirection d) { return d == Tate ? Step{1, 0} : d == Naname ? Step{1, 1} : Step{0, 1}; }

// One word of the list; words with the same cells are one entry.
struct Word {
    int first = 0;   // its first index in ShuffledWords
    int offset = 0;  // its characters: letters_[offset .. offset + length)
    int length = 0;
    int placesBegin = 0, placesEnd = 0;  // its records: places_[begin .. end)
};

struct Reading {
    int word;      // in words_
    int row, col;  // the start, 0-based cells
    Step step;     // for a one-cell word, any
};

// Where a word's characters meet a cell: the word and the position in it.
struct Occurrence {
    int word;
    int position;
};

// Occurrences grouped by the character's Id, in one array.
class OccurrenceIndex {
public:
    void Build(int idCount, const std::vector<std::pair<Id, Occurrence>>& items) {
        begin_.assign(static_cast<std::size_t>(idCount) + 2, 0);
        for (const auto& [id, _] : items) ++begin_[id + 1u];
        for (std::size_t i = 1; i < begin_.size(); ++i) begin_[i] += begin_[i - 1];
        all_.resize(items.size());
        std::vector<int> next(begin_.begin(), begin_.end() - 1);
        for (const auto& [id, occurrence] : items) all_[static_cast<std::size_t>(next[id]++)] = occurrence;
    }
    const Occurrence* begin(Id id) const { return all_.data() + begin_[id]; }
    const Occurrence* end(Id id) const { return all_.data() + begin_[id + 1u]; }

private:
    std::vector<int> begin_;
    std::vector<Occurrence> all_;
};

class Filling {
public:
    Filling(std::vector<SjisText>& rows, const std::vector<std::uint64_t>& empty, const FillRequest& request,
            RandomSource& random)
        : rows_(rows),
          empty_(empty),
          width_(CellBytes(request.kind)),
          R_(static_cast<int>(rows.size())),
          C_(rows.empty() ? 0 : static_cast<int>(rows[0].size()) / CellBytes(request.kind)),
          set_(FillerSet(request.kind)),
          setSize_(FillerCount(request.kind)),
          random_(random) {
        for (const HideDirection d : {Tate, Naname, Yoko}) {
            if (request.directions.Has(d)) steps_[stepCount_++] = StepOf(d);
        }
        GroupWords(*request.words, *request.answers);
    }

    std::vector<ExtraReading> Run();

private:
    void GroupWords(const std::vector<WordCellsResult>& words, const std::vector<AnswerRecord>& answers);
    void FillEmptyCells();
    Id FillerId(int entry);
    const Id* Letters(const Word& w) const { return letters_.data() + w.offset; }
    Id CellAt(int row, int col) const { return cells_[static_cast<std::size_t>(row * C_ + col)]; }
    bool IsFiller(int row, int col) const { return (empty_[static_cast<std::size_t>(row)] & Bit(col)) != 0; }
    bool Inside(int row, int col) const { return row >= 0 && row < R_ && col >= 0 && col < C_; }
    AnswerRecord Place(const Reading& reading) const;

    // The readings of the grid at places no record names: those using a filler cell into
    // `withFiller`, the others into `wordCellsOnly` when given.
    void Find(std::vector<Reading>& withFiller, std::vector<Reading>* wordCellsOnly) const;
    void Classify(const Reading& reading, std::vector<Reading>& withFiller, std::vector<Reading>* wordCellsOnly) const;
    bool StillReads(const Reading& reading) const;

    void PrepareRepair();
    // One pass over `readings`; false when nothing changed. `clean` stays true when every
    // reading that still stood was removed without making another.
    bool RepairPass(const std::vector<Reading>& readings, bool& clean);
    bool RepairOne(const Reading& reading, bool& clean);
    // counts_ for cell (row, col): per filler entry, the readings through the cell if it held that entry.
    void Census(int row, int col);
    void Count(Id id);
    int CountOf(int entry) const { return counts_[static_cast<std::size_t>(entry)] + isOneCell_[static_cast<std::size_t>(entry)]; }
    int Forbidden() const;
    void Redraw(int row, int col, int fewest);
    void Set(int row, int col, int entry);

    std::vector<SjisText>& rows_;
    const std::vector<std::uint64_t>& empty_;
    int width_, R_, C_;
    std::string_view set_;
    int setSize_;
    RandomSource& random_;
    std::array<Step, 3> steps_{};
    int stepCount_ = 0;

    CharIds ids_;
    std::vector<Word> words_;
    std::vector<Id> letters_;
    std::vector<AnswerRecord> places_;

    std::vector<Id> cells_;                // R x C
    std::vector<std::uint64_t> masks_;     // masks_[id * R + r]: bit c when cell (r, c) holds id
    std::vector<std::int32_t> fillerIds_;  // per filler entry; -1 until asked

    // Only when something needs repair.
    std::vector<int> fillerOfId_;      // per Id, its filler entry or -1
    std::vector<std::uint8_t> isOneCell_;  // per filler entry: a one-cell word is that character
    std::vector<int> oneCellEntries_;  // those entries, ascending
    OccurrenceIndex followers_;        // multi-cell words by a character that is not their last
    OccurrenceIndex seconds_;          // multi-cell words by their second character
    std::vector<int> counts_;          // per filler entry, see Census
    std::vector<int> touched_;         // entries whose count is not 0
};

void Filling::GroupWords(const std::vector<WordCellsResult>& words, const std::vector<AnswerRecord>& answers) {
    // Same cells, same word: an open-addressing table keyed by the cells' bytes.
    std::size_t slots = 16;
    while (slots < 2 * words.size()) slots *= 2;
    std::vector<int> table(slots, -1);
    std::vector<int> wordOf(words.size());
    words_.reserve(words.size());
    letters_.reserve(words.size() * 8);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view cells = words[i].cells;
        std::uint32_t hash = 2166136261u;
        for (const char ch : cells) hash = (hash ^ static_cast<unsigned char>(ch)) * 16777619u;
        std::size_t slot = hash & (slots - 1);
        while (table[slot] >= 0 &&
               words[static_cast<std::size_t>(words_[static_cast<std::size_t>(table[slot])].first)].cells != cells) {
            slot = (slot + 1) & (slots - 1);
        }
        if (table[slot] < 0) {
            table[slot] = static_cast<int>(words_.size());
            Word w;
            w.first = static_cast<int>(i);
            w.offset = static_cast<int>(letters_.size());
            w.length = words[i].length;
            for (int k = 0; k < w.length; ++k) letters_.push_back(ids_.Add(CodeAt(cells, static_cast<std::size_t>(k * width_), width_)));
            words_.push_back(w);
        }
        wordOf[i] = table[slot];
        ++words_[static_cast<std::size_t>(wordOf[i])].placesEnd;
    }
    int at = 0;
    for (Word& w : words_) {
        w.placesBegin = at;
        at += w.placesEnd;
        w.placesEnd = w.placesBegin;
    }
    places_.resize(static_cast<std::size_t>(at));
    for (std::size_t i = 0; i < words.size(); ++i) {
        Word& w = words_[static_cast<std::size_t>(wordOf[i])];
        places_[static_cast<std::size_t>(w.placesEnd++)] = answers[i];
    }
}

Id Filling::FillerId(int entry) {
    std::int32_t& id = fillerIds_[static_cast<std::size_t>(entry)];
    if (id < 0) id = ids_.Find(CodeAt(set_, static_cast<std::size_t>(entry * width_), width_));
    return static_cast<Id>(id);
}

// The plain fill's draws, with each cell's Id and the masks taken on the way.
void Filling::FillEmptyCells() {
    cells_.assign(static_cast<std::size_t>(R_ * C_), 0);
    masks_.assign(static_cast<std::size_t>(ids_.Count() + 1) * static_cast<std::size_t>(R_), 0);
    fillerIds_.assign(static_cast<std::size_t>(setSize_), -1);
    if (setSize_ <= kEagerFillerIds) {
        for (int entry = 0; entry < setSize_; ++entry) FillerId(entry);
    }
    const auto width = static_cast<std::size_t>(width_);
    for (int r = 0; r < R_; ++r) {
        SjisText& row = rows_[static_cast<std::size_t>(r)];
        const std::uint64_t empty = empty_[static_cast<std::size_t>(r)];
        for (int c = 0; c < C_; ++c) {
            const std::size_t at = static_cast<std::size_t>(c) * width;
            Id id = 0;
            if ((empty & Bit(c)) != 0) {
                const int entry = random_.RandomBelow(setSize_);
                const std::size_t from = static_cast<std::size_t>(entry) * width;
                row[at] = set_[from];
                if (width == 2) row[at + 1] = set_[from + 1];
                id = setSize_ <= kEagerFillerIds ? static_cast<Id>(fillerIds_[static_cast<std::size_t>(entry)]) : FillerId(entry);
            } else {
                id = ids_.Find(CodeAt(row, at, width_));
            }
            cells_[static_cast<std::size_t>(r * C_ + c)] = id;
            if (id != 0) masks_[static_cast<std::size_t>(id) * static_cast<std::size_t>(R_) + static_cast<std::size_t>(r)] |= Bit(c);
        }
    }
}

AnswerRecord Filling::Place(const Reading& reading) const {
    const int span = words_[static_cast<std::size_t>(reading.word)].length - 1;
    const int endCol = reading.col + span * reading.step.dc;
    return {static_cast<std::uint8_t>(reading.col * width_ + 1), static_cast<std::uint8_t>(reading.row),
            static_cast<std::uint8_t>(endCol * width_ + 1), static_cast<std::uint8_t>(reading.row + span * reading.step.dr)};
}

void Filling::Classify(const Reading& reading, std::vector<Reading>& withFiller, std::vector<Reading>* wordCellsOnly) const {
    const Word& w = words_[static_cast<std::size_t>(reading.word)];
    const AnswerRecord place = Place(reading);
    for (int p = w.placesBegin; p < w.placesEnd; ++p) {
        if (places_[static_cast<std::size_t>(p)] == place) return;
    }
    for (int k = 0; k < w.length; ++k) {
        if (IsFiller(reading.row + k * reading.step.dr, reading.col + k * reading.step.dc)) {
            withFiller.push_back(reading);
            return;
        }
    }
    if (wordCellsOnly != nullptr) wordCellsOnly->push_back(reading);
}

// Each word's first three characters (two for a word of two) are tested on every start
// of every row at once, from the masks: row r, r+1 and r+2 for the down and diagonal
// ways, the bits shifted by 1 and 2 for the diagonal and across ways. That pass has no
// branch, so it is cheap where nothing is found, which is almost everywhere; the few
// starts left are checked cell by cell.
void Filling::Find(std::vector<Reading>& withFiller, std::vector<Reading>* wordCellsOnly) const {
    if (stepCount_ == 0) return;
    const auto maskRow = [&](Id id) { return masks_.data() + static_cast<std::size_t>(id) * static_cast<std::size_t>(R_); };
    std::array<std::uint64_t, kMaxRows> hits{};
    for (std::size_t u = 0; u < words_.size(); ++u) {
        const Word& w = words_[u];
        const Id* letters = Letters(w);
        const int L = w.length;
        if (L == 1) {
            const std::uint64_t* a = maskRow(letters[0]);
            for (int r = 0; r < R_; ++r) {
                for (std::uint64_t m = a[r]; m != 0; m &= m - 1) {
                    Classify({static_cast<int>(u), r, std::countr_zero(m), steps_[0]}, withFiller, wordCellsOnly);
                }
            }
            continue;
        }
        const std::uint64_t* a = maskRow(letters[0]);
        const std::uint64_t* b = maskRow(letters[1]);
        const std::uint64_t* third = maskRow(letters[L >= 3 ? 2 : 1]);
        const int tested = L >= 3 ? 3 : 2;
        for (int s = 0; s < stepCount_; ++s) {
            const Step step = steps_[static_cast<std::size_t>(s)];
            const int rowsToTest = R_ - (L - 1) * step.dr;
            const int starts = C_ - (L - 1) * step.dc;
            if (rowsToTest <= 0 || starts <= 0) continue;
            const std::uint64_t startMask = LowBits(starts);
            const std::uint64_t* b1 = b + step.dr;
            const std::uint64_t* c1 = third + (tested - 1) * step.dr;
            const int shift1 = step.dc, shift2 = (tested - 1) * step.dc;
            std::uint64_t any = 0;
            for (int r = 0; r < rowsToTest; ++r) {
                const std::uint64_t m = a[r] & (b1[r] >> shift1) & (c1[r] >> shift2) & startMask;
                hits[static_cast<std::size_t>(r)] = m;
                any |= m;
            }
            // The word's own places are no readings; taking them out here spares most
            // words the second pass.
            for (int p = w.placesBegin; p < w.placesEnd && any != 0; ++p) {
                const AnswerRecord& place = places_[static_cast<std::size_t>(p)];
                const bool down = place.EndRow != place.StartRow, across = place.EndCol != place.StartCol;
                if (down != (step.dr == 1) || across != (step.dc == 1)) continue;
                hits[place.StartRow] &= ~Bit((place.StartCol - 1) / width_);
                any = 0;
                for (int r = 0; r < rowsToTest; ++r) any |= hits[static_cast<std::size_t>(r)];
            }
            if (any == 0) continue;
            for (int r = 0; r < rowsToTest; ++r) {
                for (std::uint64_t m = hits[static_cast<std::size_t>(r)]; m != 0; m &= m - 1) {
                    const int c = std::countr_zero(m);
                    int k = tested;
                    while (k < L && CellAt(r + k * step.dr, c + k * step.dc) == letters[k]) ++k;
                    if (k == L) Classify({static_cast<int>(u), r, c, step}, withFiller, wordCellsOnly);
                }
            }
        }
    }
}

bool Filling::StillReads(const Reading& reading) const {
    const Word& w = words_[static_cast<std::size_t>(reading.word)];
    const Id* letters = Letters(w);
    for (int k = 0; k < w.length; ++k) {
        if (CellAt(reading.row + k * reading.step.dr, reading.col + k * reading.step.dc) != letters[k]) return false;
    }
    return true;
}

void Filling::PrepareRepair() {
    const int idCount = ids_.Count();
    fillerOfId_.assign(static_cast<std::size_t>(idCount) + 1, -1);
    for (int entry = 0; entry < setSize_; ++entry) {
        const Id id = FillerId(entry);
        if (id != 0) fillerOfId_[id] = entry;
    }
    isOneCell_.assign(static_cast<std::size_t>(setSize_), 0);
    std::vector<std::pair<Id, Occurrence>> followers, seconds;
    followers.reserve(letters_.size());
    seconds.reserve(words_.size());
    for (std::size_t u = 0; u < words_.size(); ++u) {
        const Word& w = words_[u];
        const Id* letters = Letters(w);
        if (w.length == 1) {
            const int entry = fillerOfId_[letters[0]];
            if (entry >= 0) isOneCell_[static_cast<std::size_t>(entry)] = 1;
            continue;
        }
        for (int j = 0; j + 1 < w.length; ++j) followers.push_back({letters[j], {static_cast<int>(u), j}});
        seconds.push_back({letters[1], {static_cast<int>(u), 1}});
    }
    for (int entry = 0; entry < setSize_; ++entry) {
        if (isOneCell_[static_cast<std::size_t>(entry)]) oneCellEntries_.push_back(entry);
    }
    followers_.Build(idCount, followers);
    seconds_.Build(idCount, seconds);
    counts_.assign(static_cast<std::size_t>(setSize_), 0);
}

void Filling::Count(Id id) {
    const int entry = fillerOfId_[id];
    if (entry < 0) return;  // no filler can be that character
    if (counts_[static_cast<std::size_t>(entry)]++ == 0) touched_.push_back(entry);
}

// The multi-cell readings through (row, col) that every other cell already allows: the
// cell before it in a way holds the character before, or (when it would be the first)
// the cell after it holds the second. One-cell words are counted through isOneCell_.
void Filling::Census(int row, int col) {
    for (const int entry : touched_) counts_[static_cast<std::size_t>(entry)] = 0;
    touched_.clear();
    for (int s = 0; s < stepCount_; ++s) {
        const Step step = steps_[static_cast<std::size_t>(s)];
        const auto matchesBut = [&](const Word& w, int startRow, int startCol, int skip) {
            const int endRow = startRow + (w.length - 1) * step.dr, endCol = startCol + (w.length - 1) * step.dc;
            if (!Inside(startRow, startCol) || !Inside(endRow, endCol)) return false;
            const Id* letters = Letters(w);
            for (int k = 0; k < w.length; ++k) {
                if (k != skip && CellAt(startRow + k * step.dr, startCol + k * step.dc) != letters[k]) return false;
            }
            return true;
        };
        if (Inside(row - step.dr, col - step.dc)) {
            const Id before = CellAt(row - step.dr, col - step.dc);
            for (const Occurrence* o = followers_.begin(before); o != followers_.end(before); ++o) {
                const Word& w = words_[static_cast<std::size_t>(o->word)];
                const int k = o->position + 1;
                if (matchesBut(w, row - k * step.dr, col - k * step.dc, k)) Count(Letters(w)[k]);
            }
        }
        if (Inside(row + step.dr, col + step.dc)) {
            const Id after = CellAt(row + step.dr, col + step.dc);
            for (const Occurrence* o = seconds_.begin(after); o != seconds_.end(after); ++o) {
                const Word& w = words_[static_cast<std::size_t>(o->word)];
                if (matchesBut(w, row, col, 0)) Count(Letters(w)[0]);
            }
        }
    }
}

// Filler entries that some reading through the counted cell would need.
int Filling::Forbidden() const {
    int extra = 0;
    for (const int entry : touched_) extra += isOneCell_[static_cast<std::size_t>(entry)] ? 0 : 1;
    return static_cast<int>(oneCellEntries_.size()) + extra;
}

// Tries the reading's filler cells from its last: the first one that some character
// frees of every reading takes such a character. When none can, the cell whose best
// character leaves the fewest readings takes one of those, if that is fewer than now.
bool Filling::RepairOne(const Reading& reading, bool& clean) {
    const Word& w = words_[static_cast<std::size_t>(reading.word)];
    int bestRow = -1, bestCol = -1, bestGain = 0, bestFewest = 0;
    for (int k = w.length - 1; k >= 0; --k) {
        const int row = reading.row + k * reading.step.dr, col = reading.col + k * reading.step.dc;
        if (!IsFiller(row, col)) continue;
        Census(row, col);
        if (Forbidden() < setSize_) {
            Redraw(row, col, 0);
            return true;
        }
        int fewest = CountOf(0);
        for (int entry = 1; entry < setSize_; ++entry) fewest = std::min(fewest, CountOf(entry));
        const int gain = CountOf(fillerOfId_[CellAt(row, col)]) - fewest;
        if (gain > bestGain) {
            bestGain = gain;
            bestRow = row;
            bestCol = col;
            bestFewest = fewest;
        }
    }
    clean = false;
    if (bestGain == 0) return false;
    Census(bestRow, bestCol);
    Redraw(bestRow, bestCol, bestFewest);
    return true;
}

// A new draw for the cell among the entries that the census gives `fewest` readings:
// with none, the k-th entry outside the forbidden ones in the set's order.
void Filling::Redraw(int row, int col, int fewest) {
    int entry = 0;
    if (fewest == 0) {
        std::vector<int> extra;
        for (const int e : touched_) {
            if (!isOneCell_[static_cast<std::size_t>(e)]) extra.push_back(e);
        }
        std::sort(extra.begin(), extra.end());
        entry = random_.RandomBelow(setSize_ - Forbidden());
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
        for (int e = 0; e < setSize_; ++e) {
            if (CountOf(e) == fewest) candidates.push_back(e);
        }
        entry = candidates[static_cast<std::size_t>(random_.RandomBelow(static_cast<int>(candidates.size())))];
    }
    Set(row, col, entry);
}

void Filling::Set(int row, int col, int entry) {
    const auto R = static_cast<std::size_t>(R_);
    const Id old = CellAt(row, col);
    if (old != 0) masks_[old * R + static_cast<std::size_t>(row)] &= ~Bit(col);
    const Id id = FillerId(entry);
    cells_[static_cast<std::size_t>(row * C_ + col)] = id;
    if (id != 0) masks_[id * R + static_cast<std::size_t>(row)] |= Bit(col);
    const auto width = static_cast<std::size_t>(width_);
    rows_[static_cast<std::size_t>(row)].replace(static_cast<std::size_t>(col) * width, width,
                                                 set_.substr(static_cast<std::size_t>(entry) * width, width));
}

bool Filling::RepairPass(const std::vector<Reading>& readings, bool& clean) {
    clean = true;
    bool changed = false;
    for (const Reading& reading : readings) {
        if (StillReads(reading) && RepairOne(reading, clean)) changed = true;
    }
    return changed;
}

std::vector<ExtraReading> Filling::Run() {
    FillEmptyCells();
    std::vector<Reading> withFiller, wordCellsOnly;
    Find(withFiller, &wordCellsOnly);
    if (!withFiller.empty()) {
        PrepareRepair();
        // Every change lowers the number of readings through a filler, so this ends.
        while (true) {
            bool clean = true;
            const bool changed = RepairPass(withFiller, clean);
            withFiller.clear();
            if (clean) break;  // each one went without making another
            Find(withFiller, nullptr);
            if (!changed || withFiller.empty()) break;
        }
    }

    std::vector<ExtraReading> remaining;
    for (const auto* list : {&wordCellsOnly, &withFiller}) {
        for (const Reading& reading : *list) {
            remaining.push_back({words_[static_cast<std::size_t>(reading.word)].first, Place(reading)});
        }
    }
    std::sort(remaining.begin(), remaining.end(), [](const ExtraReading& x, const ExtraReading& y) {
        const auto key = [](const ExtraReading& e) {
            return std::array<int, 5>{e.word, e.place.StartRow, e.place.StartCol, e.place.EndRow, e.place.EndCol};
        };
        return key(x) < key(y);
    });
    return remaining;
}

}  // namespace

std::vector<ExtraReading> FillGrid(std::vector<SjisText>& rows, const std::vector<std::uint64_t>& emptyCells,
                                   const FillRequest& request, RandomSource& random) {
    const std::size_t width = static_cast<std::size_t>(CellBytes(request.kind));
    if (rows.empty() || rows.size() > kMaxRows || rows[0].size() % width != 0 || rows[0].size() / width > kMaxRows ||
        emptyCells.size() != rows.size() || request.words == nullptr || request.answers == nullptr ||
        request.answers->size() < request.words->size()) {
        throw std::invalid_argument("FillGrid: 1..50 rows and cells, a mask per row, a record per word");
    }
    for (const auto& row : rows) {
        if (row.size() != rows[0].size()) throw std::invalid_argument("FillGrid: rows of unequal length");
    }
    for (const auto& word : *request.words) {
        if (word.length < 1 || word.cells.size() != static_cast<std::size_t>(word.length) * width) {
            throw std::invalid_argument("FillGrid: every word must be placeable cells");
        }
    }
    return Filling(rows, emptyCells, request, random).Run();
}

}  // namespace nazorio
