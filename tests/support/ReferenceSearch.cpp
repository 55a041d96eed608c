/*
 * Places a word by trying start cells in one of four scan orders and taking the first where each
 * cell is empty or already holds the same character. ScanFor lists the outer and inner start
 * positions, ReferencePut walks them, writes the word and returns its record, and ReferenceBackend
 * keeps the table between calls. Rows count from 0 and columns from 1 throughout the search, while
 * EmptyCells numbers its column bits from 0.
 */
#include "tests/support/ReferenceSearch.h"

namespace nazorio::testing {
namespace {

// A sequence of at most 50 values, kept on the stack so the plain search pays no allocation.
struct Sequence {
    int values[50];
    int count = 0;
    const int* begin() const { return values; }
    const int* end() const { return values + count; }
};

struct Scan {
    Sequence outer;
    Sequence inner;
};

// Appends to what is already there, so two calls make one split order. Nothing is added when b is
// below a. The bound of 50 is not tested here, so a sequence's ranges must stay within it
// together.
void Up(Sequence& v, int a, int b) {
    for (int x = a; x <= b; ++x) v.values[v.count++] = x;
}
void Down(Sequence& v, int a, int b) {
    for (int x = a; x >= b; --x) v.values[v.count++] = x;
}

// Outer and inner sequences, straight from the table of scan orders.
Scan ScanFor(int direction, int order, int R, int C, int L, int cellBytes) {
    Scan s;
    if (direction == Tate) {
        // The outer values are columns, starting near the middle. With 1-byte cells and C = 10, mv
        // is 5: order 0 gives 5 to 10, then 1 to 4, and order 3 gives 5 down to 1, then 10 down to
        // 6.
        const int mv = cellBytes == 1 ? (C / 2 < 1 ? 1 : C / 2) : (C + 1) / 2;
        if (order == 0 || order == 2) { Up(s.outer, mv, C); Up(s.outer, 1, mv - 1); }
        if (order == 1) Down(s.outer, C, 1);
        if (order == 3) { Down(s.outer, mv, 1); Down(s.outer, C, mv + 1); }
        if (order < 2) Up(s.inner, 0, R - L); else Down(s.inner, R - L, 0);
    } else if (direction == Naname) {
        // The outer values are start rows up to R - L, the last from which the word fits. With R =
        // 10 and L = 4, md is 3 and order 1 gives 3, 2, 1, 0, 6, 5, 4.
        const int md = (R - L) / 2;
        if (order == 0) Up(s.outer, 0, R - L);
        if (order == 1) { Down(s.outer, md, 0); Down(s.outer, R - L, md + 1); }
        if (order == 2) { Up(s.outer, md, R - L); Up(s.outer, 0, md - 1); }
        if (order == 3) Down(s.outer, R - L, 0);
        if (order < 2) Up(s.inner, 1, C - L + 1); else Down(s.inner, C - L + 1, 1);
    } else {
        // Words lie in one row, so all R rows are candidates: R = 10 gives mh = 4. Orders 1 and 3
        // share the rows and differ only in the direction of the columns.
        const int mh = (R - 1) / 2;
        if (order == 0) { Up(s.outer, mh, R - 1); Up(s.outer, 0, mh - 1); }
        if (order == 1 || order == 3) { Down(s.outer, mh, 0); Down(s.outer, R - 1, mh + 1); }
        if (order == 2) Up(s.outer, 0, R - 1);
        if (order < 2) Up(s.inner, 1, C - L + 1); else Down(s.inner, C - L + 1, 1);
    }
    return s;
}

}  // namespace

std::optional<AnswerRecord> ReferencePut(std::vector<SjisText>& mojiTable, int cellBytes, std::string_view word, int L,
                                         HideDirection direction, RandomSource& random) {
    const int R = static_cast<int>(mojiTable.size());
    const int C = R == 0 ? 0 : static_cast<int>(mojiTable[0].size()) / cellBytes;
    // Exactly one number is drawn per call, before the search and even if no place is found.
    // Another draw would shift all later numbers and break the comparison with the same random
    // sequence.
    const int order = random.RandomBelow(4);
    const Scan scan = ScanFor(direction, order, R, C, L, cellBytes);
    const auto cellOf = [&](int r, int c, int k, int& row, int& col) {
        row = direction == Yoko ? r : r + k;
        col = direction == Tate ? c : c + k;
    };
    for (const int outer : scan.outer) {
        for (const int inner : scan.inner) {
            const int r = direction == Tate ? inner : outer;
            const int c = direction == Tate ? outer : inner;
            bool fits = true;
            for (int k = 0; k < L && fits; ++k) {
                int row = 0, col = 0;
                cellOf(r, c, k, row, col);
                const std::string& text = mojiTable[static_cast<std::size_t>(row)];
                const auto at = static_cast<std::size_t>((col - 1) * cellBytes);
                const auto w = static_cast<std::size_t>(k * cellBytes);
                // The first byte alone marks a cell as empty. A filled cell passes only when all
                // its bytes equal the word's, which lets words cross on a shared character.
                if (text[at] == EmptyCell) continue;
                fits = text[at] == word[w] && (cellBytes == 1 || text[at + 1] == word[w + 1]);
            }
            if (!fits) continue;
            // Back to byte columns: cell 3 of a 2-byte grid starts at byte column 5.
            const int s = cellBytes == 1 ? c : 2 * c - 1;
            AnswerRecord rec;
            rec.StartCol = static_cast<std::uint8_t>(s);
            rec.StartRow = static_cast<std::uint8_t>(r);
            rec.EndCol = static_cast<std::uint8_t>(direction == Tate ? s : s + (L - 1) * cellBytes);
            rec.EndRow = static_cast<std::uint8_t>(direction == Yoko ? r : r + L - 1);
            // Writing begins only after all L cells have passed, so a failed start leaves the
            // table untouched. Crossed cells are overwritten with the bytes they already hold.
            for (int k = 0; k < L; ++k) {
                int row = 0, col = 0;
                cellOf(r, c, k, row, col);
                mojiTable[static_cast<std::size_t>(row)].replace(static_cast<std::size_t>((col - 1) * cellBytes),
                                                                 static_cast<std::size_t>(cellBytes),
                                                                 word.substr(static_cast<std::size_t>(k * cellBytes),
                                                                             static_cast<std::size_t>(cellBytes)));
            }
            return rec;
        }
    }
    return std::nullopt;
}

ReferenceBackend::ReferenceBackend(int rows, int cols, int cellBytes) : rows_(rows), cols_(cols), cellBytes_(cellBytes) {
    Clear();
}

void ReferenceBackend::Clear() {
    table_.assign(static_cast<std::size_t>(rows_), SjisText(static_cast<std::size_t>(cols_ * cellBytes_), EmptyCell));
}

// Bit c stands for 0-based column c: if only the first and third cells are empty, the result is 5.
// A row may have at most 64 cells.
std::uint64_t ReferenceBackend::EmptyCells(int row) const {
    std::uint64_t empty = 0;
    for (int c = 0; c < cols_; ++c) {
        if (table_[static_cast<std::size_t>(row)][static_cast<std::size_t>(c * cellBytes_)] == EmptyCell) {
            empty |= std::uint64_t{1} << c;
        }
    }
    return empty;
}

}  // namespace nazorio::testing
