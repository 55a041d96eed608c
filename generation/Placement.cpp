#include "Placement.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace nazorio {
namespace {

constexpr std::uint64_t LowBits(int n) { return n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1; }
constexpr std::uint64_t Bit(int n) { return std::uint64_t{1} << n; }
int Lowest(std::uint64_t m) { return std::countr_zero(m); }
int Highest(std::uint64_t m) { return 63 - std::countl_zero(m); }

}  // namespace

PlacementGrid::PlacementGrid(int rows, int cols, int cellBytes) : rows_(rows), cols_(cols), cellBytes_(cellBytes) {
    if (rows < 1 || rows > MaxSide || cols < 1 || cols > MaxSide || (cellBytes != 1 && cellBytes != 2)) {
        throw std::invalid_argument("PlacementGrid: rows and columns must lie in 1..50, cell bytes 1 or 2");
    }
    codes_.assign(static_cast<std::size_t>(rows * cols), 0);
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

bool PlacementGrid::IsEmpty(int row, int col) const {
    return (rowOccupied_[static_cast<std::size_t>(row)] & Bit(col - 1)) == 0;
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

int PlacementGrid::IdOf(std::uint16_t code) {
    auto& page = idPages_[code >> 8];
    if (!page) {
        page = std::make_unique<std::array<std::int32_t, 256>>();
        page->fill(-1);
    }
    std::int32_t& slot = (*page)[code & 0xFF];
    if (slot < 0) {
        slot = static_cast<std::int32_t>(idInUse_.size());
        idInUse_.push_back(0);
        rowBits_.resize(rowBits_.size() + static_cast<std::size_t>(rows_), 0);
        colBits_.resize(colBits_.size() + static_cast<std::size_t>(cols_), 0);
    }
    return slot;
}

std::uint16_t PlacementGrid::CodeAt(std::string_view word, int k) const {
    const auto at = [&](int i) { return static_cast<std::uint16_t>(static_cast<unsigned char>(word[static_cast<std::size_t>(i)])); };
    return cellBytes_ == 1 ? at(k) : static_cast<std::uint16_t>((at(2 * k) << 8) | at(2 * k + 1));
}

// Start rows 0..R-L, each giving a mask of the start columns that fit; the scan order
// then picks the first column (outer) and the first row in it (inner).
bool PlacementGrid::FindTate(const int* ids, int length, int order, Candidate& found) const {
    const int lastStart = rows_ - length;
    std::array<std::uint64_t, MaxSide> valid{};
    std::uint64_t any = 0;
    for (int r = 0; r <= lastStart; ++r) {
        std::uint64_t m = LowBits(cols_);
        for (int k = 0; k < length && m != 0; ++k) {
            const int row = r + k;
            m &= ~rowOccupied_[static_cast<std::size_t>(row)] | RowBits(ids[k], row);
        }
        valid[static_cast<std::size_t>(r)] = m;
        any |= m;
    }
    if (any == 0) return false;

    const int middle = (cellBytes_ == 1 ? std::max(cols_ / 2, 1) : (cols_ + 1) / 2) - 1;  // 0-based Mv
    int col = 0;
    if (order == 0 || order == 2) {
        const std::uint64_t fromMiddle = any & ~LowBits(middle);
        col = fromMiddle != 0 ? Lowest(fromMiddle) : Lowest(any);
    } else if (order == 1) {
        col = Highest(any);
    } else {
        const std::uint64_t upToMiddle = any & LowBits(middle + 1);
        col = upToMiddle != 0 ? Highest(upToMiddle) : Highest(any);
    }
    for (int i = 0; i <= lastStart; ++i) {
        const int r = order < 2 ? i : lastStart - i;
        if (valid[static_cast<std::size_t>(r)] & Bit(col)) {
            found = {r, col};
            return true;
        }
    }
    return false;
}

// Start columns 0..C-L, each giving a mask of the start rows that fit.
bool PlacementGrid::FindYoko(const int* ids, int length, int order, Candidate& found) const {
    const int lastStart = cols_ - length;
    std::array<std::uint64_t, MaxSide> valid{};
    std::uint64_t any = 0;
    for (int c = 0; c <= lastStart; ++c) {
        std::uint64_t m = LowBits(rows_);
        for (int k = 0; k < length && m != 0; ++k) {
            const int col = c + k;
            m &= ~colOccupied_[static_cast<std::size_t>(col)] | ColBits(ids[k], col);
        }
        valid[static_cast<std::size_t>(c)] = m;
        any |= m;
    }
    if (any == 0) return false;

    const int middle = (rows_ - 1) / 2;  // Mh
    int row = 0;
    if (order == 0) {
        const std::uint64_t fromMiddle = any & ~LowBits(middle);
        row = fromMiddle != 0 ? Lowest(fromMiddle) : Lowest(any);
    } else if (order == 2) {
        row = Lowest(any);
    } else {
        const std::uint64_t upToMiddle = any & LowBits(middle + 1);
        row = upToMiddle != 0 ? Highest(upToMiddle) : Highest(any);
    }
    for (int i = 0; i <= lastStart; ++i) {
        const int c = order < 2 ? i : lastStart - i;
        if (valid[static_cast<std::size_t>(c)] & Bit(row)) {
            found = {row, c};
            return true;
        }
    }
    return false;
}

// Rows are the outer sequence, so they are tested lazily in scan order; each gives
// a mask of the start columns whose diagonal fits.
bool PlacementGrid::FindNaname(const int* ids, int length, int order, Candidate& found) const {
    const int lastRow = rows_ - length;
    const int middle = (rows_ - length) / 2;  // Md
    const std::uint64_t startCols = LowBits(cols_ - length + 1);
    const auto tryRow = [&](int r) {
        std::uint64_t m = startCols;
        for (int k = 0; k < length && m != 0; ++k) {
            const int row = r + k;
            m &= (~rowOccupied_[static_cast<std::size_t>(row)] | RowBits(ids[k], row)) >> k;
        }
        if (m == 0) return false;
        found = {r, order < 2 ? Lowest(m) : Highest(m)};
        return true;
    };
    // Each run is empty when it would have to count the other way.
    const auto up = [&](int first, int last) {
        for (int r = first; r <= last; ++r) {
            if (tryRow(r)) return true;
        }
        return false;
    };
    const auto down = [&](int first, int last) {
        for (int r = first; r >= last; --r) {
            if (tryRow(r)) return true;
        }
        return false;
    };
    switch (order) {
    case 0: return up(0, lastRow);
    case 1: return down(middle, 0) || down(lastRow, middle + 1);
    case 2: return up(middle, lastRow) || up(0, middle - 1);
    default: return down(lastRow, 0);
    }
}

void PlacementGrid::WriteCell(int row, int col, int id, std::uint16_t code) {
    codes_[static_cast<std::size_t>(row * cols_ + col)] = code;
    rowOccupied_[static_cast<std::size_t>(row)] |= Bit(col);
    colOccupied_[static_cast<std::size_t>(col)] |= Bit(row);
    rowBits_[static_cast<std::size_t>(id * rows_ + row)] |= Bit(col);
    colBits_[static_cast<std::size_t>(id * cols_ + col)] |= Bit(row);
    if (!idInUse_[static_cast<std::size_t>(id)]) {
        idInUse_[static_cast<std::size_t>(id)] = 1;
        idsInUse_.push_back(id);
    }
}

void PlacementGrid::Write(const int* ids, const std::uint16_t* codes, int length, int direction, Candidate at) {
    for (int k = 0; k < length; ++k) {
        WriteCell(at.row + (direction == Yoko ? 0 : k), at.col + (direction == Tate ? 0 : k), ids[k], codes[k]);
    }
}

void PlacementGrid::Load(const std::vector<SjisText>& rows) {
    const auto width = static_cast<std::size_t>(cols_ * cellBytes_);
    if (rows.size() != static_cast<std::size_t>(rows_)) throw std::invalid_argument("PlacementGrid::Load: wrong number of rows");
    for (const auto& row : rows) {
        if (row.size() != width) throw std::invalid_argument("PlacementGrid::Load: wrong row length");
    }
    Clear();
    for (int r = 0; r < rows_; ++r) {
        const std::string_view row = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < cols_; ++c) {
            if (row[static_cast<std::size_t>(c * cellBytes_)] == EmptyCell) continue;
            const std::uint16_t code = CodeAt(row, c);
            WriteCell(r, c, IdOf(code), code);
        }
    }
}

int PlacementGrid::Put(std::string_view word, int length, int direction, int index,
                       std::vector<AnswerRecord>& answerTable, RandomSource& random) {
    const int order = random.RandomBelow(4);
    const bool fitsGrid = (direction == Tate && length <= rows_) || (direction == Yoko && length <= cols_) ||
                          (direction == Naname && length <= rows_ && length <= cols_);
    if (length < 1 || !fitsGrid || index < 0 || static_cast<std::size_t>(index) >= answerTable.size() ||
        word.size() < static_cast<std::size_t>(length * cellBytes_)) {
        return 1;
    }

    idScratch_.resize(static_cast<std::size_t>(length));
    codeScratch_.resize(static_cast<std::size_t>(length));
    for (int k = 0; k < length; ++k) {
        codeScratch_[static_cast<std::size_t>(k)] = CodeAt(word, k);
        idScratch_[static_cast<std::size_t>(k)] = IdOf(codeScratch_[static_cast<std::size_t>(k)]);
    }

    Candidate at;
    const bool fits = direction == Tate     ? FindTate(idScratch_.data(), length, order, at)
                      : direction == Naname ? FindNaname(idScratch_.data(), length, order, at)
                                            : FindYoko(idScratch_.data(), length, order, at);
    if (!fits) return 1;

    const int startCol = cellBytes_ == 1 ? at.col + 1 : 2 * at.col + 1;
    const int span = (length - 1) * cellBytes_;
    AnswerRecord& record = answerTable[static_cast<std::size_t>(index)];
    record.StartCol = static_cast<std::uint8_t>(startCol);
    record.StartRow = static_cast<std::uint8_t>(at.row);
    record.EndCol = static_cast<std::uint8_t>(direction == Tate ? startCol : startCol + span);
    record.EndRow = static_cast<std::uint8_t>(direction == Yoko ? at.row : at.row + length - 1);
    Write(idScratch_.data(), codeScratch_.data(), length, direction, at);
    return 0;
}

namespace {

int PutChecked(PlacementGrid& grid, int cellBytes, int R, int C, std::string_view word, int L, int direction,
               int index, std::vector<AnswerRecord>& answerTable, RandomSource& random) {
    if (grid.CellBytes() != cellBytes || grid.Rows() != R || grid.Cols() != C) {
        random.RandomBelow(4);  // the one draw of every call, even a refused one
        return 1;
    }
    return grid.Put(word, L, direction, index, answerTable, random);
}

}  // namespace

int PutAlphabetWord(PlacementGrid& grid, int R, int C, std::string_view word, int L, int direction, int index,
                    std::vector<AnswerRecord>& answerTable, RandomSource& random) {
    return PutChecked(grid, 1, R, C, word, L, direction, index, answerTable, random);
}

int Put2ByteMojiWord(PlacementGrid& grid, int R, int C, std::string_view word, int L, int direction, int index,
                     std::vector<AnswerRecord>& answerTable, RandomSource& random) {
    return PutChecked(grid, 2, R, C, word, L, direction, index, answerTable, random);
}

}  // namespace nazorio
