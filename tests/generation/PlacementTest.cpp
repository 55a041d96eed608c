/*
 * Tests how a single word is put into a grid: which places are tried in which order, when a word
 * may share cells, and what a failed call leaves behind. Most tests go through PutOnce, which
 * builds a grid from text, scripts the one draw that selects the scan order, calls the single-byte
 * or double-byte member and reads the grid back as text. The scan order tests block candidates one
 * after another, so that the record returned shows which comes next. Records count rows from 0 and
 * columns from 1, and the columns are bytes, so a double-byte cell c starts at column 2c - 1.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "generation/Placement.h"
#include "tests/support/GridText.h"
#include "tests/support/PlacementFixture.h"
#include "tests/support/ScriptedRandom.h"

namespace nazorio {
namespace {

using testing::GridFromText;
using testing::GridToText;
using testing::IsEmptyCell;
using testing::LoadGrid;
using testing::Put2ByteMojiWord;
using testing::PutAlphabetWord;
using testing::ScriptedRandom;
using testing::Sjis;

// The record is empty when no place was found; the grid is the state after the call either way.
struct Outcome {
    std::optional<AnswerRecord> record;
    std::vector<std::string> grid;
};

// One call of the member for `cellBytes` on a grid given in text form, with the scan order scripted.
Outcome PutOnce(int cellBytes, const std::vector<std::string>& rows, const std::string& word, int length,
                HideDirection direction, int order) {
    const auto moji = GridFromText(rows, cellBytes);
    // The grid is sized in cells, so the byte length of a row is divided by the cell width. At
    // least one row is needed, since moji[0] is read.
    PlacementGrid grid(static_cast<int>(rows.size()), static_cast<int>(moji[0].size()) / cellBytes, cellBytes);
    LoadGrid(grid, moji);
    // The script holds one draw, out of 4, answered with `order`. This puts the choice of scan
    // order in the hands of the test.
    ScriptedRandom random({{4, order}});
    Outcome out;
    const auto put = cellBytes == 1 ? PutAlphabetWord : Put2ByteMojiWord;
    out.record = put(grid, Sjis(word), length, direction, random);
    std::vector<SjisText> written;
    grid.WriteRows(written);
    out.grid = GridToText(written, cellBytes);
    // Nothing may be left of the script: the call has to make its draw even when no place is
    // found.
    EXPECT_EQ(random.Left(), 0u) << "one draw per call";
    return out;
}

// Writes the text form GridFromText reads, cells separated by spaces: three columns give "* * *".
std::vector<std::string> EmptyRows(int R, int C) {
    std::string row;
    for (int c = 0; c < C; ++c) row += c == 0 ? "*" : " *";
    return std::vector<std::string>(static_cast<std::size_t>(R), row);
}

// Arguments go start column, start row, end column, end row. The casts are needed because braces
// refuse to narrow an int to std::uint8_t.
AnswerRecord Rec(int sc, int sr, int ec, int er) {
    return {static_cast<std::uint8_t>(sc), static_cast<std::uint8_t>(sr), static_cast<std::uint8_t>(ec),
            static_cast<std::uint8_t>(er)};
}

// The visit order of each scan order, written out from the table of orders for
// small grids whose middles (Mv, Mh, Md) are not at an edge. "r,c" with c a cell column.
struct OrderCase {
    HideDirection direction;
    int order;
    // The values are bits that match the cell width, so `members & cellBytes` tells whether a case
    // applies.
    int members;  // 1: PutAlphabetWord only, 2: Put2ByteMojiWord only, 3: both
    // Rows, columns and word length, all in cells whatever the byte width.
    int R, C, L;
    const char* visits;
};

// In the 3 x 5 grid the members begin Tate orders 0, 2 and 3 at different columns, 2 for single
// bytes and 3 for double bytes, so these orders have a line for each. Order 1 begins at the last
// column for both, and in the 4 x 4 grid order 0 begins at column 2 for both, so one line serves.
const OrderCase kOrders[] = {
    {Tate, 0, 1, 3, 5, 2, "0,2 1,2 0,3 1,3 0,4 1,4 0,5 1,5 0,1 1,1"},
    {Tate, 0, 2, 3, 5, 2, "0,3 1,3 0,4 1,4 0,5 1,5 0,1 1,1 0,2 1,2"},
    {Tate, 1, 3, 3, 5, 2, "0,5 1,5 0,4 1,4 0,3 1,3 0,2 1,2 0,1 1,1"},
    {Tate, 2, 1, 3, 5, 2, "1,2 0,2 1,3 0,3 1,4 0,4 1,5 0,5 1,1 0,1"},
    {Tate, 2, 2, 3, 5, 2, "1,3 0,3 1,4 0,4 1,5 0,5 1,1 0,1 1,2 0,2"},
    {Tate, 3, 1, 3, 5, 2, "1,2 0,2 1,1 0,1 1,5 0,5 1,4 0,4 1,3 0,3"},
    {Tate, 3, 2, 3, 5, 2, "1,3 0,3 1,2 0,2 1,1 0,1 1,5 0,5 1,4 0,4"},
    {Tate, 0, 3, 4, 4, 2, "0,2 1,2 2,2 0,3 1,3 2,3 0,4 1,4 2,4 0,1 1,1 2,1"},
    {Naname, 0, 3, 5, 3, 2, "0,1 0,2 1,1 1,2 2,1 2,2 3,1 3,2"},
    {Naname, 1, 3, 5, 3, 2, "1,1 1,2 0,1 0,2 3,1 3,2 2,1 2,2"},
    {Naname, 2, 3, 5, 3, 2, "1,2 1,1 2,2 2,1 3,2 3,1 0,2 0,1"},
    {Naname, 3, 3, 5, 3, 2, "3,2 3,1 2,2 2,1 1,2 1,1 0,2 0,1"},
    {Yoko, 0, 3, 5, 3, 2, "2,1 2,2 3,1 3,2 4,1 4,2 0,1 0,2 1,1 1,2"},
    {Yoko, 1, 3, 5, 3, 2, "2,1 2,2 1,1 1,2 0,1 0,2 4,1 4,2 3,1 3,2"},
    {Yoko, 2, 3, 5, 3, 2, "0,2 0,1 1,2 1,1 2,2 2,1 3,2 3,1 4,2 4,1"},
    {Yoko, 3, 3, 5, 3, 2, "2,2 2,1 1,2 1,1 0,2 0,1 4,2 4,1 3,2 3,1"},
};

// Extraction skips the spaces between pairs, and `comma` swallows the separator; the loop ends
// when the text runs out. "0,2 1,2" gives (0,2) and (1,2).
std::vector<std::pair<int, int>> ParseVisits(const char* text) {
    std::vector<std::pair<int, int>> out;
    std::istringstream in(text);
    int r = 0, c = 0;
    char comma = 0;
    while (in >> r >> comma >> c) out.emplace_back(r, c);
    return out;
}

// A candidate's cells, as (row, 1-based cell column).
std::vector<std::pair<int, int>> CellsOf(HideDirection d, std::pair<int, int> start, int L) {
    std::vector<std::pair<int, int>> cells;
    for (int k = 0; k < L; ++k) {
        // Yoko keeps the row and Tate keeps the column, while Naname moves both: Naname from (1,2)
        // with length 2 covers (1,2) and (2,3).
        cells.emplace_back(start.first + (d == Yoko ? 0 : k), start.second + (d == Tate ? 0 : k));
    }
    return cells;
}

// For every position i of the listed order, the candidates listed before it are blocked
// (one cell each that candidate i does not use holds another character) and the call
// must take candidate i; with all of them blocked the call must fail.
TEST(PlacementSearch, VisitsTheCandidatesOfEveryScanOrderInTheListedOrder) {
    for (const auto& oc : kOrders) {
        for (int cellBytes = 1; cellBytes <= 2; ++cellBytes) {
            if ((oc.members & cellBytes) == 0) continue;
            SCOPED_TRACE(::testing::Message() << "direction " << oc.direction << " order " << oc.order << " cellBytes "
                                              << cellBytes);
            const auto visits = ParseVisits(oc.visits);
            // A word can't start where it would run over the edge. Naname with 5 rows, 3 columns
            // and length 2 has 4 x 2 = 8 starts; Tate may use all columns and Yoko all rows.
            const int rowsOfStarts = oc.direction == Yoko ? oc.R : oc.R - oc.L + 1;
            const int colsOfStarts = oc.direction == Tate ? oc.C : oc.C - oc.L + 1;
            // The right count here and no repeats in the next check show that the listed order
            // leaves no start out.
            ASSERT_EQ(visits.size(), static_cast<std::size_t>(rowsOfStarts * colsOfStarts));
            ASSERT_EQ(std::set(visits.begin(), visits.end()).size(), visits.size());
            const std::string blocker = cellBytes == 1 ? "X" : "ん";
            const std::string word = cellBytes == 1 ? "AA" : "ああ";
            // Runs one step past the last candidate, for the case in which all of them are
            // blocked.
            for (std::size_t i = 0; i <= visits.size(); ++i) {
                auto rows = EmptyRows(oc.R, oc.C);
                auto grid = GridFromText(rows, cellBytes);
                // The cells of the candidate that has to win. In the last step there is none, so
                // the list is empty and no cell is spared.
                const std::vector<std::pair<int, int>> mine =
                    i < visits.size() ? CellsOf(oc.direction, visits[i], oc.L) : std::vector<std::pair<int, int>>{};
                for (std::size_t j = 0; j < i; ++j) {
                    for (const auto& cell : CellsOf(oc.direction, visits[j], oc.L)) {
                        // A blocker on a shared cell would stop candidate i too. Another start
                        // with the same direction and length always has a cell of its own. In the
                        // first case with i = 1, candidate 0 covers (0,2) and (1,2), candidate 1
                        // covers (1,2) and (2,2), so the blocker goes to (0,2).
                        if (std::find(mine.begin(), mine.end(), cell) != mine.end()) continue;
                        grid[static_cast<std::size_t>(cell.first)].replace(static_cast<std::size_t>((cell.second - 1) * cellBytes),
                                                                           static_cast<std::size_t>(cellBytes), Sjis(blocker));
                        // One foreign character is enough to make a candidate fail.
                        break;
                    }
                }
                const auto text = GridToText(grid, cellBytes);
                const Outcome out = PutOnce(cellBytes, text, word, oc.L, oc.direction, oc.order);
                if (i == visits.size()) {
                    EXPECT_EQ(out.record, std::nullopt);
                    // A call that finds no place must hand back the grid just as it was.
                    EXPECT_EQ(out.grid, text);
                    continue;
                }
                ASSERT_TRUE(out.record) << "candidate " << i;
                EXPECT_EQ(out.record->StartRow, visits[i].first) << "candidate " << i;
                // visits holds cell columns and the record byte columns: cell 2 is column 2 for
                // single bytes and column 3 for double bytes.
                EXPECT_EQ(out.record->StartCol, cellBytes == 1 ? visits[i].second : 2 * visits[i].second - 1)
                    << "candidate " << i;
            }
        }
    }
}

struct ExampleCase {
    const char* name;
    int cellBytes;
    int R, C;
    std::string word;
    int L;
    HideDirection direction;
    int order;
    AnswerRecord record;
};

// In an empty grid the first candidate tried always fits, so the record shows where the order
// begins. For Naname order 3 in 6 x 8 with length 3 the last start is row 3, cell 6. That gives
// byte column 11, and the word ends at row 5, cell 8, byte column 15.
TEST(PlacementSearch, EmptyGridTakesTheFirstCandidateOfTheOrder) {
    const ExampleCase cases[] = {
        {"tate order 0, single", 1, 5, 7, "ABC", 3, Tate, 0, Rec(3, 0, 3, 2)},
        {"tate order 0, double", 2, 5, 7, "あいう", 3, Tate, 0, Rec(7, 0, 7, 2)},
        {"yoko order 0, single", 1, 10, 7, "ABC", 3, Yoko, 0, Rec(1, 4, 3, 4)},
        {"yoko order 0, double", 2, 10, 7, "あいう", 3, Yoko, 0, Rec(1, 4, 5, 4)},
        {"naname order 1 starts at Md", 1, 10, 7, "ABCD", 4, Naname, 1, Rec(1, 3, 4, 6)},
        {"tate order 1: last column", 1, 6, 6, "ABC", 3, Tate, 1, Rec(6, 0, 6, 2)},
        {"naname order 3: ends bottom right", 2, 6, 8, "あいう", 3, Naname, 3, Rec(11, 3, 15, 5)},
        {"yoko order 2: right end of row 0", 1, 6, 8, "ABC", 3, Yoko, 2, Rec(6, 0, 8, 0)},
        {"tate word as long as the grid is high", 1, 3, 4, "ABC", 3, Tate, 2, Rec(2, 0, 2, 2)},
        {"naname L = R = C: main diagonal", 2, 4, 4, "あいうえ", 4, Naname, 2, Rec(1, 0, 7, 3)},
        {"one cell in a 1 x 1 grid, single", 1, 1, 1, "A", 1, Yoko, 3, Rec(1, 0, 1, 0)},
        {"one cell in a 1 x 1 grid, double", 2, 1, 1, "あ", 1, Naname, 1, Rec(1, 0, 1, 0)},
        {"tate with C = 1 whatever the order", 1, 4, 1, "AB", 2, Tate, 3, Rec(1, 2, 1, 3)},
        {"50 x 50 double: EndCol 99 at most", 2, 50, 50, "あい", 2, Yoko, 2, Rec(97, 0, 99, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome out = PutOnce(c.cellBytes, EmptyRows(c.R, c.C), c.word, c.L, c.direction, c.order);
        EXPECT_EQ(out.record, c.record);
    }
}

TEST(PlacementSearch, WorkedExampleWithOneLetterInTheWay) {
    const std::vector<std::string> blocked = {"* * * * *", "* * * * *", "* * X * *", "* * * * *", "* * * * *"};
    Outcome out = PutOnce(1, blocked, "CAT", 3, Yoko, 0);
    // The scan begins in row 2, but the starts at columns 1, 2 and 3 would all cover the X in
    // column 3 with a letter of CAT. So row 3 is next, and its first start is free.
    EXPECT_EQ(out.record, Rec(1, 3, 3, 3));
    EXPECT_EQ(out.grid, (std::vector<std::string>{"* * * * *", "* * * * *", "* * X * *", "C A T * *", "* * * * *"}));

    const std::vector<std::string> shared = {"* * * * *", "* * * * *", "* * T * *", "* * * * *", "* * * * *"};
    out = PutOnce(1, shared, "CAT", 3, Yoko, 0);
    // With a T in the same cell the very first start works, because the last letter of CAT agrees
    // with it.
    EXPECT_EQ(out.record, Rec(1, 2, 3, 2));
    EXPECT_EQ(out.grid[2], "C A T * *");
}

TEST(PlacementSearch, DoubleByteCellsCompareBothBytes) {
    // い (82 A2) and あ (82 A0) share their first byte: the only free column is the last.
    const std::vector<std::string> rows = {"い い *", "* * *"};
    // Comparing first bytes alone would take い for あ and put the word in a column that is already
    // occupied.
    const Outcome out = PutOnce(2, rows, "あか", 2, Tate, 0);
    EXPECT_EQ(out.record, Rec(5, 0, 5, 1));
    EXPECT_EQ(out.grid, (std::vector<std::string>{"い い あ", "* * か"}));

    // Two rows and one column leave a single start, and its first cell holds い, so the call must
    // fail.
    const Outcome none = PutOnce(2, {"い", "*"}, "あか", 2, Tate, 1);
    EXPECT_EQ(none.record, std::nullopt);
}

TEST(PlacementSearch, WordsCrossWhereTheirCharactersAgreeAndMayLieOverTheSameWord) {
    Outcome out = PutOnce(1, {"* * *", "D O G", "* * *"}, "COW", 3, Tate, 0);  // Mv = 1: column 1 fails, column 2 crosses at O
    EXPECT_EQ(out.record, Rec(2, 0, 2, 2));
    EXPECT_EQ(out.grid, (std::vector<std::string>{"* C *", "D O G", "* W *"}));

    out = PutOnce(2, {"* * *", "い ぬ *", "* * *"}, "いぬ", 2, Yoko, 0);  // Mh = 1: lies exactly over the same word
    EXPECT_EQ(out.record, Rec(1, 1, 3, 1));
    // Laying the word over itself writes the same characters again, so the row does not change.
    EXPECT_EQ(out.grid[1], "い ぬ *");
}

TEST(PlacementSearch, FailingCallChangesNothingAndStillDrawsOnce) {
    const std::vector<std::string> rows = {"A B", "C D"};
    PlacementGrid grid(2, 2, 1);
    LoadGrid(grid, GridFromText(rows, 1));
    // The grid is full and holds neither X nor Y, so XY fails in each direction. The draw is still
    // used up, which keeps the number of draws independent of success.
    for (const HideDirection d : {Tate, Naname, Yoko}) {
        ScriptedRandom random({{4, 2}});
        EXPECT_EQ(PutAlphabetWord(grid, "XY", 2, d, random), std::nullopt);
        EXPECT_EQ(random.Left(), 0u);
    }
    std::vector<SjisText> after;
    grid.WriteRows(after);
    EXPECT_EQ(GridToText(after, 1), rows);

    // Calls outside their conditions are refused the same way, after their one draw.
    ScriptedRandom random({{4, 0}, {4, 0}, {4, 0}, {4, 0}});
    EXPECT_EQ(PutAlphabetWord(grid, "ABC", 3, Yoko, random), std::nullopt);  // longer than the row
    EXPECT_EQ(PutAlphabetWord(grid, "AB", 3, Tate, random), std::nullopt);   // fewer bytes than cells
    EXPECT_EQ(Put2ByteMojiWord(grid, "A", 1, Yoko, random), std::nullopt);   // the other member's grid
    EXPECT_EQ(PutAlphabetWord(grid, "", 0, Yoko, random), std::nullopt);     // no cells
    EXPECT_EQ(random.Left(), 0u);
    grid.WriteRows(after);
    EXPECT_EQ(GridToText(after, 1), rows);
}

// Whether a cell is taken is kept apart from the character in it. A "*" written by a word looks
// like an empty cell in the output but must not be overwritten by another letter.
TEST(PlacementSearch, StarInsideAWordIsACharacterNotAnEmptyCell) {
    PlacementGrid grid(1, 3, 1);
    // Four draws for the four calls that follow, the failing one included. Clear draws nothing.
    ScriptedRandom random({{4, 0}, {4, 0}, {4, 0}, {4, 0}});
    ASSERT_TRUE(PutAlphabetWord(grid, "A*B", 3, Yoko, random));
    EXPECT_FALSE(IsEmptyCell(grid, 0, 2));
    // The three cells now hold A, * and B, and none of them agrees with Z.
    EXPECT_EQ(PutAlphabetWord(grid, "Z", 1, Yoko, random), std::nullopt);  // the "*" cell is taken
    EXPECT_EQ(PutAlphabetWord(grid, "*", 1, Tate, random), Rec(2, 0, 2, 0));  // but a "*" may share it
    // Clear must also reset the mark that a cell is taken, not just its character. Otherwise the Z
    // refused above would be refused again.
    grid.Clear();
    EXPECT_TRUE(IsEmptyCell(grid, 0, 2));
    EXPECT_TRUE(PutAlphabetWord(grid, "Z", 1, Yoko, random));
}

}  // namespace
}  // namespace nazorio
