/*
 * Puts a random filler in each empty cell, looks for words that can then be read where no answer
 * record puts them, and draws fillers again to end those readings. FillGrid checks its input,
 * builds a FillingGrid over the caller's rows and hands it to Fill, which runs the reading repair
 * and then takes turns between it and the rude word repair. The grid holds each cell as bytes in
 * its row, as an Id and as a bit in that Id's mask, and Set changes all three together. Words are
 * grouped before FillEmptyCells, which sizes the masks by the number of Ids.
 */
#include "generation/Filling.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

#include "generation/FillerRepair.h"
#include "generation/Fillers.h"
#include "generation/FillingGrid.h"
#include "generation/Readings.h"
#include "generation/RudeWordRepair.h"

namespace nazorio {
namespace filling {
namespace {

// Sets this small (the kana, the Latin letters, grade 1's kanji) get every filler's Id
// before the fill, which then needs no test per cell; larger kanji sets are looked up as
// they are drawn.
constexpr int kEagerFillerIds = 100;

}  // namespace

// Rows, empty masks and random source are held by reference, and the fillers as a view, so all of
// them must outlive the grid. Sizes are in cells, not bytes: a 20-byte row of two-byte characters
// has 10 columns. setSize_ is computed from set_, so set_ must stay declared before it.
FillingGrid::FillingGrid(std::vector<SjisText>& rows, const std::vector<std::uint64_t>& emptyCells,
                         const FillRequest& request, RandomSource& random)
    : rows_(rows),
      empty_(emptyCells),
      width_(CellBytes(request.kind)),
      R_(static_cast<int>(rows.size())),
      C_(rows.empty() ? 0 : static_cast<int>(rows[0].size()) / CellBytes(request.kind)),
      set_(request.fillers.empty() ? FillerSet(request.kind) : request.fillers),
      setSize_(static_cast<int>(set_.size()) / CellBytes(request.kind)),
      random_(random) {
    // Only the allowed directions are kept, packed at the front of steps_; Steps() shows just the
    // first stepCount_.
    for (const HideDirection d : {Tate, Naname, Yoko}) {
        if (request.directions.Has(d)) steps_[static_cast<std::size_t>(stepCount_++)] = StepOf(d);
    }
    GroupWords(*request.words, *request.answers);
}

// Works like a counting sort: the first pass finds each distinct word and counts its records, the
// counts become ranges, and the last pass drops each record into its word's range. For words A, B,
// A the counts are 2 and 1, the ranges start at 0 and 2, and places_ holds records 0, 2, 1.
void FillingGrid::GroupWords(const std::vector<WordCellsResult>& words, const std::vector<AnswerRecord>& answers) {
    // Same cells, same word: an open-addressing table keyed by the cells' bytes.
    std::size_t slots = 16;
    while (slots < 2 * words.size()) slots *= 2;
    // The slot count is a power of two, so a bit mask can wrap the index, and at least twice the
    // word count, so a free slot always ends the probing. Ten words give 32 slots.
    std::vector<int> table(slots, -1);
    std::vector<int> wordOf(words.size());
    words_.reserve(words.size());
    letters_.reserve(words.size() * 8);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view cells = words[i].cells;
        // FNV-1a over the bytes. Two words with equal hashes are still told apart, since the
        // probing compares the cells themselves.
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
            for (int k = 0; k < w.length; ++k) {
                letters_.push_back(ids_.Add(detail::CodeAt(cells, static_cast<std::size_t>(k * width_), width_)));
            }
            words_.push_back(w);
        }
        wordOf[i] = table[slot];
        // For now placesEnd is only a count of this word's records.
        ++words_[static_cast<std::size_t>(wordOf[i])].placesEnd;
    }
    int at = 0;
    for (Word& w : words_) {
        w.placesBegin = at;
        at += w.placesEnd;
        // The end goes back to the start and serves as the write position below, where it grows to
        // the true end again.
        w.placesEnd = w.placesBegin;
    }
    places_.resize(static_cast<std::size_t>(at));
    for (std::size_t i = 0; i < words.size(); ++i) {
        Word& w = words_[static_cast<std::size_t>(wordOf[i])];
        // answers[i] belongs to words[i]; records past the last word are not read.
        places_[static_cast<std::size_t>(w.placesEnd++)] = answers[i];
    }
}

void FillingGrid::FillEmptyCells() {
    cells_.assign(static_cast<std::size_t>(R_ * C_), 0);
    // Ids start at 1, hence one block more than there are Ids; the block of Id 0 stays all zero.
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
            if ((empty & detail::Bit(c)) != 0) {
                const int entry = random_.RandomBelow(setSize_);
                const std::size_t from = static_cast<std::size_t>(entry) * width;
                // The row is written in place, byte by byte, so its length does not change.
                row[at] = set_[from];
                if (width == 2) row[at + 1] = set_[from + 1];
                id = setSize_ <= kEagerFillerIds ? static_cast<Id>(fillerIds_[static_cast<std::size_t>(entry)]) : FillerId(entry);
            } else {
                id = ids_.Find(detail::CodeAt(row, at, width_));
            }
            cells_[static_cast<std::size_t>(r * C_ + c)] = id;
            // Id 0 stands for many different characters at once, so it gets no mask.
            if (id != 0) masks_[static_cast<std::size_t>(id) * static_cast<std::size_t>(R_) + static_cast<std::size_t>(r)] |= detail::Bit(c);
        }
    }
}

void FillingGrid::Set(int row, int col, int entry) {
    const auto R = static_cast<std::size_t>(R_);
    const Id old = CellAt(row, col);
    // The old bit is cleared before the new one is set; the other way round, drawing the same
    // character again would leave its cell out of the mask.
    if (old != 0) masks_[old * R + static_cast<std::size_t>(row)] &= ~detail::Bit(col);
    const Id id = FillerId(entry);
    cells_[static_cast<std::size_t>(row * C_ + col)] = id;
    if (id != 0) masks_[id * R + static_cast<std::size_t>(row)] |= detail::Bit(col);
    const auto width = static_cast<std::size_t>(width_);
    rows_[static_cast<std::size_t>(row)].replace(static_cast<std::size_t>(col) * width, width,
                                                 set_.substr(static_cast<std::size_t>(entry) * width, width));
}

namespace {

// The repair of readings through fillers, made when first needed; leaves in `withFiller`
// the readings it could not end.
void RepairReadings(FillingGrid& grid, std::optional<FillerRepair>& repair, std::vector<Reading>& withFiller) {
    if (withFiller.empty()) return;
    // Building the repair has a cost that a grid without such readings never pays.
    if (!repair) repair.emplace(grid);
    // Every change lowers the number of readings through a filler, so this ends.
    while (true) {
        bool clean = true;
        const bool changed = repair->Pass(withFiller, clean);
        withFiller.clear();
        if (clean) break;  // each one went without making another
        // The redraws may have made new readings, so the whole grid is searched again. Readings
        // made of word cells alone are not asked for: no redraw can change them, and Fill has them
        // from its first search.
        FindReadings(grid, withFiller, nullptr);
        if (!changed || withFiller.empty()) break;
    }
}

// A rude word's filler is drawn among characters that make neither a rude word nor a
// reading, where one exists; but the reading repair's own draws may spell a rude word,
// so the two take turns, a few rounds at most.
constexpr int kRudeWordRounds = 4;

// The rude word repair is made before the fill, because characters can be given Ids of their own
// only until FillEmptyCells sizes the masks.
std::vector<ExtraReading> Fill(FillingGrid& grid, KindOfCharacter kind) {
    RudeWordRepair rude(grid, kind);
    grid.FillEmptyCells();
    std::vector<Reading> withFiller, wordCellsOnly;
    FindReadings(grid, withFiller, &wordCellsOnly);
    std::optional<FillerRepair> repair;
    RepairReadings(grid, repair, withFiller);
    // Find runs again after each round's reading repair, and the loop ends as soon as it reports
    // nothing.
    for (int round = 0; round < kRudeWordRounds && rude.Find(); ++round) {
        if (!repair) repair.emplace(grid);
        if (rude.Repair(*repair)) {
            // No draw made a rude word or a reading; some may have ended a reading left.
            std::erase_if(withFiller, [&](const Reading& reading) { return !StillReads(grid, reading); });
            break;
        }
        // This round's draws may have made readings the old list does not hold, so it is rebuilt
        // rather than thinned out.
        withFiller.clear();
        FindReadings(grid, withFiller, nullptr);
        RepairReadings(grid, repair, withFiller);
    }

    std::vector<ExtraReading> remaining;
    for (const auto* list : {&wordCellsOnly, &withFiller}) {
        for (const Reading& reading : *list) {
            // Words with the same cells are reported under the first one's index in the shuffled
            // list.
            remaining.push_back({grid.Words()[static_cast<std::size_t>(reading.word)].first, grid.Place(reading)});
        }
    }
    // Sorted by word, then start, then end, so that the result does not depend on which list a
    // reading came from.
    std::sort(remaining.begin(), remaining.end(), [](const ExtraReading& x, const ExtraReading& y) {
        const auto key = [](const ExtraReading& e) {
            return std::array<int, 5>{e.word, e.place.StartRow, e.place.StartCol, e.place.EndRow, e.place.EndCol};
        };
        return key(x) < key(y);
    });
    return remaining;
}

}  // namespace
}  // namespace filling

// All checks come before the grid is built, so a throw leaves the rows as they were.
std::vector<ExtraReading> FillGrid(std::vector<SjisText>& rows, const std::vector<std::uint64_t>& emptyCells,
                                   const FillRequest& request, RandomSource& random) {
    const std::size_t width = static_cast<std::size_t>(CellBytes(request.kind));
    constexpr std::size_t kMaxSide = GridMaxCells;
    // The empty test must stay first, since the later ones read rows[0]. The side limit also keeps
    // each column within the 64 bits of a row mask.
    if (rows.empty() || rows.size() > kMaxSide || rows[0].size() % width != 0 || rows[0].size() / width > kMaxSide ||
        emptyCells.size() != rows.size() || request.words == nullptr || request.answers == nullptr ||
        request.answers->size() < request.words->size()) {
        throw std::invalid_argument("FillGrid: 1..50 rows and cells, a mask per row, a record per word");
    }
    for (const auto& row : rows) {
        if (row.size() != rows[0].size()) throw std::invalid_argument("FillGrid: rows of unequal length");
    }
    if (request.fillers.size() % width != 0) {
        throw std::invalid_argument("FillGrid: fillers of the kind's cell bytes each");
    }
    for (const auto& word : *request.words) {
        // Grouping reads length times width bytes from the cells, so the two must agree: a word of
        // 3 two-byte characters needs exactly 6 bytes.
        if (word.length < 1 || word.cells.size() != static_cast<std::size_t>(word.length) * width) {
            throw std::invalid_argument("FillGrid: every word must be placeable cells");
        }
    }
    filling::FillingGrid grid(rows, emptyCells, request, random);
    return filling::Fill(grid, request.kind);
}

}  // namespace nazorio
