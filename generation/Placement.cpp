#include "generation/Placement.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

namespace nazorio {

using detail::Bit;
using detail::Highest;
using detail::LowBits;
using detail::Lowest;

PlacementGrid::PlacementGrid(int rows, int cols, int cellBytes) : rows_(rows), cols_(cols), cellBytes_(cellBytes) {
    if (rows < 1 || rows > MaxSide || cols < 1 || cols > MaxSide || (cellBytes != 1 && cellBytes != 2)) {
        throw std::invalid_argument("PlacementGrid: rows and columns must lie in 1..50, cell bytes 1 or 2");
    }
    codes_.assign(static_cast<std::size_t>(rows * cols), 0);
    // The masks of id 0, which no character has.
    rowBits_.assign(static_cast<std::size_t>(rows), 0);
    colBits_.assign(static_cast<std::size_t>(cols), 0);
    idInUse_.assign(1, 0);
}

void PlacementGrid::Clear() {
    rowOccupied_.fill(0);
    colOccupied_.fill(0);
    for (const int id : idsInUse_) {
        std::fill_n(rowBits_.begin() + id * rows_, rows_, 0);
        std::fill_n(colBits_.begin() + id * cols_, cols_, 0);
        idInUse_[static_cast<std::size_t>(id)] = 0;
    }
    idsInUse_.clear();
}

std::uint64_t PlacementGrid::EmptyCells(int row) const {
    return ~rowOccupied_[static_cast<std::size_t>(row)] & LowBits(cols_);
}

void PlacementGrid::WriteRows(std::vector<SjisText>& rows) const {
    rows.assign(static_cast<std::size_t>(rows_), SjisText(static_cast<std::size_t>(cols_ * cellBytes_), EmptyCell));
    for (int r = 0; r < rows_; ++r) {
        auto& text = rows[static_cast<std::size_t>(r)];
        for (std::uint64_t m = rowOccupied_[static_cast<std::size_t>(r)]; m != 0; m &= m - 1) {
            const int c = Lowest(m);
            const std::uint16_t code = codes_[static_cast<std::size_t>(r * cols_ + c)];
            if (cellBytes_ == 1) {
                text[static_cast<std::size_t>(c)] = static_cast<char>(code);
            } else {
                text[static_cast<std::size_t>(2 * c)] = static_cast<char>(code >> 8);
                text[static_cast<std::size_t>(2 * c + 1)] = static_cast<char>(code & 0xFF);
            }
        }
    }
}

int PlacementGrid::NewId(std::uint16_t code) {
    const int id = ids_.Add(code);
    if (static_cast<std::size_t>(id) == idInUse_.size()) {
        idInUse_.push_back(0);
        rowBits_.resize(rowBits_.size() + static_cast<std::size_t>(rows_), 0);
        colBits_.resize(colBits_.size() + static_cast<std::size_t>(cols_), 0);
    }
    return id;
}

inline int PlacementGrid::IdOf(std::uint16_t code) {
    const int id = ids_.Find(code);
    return id != 0 ? id : NewId(code);
}

// The word's codes, ids and mask pointers for the searches and Write. Usually every
// character has its id already, and one pass does it all; a new character grows
// rowBits_ and colBits_ (which may move them), so then ids come first and pointers after.
void PlacementGrid::PrepareWord(const unsigned char* bytes, int length) {
    const auto n = static_cast<std::size_t>(length);
    const auto codeOf = [&](std::size_t k) {
        return cellBytes_ == 1 ? std::uint16_t{bytes[k]} : static_cast<std::uint16_t>((bytes[2 * k] << 8) | bytes[2 * k + 1]);
    };
    const auto rows = static_cast<std::size_t>(rows_);
    const auto cols = static_cast<std::size_t>(cols_);
    const std::uint64_t* const rowBits = rowBits_.data();
    const std::uint64_t* const colBits = colBits_.data();
    std::size_t k = 0;
    for (; k < n; ++k) {
        const std::uint16_t code = codeOf(k);
        const int id = ids_.Find(code);
        if (id == 0) break;
        codeScratch_[k] = code;
        idScratch_[k] = id;
        rowBitsOf_[k] = rowBits + static_cast<std::size_t>(id) * rows;
        colBitsOf_[k] = colBits + static_cast<std::size_t>(id) * cols;
    }
    if (k == n) return;

    for (; k < n; ++k) {
        codeScratch_[k] = codeOf(k);
        idScratch_[k] = IdOf(codeScratch_[k]);
    }
    for (k = 0; k < n; ++k) {
        const auto id = static_cast<std::size_t>(idScratch_[k]);
        rowBitsOf_[k] = rowBits_.data() + id * rows;
        colBitsOf_[k] = colBits_.data() + id * cols;
    }
}

namespace {

// start & AND over k of ((empty | cells holding character k) >> k): the starts of one
// line whose k-th cell is empty or holds the word's k-th character, for every k.
// Four characters at a time, so that their terms do not wait on one another. All k
// are taken, without stopping once no start is left: where that happens depends on
// the grid and cannot be predicted, and the mispredicted branch cost more than the
// operations it saved.
std::uint64_t Survivors(std::uint64_t start, std::uint64_t empty, const std::uint64_t* const* bitsOf, int line, int length) {
    const auto fits = [&](int k) { return (empty | bitsOf[k][line]) >> k; };
    std::uint64_t m = start;
    int k = 0;
    for (; k + 4 <= length; k += 4) m &= fits(k) & fits(k + 1) & fits(k + 2) & fits(k + 3);
    for (; k < length; ++k) m &= fits(k);
    return m;
}

// The same across lines: start & AND over k of (empty cells of line first+k | cells
// of that line holding character k), shifted right by k when the word runs along the
// bits (the diagonal) and not shifted when each bit is a line of its own.
template <bool Shift>
std::uint64_t SurvivorsAcross(std::uint64_t start, const std::uint64_t* occupied, const std::uint64_t* const* bitsOf,
                              int first, int length) {
    const auto fits = [&](int k) {
        const std::uint64_t ok = ~occupied[first + k] | bitsOf[k][first + k];
        return Shift ? ok >> k : ok;
    };
    std::uint64_t m = start;
    int k = 0;
    for (; k + 4 <= length; k += 4) m &= fits(k) & fits(k + 1) & fits(k + 2) & fits(k + 3);
    for (; k < length; ++k) m &= fits(k);
    return m;
}

// SurvivorsAcross<false> for the four firsts first..first+3 in one pass over the word:
// the masks of neighbouring firsts are read from neighbouring words, and the four
// ANDs are independent of one another.
std::array<std::uint64_t, 4> SurvivorsAcross4(std::uint64_t start, const std::uint64_t* occupied,
                                              const std::uint64_t* const* bitsOf, int first, int length) {
    std::array<std::uint64_t, 4> m{start, start, start, start};
    for (int k = 0; k < length; ++k) {
        const std::uint64_t* const occupiedAt = occupied + first + k;
        const std::uint64_t* const holdsAt = bitsOf[k] + first + k;
        for (std::size_t j = 0; j < 4; ++j) m[j] &= ~occupiedAt[j] | holdsAt[j];
    }
    return m;
}

// Every scan order is one or two runs of the outer coordinate. The lines of the
// outer coordinate are tested lazily in that order, each giving at once the mask of
// its inner start positions that fit, so the scan stops at the first line that holds
// one. In a crowded grid most lines hold none; after a few empty-handed lines the
// down and across searches switch to testing each inner start position on all lines
// at once (one bit per line), which costs fewer operations there. Both give the same
// candidate.
struct Run {
    int first;
    int last;
    int step;  // +1 or -1; the run is empty when it would have to count the other way
};

enum class LineResult { Found, None, GaveUp };

// tryLine returns Found, None (go on) or GaveUp (stop without an answer).
template <class TryLine>
LineResult FirstLine(std::initializer_list<Run> runs, TryLine&& tryLine) {
    for (const Run& run : runs) {
        for (int v = run.first; run.step > 0 ? v <= run.last : v >= run.last; v += run.step) {
            const LineResult r = tryLine(v);
            if (r != LineResult::None) return r;
        }
    }
    return LineResult::None;
}

constexpr int kLazyLines = 4;

// The first of `any` in an outer order given as "from `middle` up, then the rest up"
// (lowest bit at or above middle, else the lowest), or the mirror of it.
int FirstUpFrom(std::uint64_t any, int middle) {
    const std::uint64_t fromMiddle = any & ~LowBits(middle);
    return fromMiddle != 0 ? Lowest(fromMiddle) : Lowest(any);
}
int FirstDownFrom(std::uint64_t any, int middle) {
    const std::uint64_t upToMiddle = any & LowBits(middle + 1);
    return upToMiddle != 0 ? Highest(upToMiddle) : Highest(any);
}

// An outer order as bits: from `middle` up then the rest up, or from `middle` down
// then the rest down (0-based; a plain up or down order has its middle at an end).
struct LineOrder {
    int middle;
    bool up;

    int First(std::uint64_t any) const { return up ? FirstUpFrom(any, middle) : FirstDownFrom(any, middle); }
    // The lines that come before `line` (may hold bits past the last line).
    std::uint64_t Before(int line) const {
        if (up) return line >= middle ? LowBits(line) & ~LowBits(middle) : ~LowBits(middle) | LowBits(line);
        return line <= middle ? LowBits(middle + 1) & ~LowBits(line + 1) : LowBits(middle + 1) | ~LowBits(line + 1);
    }
};

// The answer of a scan when each inner start is tested on all outer lines at once:
// the first line in `lines` order that has a fitting start, and its first start in
// inner order. Starts are taken in inner order, so a line's first hit is its first
// start; a line can only win while it comes before every line found so far, so each
// hit narrows the lines still worth testing and the scan stops when none is left.
// survivorsAt.one(s, live) gives the lines of `live` on which start s fits, and
// survivorsAt.four(s, live) the same for s..s+3 in one pass; those four are then
// taken in inner order, each narrowed to the lines still live at its turn (the test
// is line by line, so narrowing afterwards gives what testing later would).
template <class SurvivorsAt>
bool FirstAcross(LineOrder lines, int lineCount, int lastStart, bool startsUp, SurvivorsAt&& survivorsAt, int& line,
                 int& start) {
    std::uint64_t live = LowBits(lineCount);
    bool found = false;
    // A start's mask taken with an older `live` is narrowed here: the test is per line.
    const auto take = [&](int s, std::uint64_t m) {
        m &= live;
        if (m == 0) return;
        line = lines.First(m);
        start = s;
        found = true;
        live &= lines.Before(line);
    };
    int i = 0;
    for (; i + 4 <= lastStart + 1 && live != 0; i += 4) {
        const int low = startsUp ? i : lastStart - i - 3;
        const std::array<std::uint64_t, 4> m = survivorsAt.four(low, live);
        for (int j = 0; j < 4; ++j) {
            const int at = startsUp ? j : 3 - j;
            take(low + at, m[static_cast<std::size_t>(at)]);
        }
    }
    for (; i <= lastStart && live != 0; ++i) {
        const int s = startsUp ? i : lastStart - i;
        take(s, survivorsAt.one(s, live));
    }
    return found;
}

// What FirstAcross tests in the down and across searches: SurvivorsAcross on the
// given side's masks, for one start or for four neighbouring starts.
struct AcrossMasks {
    const std::uint64_t* occupied;
    const std::uint64_t* const* bitsOf;
    int length;

    std::uint64_t one(int first, std::uint64_t live) const {
        return SurvivorsAcross<false>(live, occupied, bitsOf, first, length);
    }
    std::array<std::uint64_t, 4> four(int first, std::uint64_t live) const {
        return SurvivorsAcross4(live, occupied, bitsOf, first, length);
    }
};

}  // namespace

// Outer: columns; inner: start rows, as bits of the column's masks.
bool PlacementGrid::FindTate(int length, int order, Candidate& found) const {
    const std::uint64_t startRows = LowBits(rows_ - length + 1);
    int tried = 0;
    const auto tryColumn = [&](int col1) {
        if (++tried > kLazyLines) return LineResult::GaveUp;
        const int col = col1 - 1;
        const std::uint64_t m = Survivors(startRows, ~colOccupied_[static_cast<std::size_t>(col)], colBitsOf_.data(), col, length);
        if (m == 0) return LineResult::None;
        found = {order < 2 ? Lowest(m) : Highest(m), col};
        return LineResult::Found;
    };
    const int C = cols_;
    const int mv = cellBytes_ == 1 ? std::max(C / 2, 1) : (C + 1) / 2;
    LineResult lazy = LineResult::None;
    switch (order) {
    case 0:
    case 2: lazy = FirstLine({{mv, C, 1}, {1, mv - 1, 1}}, tryColumn); break;
    case 1: lazy = FirstLine({{C, 1, -1}}, tryColumn); break;
    default: lazy = FirstLine({{mv, 1, -1}, {C, mv + 1, -1}}, tryColumn); break;
    }
    if (lazy != LineResult::GaveUp) return lazy == LineResult::Found;

    // Every start row on all columns at once.
    const LineOrder columns = order == 1 ? LineOrder{C - 1, false} : LineOrder{mv - 1, order != 3};
    return FirstAcross(columns, C, rows_ - length, order < 2, AcrossMasks{rowOccupied_.data(), rowBitsOf_.data(), length},
                       found.col, found.row);
}

// Outer: rows; inner: start columns, as bits of the row's masks.
bool PlacementGrid::FindYoko(int length, int order, Candidate& found) const {
    const std::uint64_t startCols = LowBits(cols_ - length + 1);
    int tried = 0;
    const auto tryRow = [&](int row) {
        if (++tried > kLazyLines) return LineResult::GaveUp;
        const std::uint64_t m = Survivors(startCols, ~rowOccupied_[static_cast<std::size_t>(row)], rowBitsOf_.data(), row, length);
        if (m == 0) return LineResult::None;
        found = {row, order < 2 ? Lowest(m) : Highest(m)};
        return LineResult::Found;
    };
    const int R = rows_;
    const int mh = (R - 1) / 2;
    LineResult lazy = LineResult::None;
    switch (order) {
    case 0: lazy = FirstLine({{mh, R - 1, 1}, {0, mh - 1, 1}}, tryRow); break;
    case 2: lazy = FirstLine({{0, R - 1, 1}}, tryRow); break;
    default: lazy = FirstLine({{mh, 0, -1}, {R - 1, mh + 1, -1}}, tryRow); break;
    }
    if (lazy != LineResult::GaveUp) return lazy == LineResult::Found;

    // Every start column on all rows at once.
    const LineOrder rows = order == 0 ? LineOrder{mh, true} : order == 2 ? LineOrder{0, true} : LineOrder{mh, false};
    return FirstAcross(rows, R, cols_ - length, order < 2, AcrossMasks{colOccupied_.data(), colBitsOf_.data(), length},
                       found.row, found.col);
}

// Outer: start rows; inner: start columns, the diagonal's cells taken row by row.
bool PlacementGrid::FindNaname(int length, int order, Candidate& found) const {
    const std::uint64_t startCols = LowBits(cols_ - length + 1);
    const auto tryRow = [&](int r) {
        const std::uint64_t m = SurvivorsAcross<true>(startCols, rowOccupied_.data(), rowBitsOf_.data(), r, length);
        if (m == 0) return LineResult::None;
        found = {r, order < 2 ? Lowest(m) : Highest(m)};
        return LineResult::Found;
    };
    const int last = rows_ - length;
    const int md = (rows_ - length) / 2;
    LineResult result = LineResult::None;
    switch (order) {
    case 0: result = FirstLine({{0, last, 1}}, tryRow); break;
    case 1: result = FirstLine({{md, 0, -1}, {last, md + 1, -1}}, tryRow); break;
    case 2: result = FirstLine({{md, last, 1}, {0, md - 1, 1}}, tryRow); break;
    default: result = FirstLine({{last, 0, -1}}, tryRow); break;
    }
    return result == LineResult::Found;
}

// The word's cells, their occupancy and their characters' masks. The arrays are taken
// into locals first: the byte-wide in-use flags may alias anything, so marking them in
// the same loop makes the compiler reload every member for every cell; here they are
// marked in a second loop. The occupancy of the
// line the word runs along is set once as a run of bits, since setting it cell by
// cell makes every cell wait for the previous read-modify-write of the same word.
void PlacementGrid::Write(const int* ids, const std::uint16_t* codes, int length, HideDirection direction, Candidate at) {
    const auto rows = static_cast<std::size_t>(rows_);
    const auto cols = static_cast<std::size_t>(cols_);
    std::uint16_t* const cellCodes = codes_.data();
    std::uint64_t* const rowOccupied = rowOccupied_.data();
    std::uint64_t* const colOccupied = colOccupied_.data();
    std::uint64_t* const rowBits = rowBits_.data();
    std::uint64_t* const colBits = colBits_.data();
    const std::size_t rowStep = direction == Yoko ? 0 : 1;
    const std::size_t colStep = direction == Tate ? 0 : 1;
    for (std::size_t k = 0; k < static_cast<std::size_t>(length); ++k) {
        const std::size_t row = static_cast<std::size_t>(at.row) + rowStep * k;
        const std::size_t col = static_cast<std::size_t>(at.col) + colStep * k;
        const auto id = static_cast<std::size_t>(ids[k]);
        cellCodes[row * cols + col] = codes[k];
        if (direction != Yoko) rowOccupied[row] |= Bit(static_cast<int>(col));
        if (direction != Tate) colOccupied[col] |= Bit(static_cast<int>(row));
        rowBits[id * rows + row] |= Bit(static_cast<int>(col));
        colBits[id * cols + col] |= Bit(static_cast<int>(row));
    }
    if (direction == Yoko) rowOccupied[at.row] |= LowBits(length) << at.col;
    if (direction == Tate) colOccupied[at.col] |= LowBits(length) << at.row;
    for (int k = 0; k < length; ++k) {
        const auto id = static_cast<std::size_t>(ids[k]);
        if (!idInUse_[id]) {
            idInUse_[id] = 1;
            idsInUse_.push_back(ids[k]);
        }
    }
}

std::optional<AnswerRecord> PlacementGrid::Put(std::string_view word, int length, HideDirection direction,
                                               RandomSource& random) {
    const int order = random.RandomBelow(4);
    const bool fitsGrid = (direction == Tate && length <= rows_) || (direction == Yoko && length <= cols_) ||
                          (direction == Naname && length <= rows_ && length <= cols_);
    if (length < 1 || !fitsGrid || word.size() < static_cast<std::size_t>(length * cellBytes_)) return std::nullopt;

    PrepareWord(reinterpret_cast<const unsigned char*>(word.data()), length);
    Candidate at;
    const bool fits = direction == Tate     ? FindTate(length, order, at)
                      : direction == Naname ? FindNaname(length, order, at)
                                            : FindYoko(length, order, at);
    if (!fits) return std::nullopt;

    const int startCol = cellBytes_ == 1 ? at.col + 1 : 2 * at.col + 1;
    const int span = (length - 1) * cellBytes_;
    AnswerRecord record;
    record.StartCol = static_cast<std::uint8_t>(startCol);
    record.StartRow = static_cast<std::uint8_t>(at.row);
    record.EndCol = static_cast<std::uint8_t>(direction == Tate ? startCol : startCol + span);
    record.EndRow = static_cast<std::uint8_t>(direction == Yoko ? at.row : at.row + length - 1);
    Write(idScratch_.data(), codeScratch_.data(), length, direction, at);
    return record;
}

}  // namespace nazorio
