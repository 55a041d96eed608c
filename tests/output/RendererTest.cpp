// Page layout checked call by call on the recording canvas (text width = bytes x height / 2).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "output/Renderer.h"
#include "tests/support/RecordingCanvas.h"

namespace nazorio {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::RecordedCall;
using testing::RecordedShape;
using testing::RecordedText;
using testing::RecordingCanvas;

// No other text on the page uses this face, which is how GridTexts tells the grid letters from the
// rest.
const std::string kGridFace = "Grid Face";

// The two sentences are short but not empty, so both are drawn and the texts keep fixed positions
// in the recorded list: 3 and 4 are the sentences, and the grid starts at 5 when no words are
// listed.
WorksheetSettings Settings(KindOfCharacter kind, int columns, int rows) {
    WorksheetSettings s;
    s.KindOfCharacter = kind;
    s.YokoMasu = columns;
    s.TateMasu = rows;
    s.Qsentence1 = "Q1";
    s.Qsentence2 = "Q2";
    return s;
}

// A sheet whose words were placed in list order; `answers` may cover fewer of them.
Worksheet Sheet(std::vector<SjisText> rows, std::vector<SjisText> words = {},
                std::vector<AnswerRecord> answers = {}) {
    Worksheet w;
    Puzzle::Parts parts;
    parts.rows = std::move(rows);
    // The assignment runs from right to left: the list is moved into shuffledWords and then copied
    // to words, so both hold the same order.
    parts.words = parts.shuffledWords = std::move(words);
    parts.placements = std::move(answers);
    w.Puzzle.emplace(std::move(parts));
    w.GridFontName = kGridFace;
    // Unlike black, so a grid letter drawn in the colour of the other texts is noticed.
    w.GridFontColor = Rgb{10, 20, 30};
    return w;
}

// `rows` rows of `width` bytes, "A" everywhere.
std::vector<SjisText> Rows(int rows, int width) { return std::vector<SjisText>(rows, SjisText(width, 'A')); }

// The defaults give an answer sheet at scale 1, where lengths in the layout can be read directly
// as pixels. The sheet must hold a puzzle, because it is dereferenced here.
RecordingCanvas Draw(const Worksheet& sheet, const WorksheetSettings& settings, int flag = 1, int width = 320,
                     int height = 441) {
    RecordingCanvas canvas;
    MakePrint(canvas, width, height, flag, *sheet.Puzzle, sheet, settings);
    return canvas;
}

std::vector<RecordedText> GridTexts(const RecordingCanvas& canvas) {
    std::vector<RecordedText> out;
    for (const RecordedText& t : canvas.Texts())
        if (t.fontName == kGridFace) out.push_back(t);
    return out;
}

// Texts drawn in the word-list font height inside the frame band.
std::vector<RecordedText> WordTexts(const RecordingCanvas& canvas) {
    // Height 8 is the list's size at scale 1 only, so this works on the default page and not on a
    // printer page. The other texts in this face differ in height: the number has 6, the sentences
    // 9 and the name box 14.
    std::vector<RecordedText> out;
    for (const RecordedText& t : canvas.Texts())
        if (t.fontName == "ＭＳ 明朝" && t.fontHeight == 8) out.push_back(t);
    return out;
}

// The canvas records a rectangle as two opposite corners, not as four vertices like a polygon.
std::vector<Point> Rect(int x1, int y1, int x2, int y2) { return {{x1, y1}, {x2, y2}}; }

TEST(PageScale, FollowsTheSmallerRatioAndIgnoresEmptyPages) {
    // A side of zero or less gives scale 1, not a zero or negative scale that would collapse or
    // mirror the page.
    EXPECT_EQ(PageScale(0, 441), 1.0f);
    EXPECT_EQ(PageScale(-20, 9000), 1.0f);
    EXPECT_EQ(PageScale(320, 441), 1.0f);
    // 4960 / 320 is 15.5 and 7016 / 441 is about 15.9; the smaller one keeps the whole layout on
    // the page.
    EXPECT_EQ(PageScale(4960, 7016), 15.5f);
    EXPECT_EQ(PageScale(640, 441), 1.0f);  // the height ratio is the smaller
    // The last two arguments replace the base size of 320 by 441, so a page equal to its base has
    // scale 1.
    EXPECT_EQ(PageScale(640, 882, 640, 882), 1.0f);
}

// At 15.5 every odd whole length lands on a half: 61 gives 945.5 and goes up to 946, while 131
// gives 2030.5 and goes down to 2030. Rounding halves upwards would give 2031 and move the frame's
// bottom edge.
TEST(ScaleLen, RoundsHalvesToEvenOnAPrinterPage) {
    const float scale = PageScale(4960, 7016);
    const std::vector<std::pair<double, std::int64_t>> cases{
        {1, 16}, {9, 140}, {10, 155}, {49, 760}, {61, 946}, {131, 2030}, {140, 2170}, {0.5, 8}};
    for (const auto& [v, expected] : cases) EXPECT_EQ(ScaleLen(scale, v), expected) << "v=" << v;
    EXPECT_EQ(ScaleLen(1.0f, 2.5), 2);
    EXPECT_EQ(ScaleLen(1.0f, 3.5), 4);
    EXPECT_EQ(ScaleLen(1.0f, -2.5), -2);
    EXPECT_EQ(ScaleLen(1.0f, 7), 7);
}

TEST(MakePrint, DrawsTheFixedPartsOfThePreviewInOrder) {
    Worksheet sheet = Sheet({"AB"});
    sheet.PrintNo = 7;
    // Flag 0 draws the question sheet, so no outlines follow the texts counted below.
    const RecordingCanvas canvas = Draw(sheet, Settings(UpperAlphabet, 2, 1), 0);

    ASSERT_GE(canvas.Rectangles().size(), 2u);
    const RecordedShape& background = canvas.Rectangles()[0];
    // The background comes first because its solid brush would cover whatever was drawn before it.
    EXPECT_EQ(background.vertices, Rect(0, 0, 319, 440));
    EXPECT_EQ(background.penColor, White);
    EXPECT_EQ(background.penStyle, PenStyle::Dot);
    EXPECT_EQ(background.brushStyle, BrushStyle::Solid);
    // The first call already sets the pen, so the page does not depend on the state the canvas
    // arrives in.
    EXPECT_EQ(canvas.Calls()[0].op, RecordedCall::Op::PenColor);

    const RecordedShape& frame = canvas.Rectangles()[1];
    // The right edge is 320 - 12, which leaves the same margin as on the left.
    EXPECT_EQ(frame.vertices, Rect(12, 60, 308, 131));
    EXPECT_EQ(frame.penColor, Black);
    EXPECT_EQ(frame.penStyle, PenStyle::Solid);
    EXPECT_EQ(frame.penWidth, 1);
    EXPECT_EQ(frame.brushStyle, BrushStyle::Clear);

    const auto& t = canvas.Texts();
    ASSERT_EQ(t.size(), 7u) << canvas.Log();  // heading, number, name box, two sentences, two grid letters
    // Expects black each time, so it suits only the first five texts; the grid letters have the
    // sheet's own colour and are checked separately.
    const auto expect = [&](std::size_t i, int x, int y, const std::string& bytes, const std::string& face, int h) {
        EXPECT_EQ(t[i].x, x) << i;
        EXPECT_EQ(t[i].y, y) << i;
        EXPECT_EQ(t[i].bytes, bytes) << i;
        EXPECT_EQ(t[i].fontName, face) << i;
        EXPECT_EQ(t[i].fontHeight, h) << i;
        EXPECT_EQ(t[i].fontColor, Black) << i;
    };
    expect(0, 14, 10, "\x83\x70\x83\x59\x83\x82", "ＭＳ ゴシック", 6);
    expect(1, 64, 10, "\x96\xe2\x91\xe8No.7", "ＭＳ 明朝", 6);
    std::string nameBox = "\x81\x69";  // full-width parentheses round eleven ideographic spaces
    for (int i = 0; i < 11; ++i) nameBox += "\x81\x40";
    expect(2, 140, 18, nameBox + "\x81\x6a", "ＭＳ 明朝", 14);
    expect(3, 14, 38, "Q1", "ＭＳ 明朝", 9);
    expect(4, 14, 49, "Q2", "ＭＳ 明朝", 9);
    EXPECT_EQ(t[5].fontColor, (Rgb{10, 20, 30}));
}

// INT_MIN has no positive counterpart in 32 bits, so a conversion that negates the number before
// taking its digits would overflow.
TEST(MakePrint, WritesTheProblemNumberInPlainDecimal) {
    for (const auto& [number, digits] : std::vector<std::pair<std::int32_t, std::string>>{
             {1, "1"}, {0, "0"}, {-3, "-3"}, {120, "120"}, {INT_MIN, "-2147483648"}}) {
        // Without rows or words the page still has its heading and number, and the number stays
        // the second text.
        Worksheet sheet = Sheet({});
        sheet.PrintNo = number;
        const RecordingCanvas canvas = Draw(sheet, Settings(UpperAlphabet, 15, 15));
        EXPECT_EQ(canvas.Texts().at(1).bytes, "\x96\xe2\x91\xe8No." + digits);
    }
}

// The page's answer sheets say 「解答」 after the number; nothing else changes, and
// without the mark an answer sheet is drawn call for call as before.
TEST(MakePrint, MarksTheAnswerSheetOnlyWhenAsked) {
    Worksheet sheet = Sheet({"AB"}, {"AB"}, {AnswerRecord{1, 0, 2, 0}});
    // The widest number possible. With the mark it has 24 bytes, 72 units at height 6, so it runs
    // from x 64 to 136 and stops short of the name box at 140.
    sheet.PrintNo = INT_MIN;
    const WorksheetSettings settings = Settings(UpperAlphabet, 2, 1);
    const RecordingCanvas plainAnswers = Draw(sheet, settings, 1);
    const RecordingCanvas plainQuestions = Draw(sheet, settings, 0);
    sheet.MarkAnswerSheet = true;
    const RecordingCanvas markedAnswers = Draw(sheet, settings, 1);
    const RecordingCanvas markedQuestions = Draw(sheet, settings, 0);

    EXPECT_EQ(markedAnswers.Texts().at(1).bytes, "\x96\xe2\x91\xe8No.-2147483648\x81\x40\x89\xf0\x93\x9a");  // 　解答
    // The longest number with the mark still ends before the name box.
    EXPECT_LT(markedAnswers.Texts()[1].x + static_cast<int>(markedAnswers.Texts()[1].bytes.size()) * 6 / 2,
              markedAnswers.Texts()[2].x);
    EXPECT_EQ(plainAnswers.Texts().at(1).bytes, "\x96\xe2\x91\xe8No.-2147483648");
    // The mark belongs to the answers alone: setting it must leave the question sheet's log
    // untouched.
    EXPECT_EQ(markedQuestions.Log(), plainQuestions.Log());
    // Call for call the same but for that one text.
    const auto lines = [](const std::string& log) {
        // Every log line must end in a newline; text after the last one would be dropped.
        std::vector<std::string> out;
        for (std::size_t start = 0, end; (end = log.find('\n', start)) != std::string::npos; start = end + 1)
            out.push_back(log.substr(start, end - start));
        return out;
    };
    const std::vector<std::string> plain = lines(plainAnswers.Log());
    const std::vector<std::string> marked = lines(markedAnswers.Log());
    // Checked with ASSERT, because the loop below indexes both lists by the length of one.
    ASSERT_EQ(marked.size(), plain.size());
    std::vector<std::string> changed;
    for (std::size_t i = 0; i < plain.size(); ++i)
        if (marked[i] != plain[i]) changed.push_back(marked[i]);
    // The log shows a text's bytes in hex, so the one changed line ends with the six bytes of the
    // mark.
    EXPECT_THAT(changed, ElementsAre(::testing::EndsWith("81 40 89 f0 93 9a>")));
}

TEST(MakePrint, ScalesEveryPositionOnAPrinterPage) {
    const RecordingCanvas canvas = Draw(Sheet(Rows(2, 15)), Settings(UpperAlphabet, 15, 15), 0, 4960, 7016);
    EXPECT_EQ(canvas.Rectangles()[0].vertices, Rect(0, 0, 4959, 7015));
    // 12 x 15.5 is 186 and 60 x 15.5 is 930. The right edge is the page width less the scaled
    // margin, not 308 scaled, which would be 4774 here as well but is tied to this page shape.
    EXPECT_EQ(canvas.Rectangles()[1].vertices, Rect(186, 930, 4960 - 186, 2030));
    const auto& t = canvas.Texts();
    EXPECT_EQ((std::vector<int>{t[0].x, t[0].y, t[0].fontHeight}), (std::vector<int>{217, 155, 93}));
    EXPECT_EQ((std::vector<int>{t[2].x, t[2].y, t[2].fontHeight}), (std::vector<int>{2170, 279, 217}));
    // 49 x 15.5 is 759.5 and 9 x 15.5 is 139.5; both halves go to the even neighbour, 760 and 140.
    EXPECT_EQ((std::vector<int>{t[4].x, t[4].y, t[4].fontHeight}), (std::vector<int>{217, 760, 140}));

    // Limits 312 across and 177 down; the cell is capped at S(10) = 155.
    const auto grid = GridTexts(canvas);
    ASSERT_EQ(grid.size(), 30u);
    EXPECT_EQ(grid[0].fontHeight, 155);
    // Fifteen Latin columns span 29 half cells, since the last one has no gap after it. 29 x 155
    // is 4495, halved to 2247, which puts the left edge at 1356; both divisions drop the
    // remainder.
    const int left = (4960 - 29 * 155 / 2) / 2;
    EXPECT_EQ(grid[0].x, left);
    EXPECT_EQ(grid[1].x, left + 155);
    EXPECT_EQ(grid[0].y, 2170);
    // The second row is 18 x 155 / 10 = 279 lower.
    EXPECT_EQ(grid[15].y, 2170 + 279);
}

// One grid size and the cell height it must get on the default page. The 1 x 1 case shows the
// upper limit of 10: a tiny grid does not get huge letters.
struct CellCase {
    KindOfCharacter kind;
    int columns;
    int rows;
    int cell;
};

TEST(MakePrint, SizesTheCellFromThePageAndTheGrid) {
    const std::vector<CellCase> cases{
        {UpperAlphabet, 15, 15, 10}, {Hiragana, 15, 15, 10}, {LowerAlphabet, 20, 20, 8}, {Katakana, 20, 20, 6},
        {UpperAlphabet, 50, 50, 3},  {KyoikuKanji, 50, 50, 2}, {UpperAlphabet, 10, 30, 5}, {UpperAlphabet, 1, 1, 10},
    };
    for (const CellCase& c : cases) {
        const int bytes = c.columns * CellBytes(c.kind);
        // Only one row is drawn, so the 10 x 30 case can reach a cell of 5 only if the size comes
        // from the settings' row count and not from the rows present.
        const RecordingCanvas canvas = Draw(Sheet(Rows(1, bytes)), Settings(c.kind, c.columns, c.rows));
        const auto grid = GridTexts(canvas);
        ASSERT_EQ(grid.size(), static_cast<std::size_t>(c.columns)) << c.columns << "x" << c.rows;
        EXPECT_EQ(grid[0].fontHeight, c.cell) << c.columns << "x" << c.rows << " kind " << c.kind;

        // Centred by the width of the space string: 2C-1 or 4C-2 half cells.
        const int halfCells = CellBytes(c.kind) == 1 ? 2 * c.columns - 1 : 4 * c.columns - 2;
        const int left = (320 - halfCells * c.cell / 2) / 2;
        EXPECT_EQ(grid[0].x, left);
        if (c.columns > 1) {
            // A character takes half of this step and the gap the other half: 5 of 10 in the Latin
            // kinds, 10 of 20 in the double-byte ones.
            EXPECT_EQ(grid[1].x - grid[0].x, CellBytes(c.kind) * c.cell);
        }
    }
}

TEST(MakePrint, PlacesRowsByTheProductBeforeTheDivision) {
    // Cell 10: 140, 158, 176, ...
    auto grid = GridTexts(Draw(Sheet(Rows(4, 1)), Settings(UpperAlphabet, 15, 15)));
    std::vector<int> ys;
    for (const auto& t : grid) ys.push_back(t.y);
    EXPECT_THAT(ys, ElementsAre(140, 158, 176, 194));

    // Cell 3: 18 x r x 3 div 10 gives 145, 150, 156, not 5 per row.
    grid = GridTexts(Draw(Sheet(Rows(4, 1)), Settings(UpperAlphabet, 50, 50)));
    ys.clear();
    for (const auto& t : grid) ys.push_back(t.y);
    // The products are 54, 108 and 162, which divided by 10 give 5, 10 and 16. The uneven last
    // step keeps the rounding error from adding up down a tall grid.
    EXPECT_THAT(ys, ElementsAre(140, 145, 150, 156));
}

TEST(MakePrint, DrawsEveryCharacterByItselfAsTheKindSaysNow) {
    // Generated single-byte, drawn as single bytes and then as byte pairs.
    const Worksheet sheet = Sheet({"ABCDE", "\x82\xa0*"});
    auto grid = GridTexts(Draw(sheet, Settings(UpperAlphabet, 15, 15)));
    std::vector<std::string> bytes;
    for (const auto& t : grid) bytes.push_back(t.bytes);
    // Read as single bytes, the two halves of a full-width character are drawn apart; the settings
    // decide this, not the contents of the row.
    EXPECT_THAT(bytes, ElementsAre("A", "B", "C", "D", "E", "\x82", "\xa0", "*"));

    grid = GridTexts(Draw(sheet, Settings(Hiragana, 15, 15)));
    bytes.clear();
    for (const auto& t : grid) bytes.push_back(t.bytes);
    EXPECT_THAT(bytes, ElementsAre("AB", "CD", "\x82\xa0"));  // an odd last byte is not drawn
    EXPECT_EQ(grid[1].x - grid[0].x, 20);
    // The dropped E does not shift what follows: the next text is the first pair of the second
    // row.
    EXPECT_EQ(grid[2].y, 158);
}

TEST(MakePrint, ListsTheWordsInColumnsOfSevenSizedByTheLongestWord) {
    // Eight words, one more than a column holds, so the last one has to open a second column.
    std::vector<SjisText> words{"A", "BB", "CCCCC", "D", "E", "F", "G", "HHH"};
    const RecordingCanvas canvas = Draw(Sheet({}, words), Settings(UpperAlphabet, 15, 15), 0);
    const auto listed = WordTexts(canvas);
    ASSERT_EQ(listed.size(), 8u);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(listed[i].bytes, words[i]);
        EXPECT_EQ(listed[i].x, 14);
        EXPECT_EQ(listed[i].y, 61 + 10 * static_cast<int>(i));
    }
    // Star width: 5 stars at height 8 = 20; the second column starts 8 + 20 further on.
    EXPECT_EQ(listed[7].bytes, "HHH");
    EXPECT_EQ(listed[7].x, 14 + 8 + 20);
    EXPECT_EQ(listed[7].y, 61);

    // The column width is measured on a run of stars as long as the longest word in bytes, five
    // for CCCCC, so it does not depend on which letters that word has.
    bool measuredStars = false;
    for (const RecordedCall& call : canvas.Calls())
        measuredStars |= call.op == RecordedCall::Op::TextWidth && call.text == "*****";
    EXPECT_TRUE(measuredStars);
}

TEST(MakePrint, HiddenListOrNoWordsLeavesTheFrameEmpty) {
    WorksheetSettings hidden = Settings(UpperAlphabet, 15, 15);
    hidden.MojiVisible = 1;
    const RecordingCanvas hiddenList = Draw(Sheet({"AB"}, {"AB"}, {{1, 0, 2, 0}}), hidden);
    EXPECT_THAT(WordTexts(hiddenList), IsEmpty());
    EXPECT_EQ(hiddenList.Rectangles()[1].vertices, Rect(12, 60, 308, 131));
    // Hiding the list leaves the answers alone: the placed word is still outlined.
    EXPECT_EQ(hiddenList.Polygons().size(), 1u);

    const Worksheet none = Sheet({"AB"});
    const RecordingCanvas empty = Draw(none, Settings(UpperAlphabet, 15, 15));
    EXPECT_THAT(WordTexts(empty), IsEmpty());
    EXPECT_THAT(empty.Polygons(), IsEmpty());
    // Just the background and the frame.
    EXPECT_EQ(empty.Rectangles().size(), 2u);
}

TEST(MakePrint, OutlinesOnlyWithTheAnswersFlagOne) {
    // The second record starts and ends in the same cell, so a one-letter word counts as an
    // outline too.
    const Worksheet sheet = Sheet(Rows(3, 15), {"ABC", "D"}, {{3, 2, 5, 2}, {1, 0, 1, 0}});
    // The flag is compared with 1 exactly; other non-zero values do not turn the answers on.
    for (int flag : {0, 2, -1}) {
        EXPECT_THAT(Draw(sheet, Settings(UpperAlphabet, 15, 15), flag).Polygons(), IsEmpty()) << flag;
    }

    const RecordingCanvas canvas = Draw(sheet, Settings(UpperAlphabet, 15, 15), 1);
    ASSERT_EQ(canvas.Polygons().size(), 2u);
    for (const RecordedShape& p : canvas.Polygons()) {
        EXPECT_EQ(p.penWidth, 3);
        EXPECT_EQ(p.penColor, Black);
        EXPECT_EQ(p.penStyle, PenStyle::Solid);
        EXPECT_EQ(p.brushStyle, BrushStyle::Clear);
    }
    // Outlines come last, so they lie over the letters and nothing drawn later can cover them.
    EXPECT_EQ(canvas.Calls().back().op, RecordedCall::Op::Polygon);
}

// The points are relative because the left edge depends on the kind: at cell 10 it is 87 for the
// Latin kinds and 15 for the double-byte ones.
struct OutlineCase {
    const char* name;
    KindOfCharacter kind;
    // First column, first row, last column, last row. Columns count bytes from 1 and rows count
    // from 0, so a double-byte word in columns 1 to 5 has three characters, beginning at bytes 1,
    // 3 and 5.
    AnswerRecord record;
    std::vector<Point> relativeToLeft;  // x given relative to the grid's left edge
};

// For the across case {3, 2, 5, 2}, the left side is (3 - 1) x 10 = 20, the top is 140 + 2 x 18 =
// 176 and the bottom is 176 + 10 - 1 = 185. The right side is (5 - 1) x 10 plus the character
// width of 5, so 45. A diagonal gets six points, joining the corners of its first and last cells
// into one slanted band.
TEST(MakePrint, OutlinesEachWordByItsDirection) {
    // 15 x 15 preview: cell 10, S(1) = 1; single-byte w = 5, double-byte w = 10.
    const std::vector<OutlineCase> cases{
        {"across", UpperAlphabet, {3, 2, 5, 2}, {{20, 176}, {20, 185}, {45, 185}, {45, 176}}},
        {"down", UpperAlphabet, {2, 1, 2, 3}, {{10, 158}, {10, 203}, {15, 203}, {15, 158}}},
        {"one character", UpperAlphabet, {4, 1, 4, 1}, {{30, 158}, {30, 167}, {35, 167}, {35, 158}}},
        {"diagonal", UpperAlphabet, {2, 0, 4, 2},
         {{10, 140}, {10, 149}, {30, 185}, {35, 185}, {35, 176}, {15, 140}}},
        {"diagonal, double-byte", Hiragana, {1, 0, 5, 2},
         {{0, 140}, {0, 149}, {40, 185}, {50, 185}, {50, 176}, {10, 140}}},
        {"across, double-byte", Katakana, {3, 1, 7, 1}, {{20, 158}, {20, 167}, {70, 167}, {70, 158}}},
        // Each field is a signed byte: 200 is -56, a column far left of the grid.
        {"signed fields", UpperAlphabet, {200, 0, 200, 0}, {{-570, 140}, {-570, 149}, {-565, 149}, {-565, 140}}},
    };
    for (const OutlineCase& c : cases) {
        const RecordingCanvas canvas =
            Draw(Sheet(Rows(3, 15 * CellBytes(c.kind)), {"W"}, {c.record}), Settings(c.kind, 15, 15));
        // Taken from the first letter as drawn, so this test checks the outline against the
        // letters and leaves the centring to the tests above.
        const int left = GridTexts(canvas).at(0).x;
        ASSERT_EQ(canvas.Polygons().size(), 1u) << c.name;
        std::vector<Point> expected;
        for (Point p : c.relativeToLeft) expected.push_back({left + p.x, p.y});
        EXPECT_EQ(canvas.Polygons()[0].vertices, expected) << c.name;
    }
}

TEST(MakePrint, AStoppedPuzzleListsEveryWordAndOutlinesOnlyThePlacedOnes) {
    // Three words and one record, as when the generator gave up after placing the first.
    const Worksheet sheet = Sheet(Rows(1, 5), {"AB", "CD", "EF"}, {{1, 0, 2, 0}});
    const RecordingCanvas canvas = Draw(sheet, Settings(UpperAlphabet, 5, 1));
    EXPECT_EQ(WordTexts(canvas).size(), 3u);
    EXPECT_EQ(canvas.Polygons().size(), 1u);
}

TEST(MakePrint, SurvivesPageSizesAtTheEndsOfTheRange) {
    // The word sits in the last row, where the outline's vertical position is largest and would
    // overflow first.
    const Worksheet sheet = Sheet(Rows(50, 50), {"A"}, {{1, 49, 1, 49}});
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{INT_MAX, INT_MAX}, {INT_MAX, -5}, {1, 1}, {0, 0}}) {
        const RecordingCanvas canvas = Draw(sheet, Settings(UpperAlphabet, 50, 50), 1, w, h);
        // Even on a page of one unit, where the letters shrink to almost nothing, none is skipped.
        EXPECT_EQ(GridTexts(canvas).size(), 2500u) << w << "x" << h;
        EXPECT_EQ(canvas.Polygons().size(), 1u);
    }
}

TEST(MakePrint, MeasuresTheWidestGridOnTheLargestPageWithoutOverflow) {
    // Found by fuzzing: the recording canvas's width rule overflowed for a cell this big.
    const Worksheet sheet = Sheet(Rows(50, 100), {"AB"}, {{1, 0, 1, 0}});
    const RecordingCanvas canvas = Draw(sheet, Settings(KyoikuKanji, 50, 50), 1, INT_MAX, INT_MAX);
    const auto grid = GridTexts(canvas);
    ASSERT_EQ(grid.size(), 2500u);
    // Centred by the width of 198 half cells, computed whole although the product exceeds int.
    const long long cell = grid[0].fontHeight;
    EXPECT_EQ(grid[0].x, (INT_MAX - 198 * cell / 2) / 2) << "cell " << cell;
}

TEST(MakePrint, RefusesGridSidesOutsideOneToFiftyBeforeDrawingAnything) {
    const Worksheet sheet = Sheet(Rows(1, 4));
    // Each side is tried just outside the range, at 0 and 51, with the other one valid, so both
    // checks have to exist.
    const std::pair<int, int> outside[] = {{0, 15}, {15, 0}, {-3, 15}, {51, 15}, {15, 51}, {INT_MIN, INT_MAX}};
    for (const auto& [columns, rows] : outside) {
        RecordingCanvas canvas;
        EXPECT_THROW(MakePrint(canvas, 320, 441, 1, *sheet.Puzzle, sheet, Settings(UpperAlphabet, columns, rows)),
                     std::invalid_argument)
            << columns << " x " << rows;
        // Not even a pen setting may be recorded, so the check has to come before the background
        // and a refused page leaves the canvas as it was.
        EXPECT_THAT(canvas.Calls(), IsEmpty()) << columns << " x " << rows;
    }
    for (const auto& [columns, rows] : std::vector<std::pair<int, int>>{{1, 50}, {50, 1}}) {
        // Both ends of the range are allowed. All four letters appear even with one column set,
        // because the row's own length decides how many are drawn.
        EXPECT_EQ(GridTexts(Draw(sheet, Settings(UpperAlphabet, columns, rows))).size(), 4u) << columns << " x " << rows;
    }
}

// CAT across the top row of a 3 x 2 grid; the phrase XYZ in the row below.
Puzzle PhrasePuzzle(PhraseOrder order, bool completed = true) {
    // The word takes the whole first row and the phrase the whole second, so grid letters 3 to 5
    // are the phrase's cells.
    Puzzle::Parts parts;
    parts.rows = {"CAT", "XYZ"};
    parts.words = parts.shuffledWords = {"CAT"};
    parts.placements = {AnswerRecord{1, 0, 3, 0}};
    parts.attempts = 1;
    // The warning is what makes this a puzzle that stopped.
    if (!completed) parts.warning = GenerationWarning{WarningKind::AttemptLimit, {}};
    parts.phrase = "XYZ";
    parts.phraseOrder = order;
    return Puzzle(std::move(parts));
}

// The texts drawn after the phrase's line, and that line.
std::vector<RecordedText> AfterLine(const RecordingCanvas& canvas, const std::string& line) {
    const auto& texts = canvas.Texts();
    const auto at = std::find_if(texts.begin(), texts.end(), [&](const RecordedText& t) { return t.bytes == line; });
    // Reports a missing line as a failure of its own; otherwise the empty result below would
    // satisfy the callers that expect no texts after it.
    EXPECT_NE(at, texts.end()) << "no phrase line";
    return at == texts.end() ? std::vector<RecordedText>{} : std::vector<RecordedText>(at + 1, texts.end());
}

// AfterLine looks for a text equal to the whole string, so these bytes must match the drawn line
// exactly, in the code page the canvas receives.
const std::string kRowsLine = "\x82\xcc\x82\xb1\x82\xc1\x82\xbd\x95\xb6\x8e\x9a\x82\xf0\x8f\xe3\x82\xa9\x82\xe7\x8f\x87\x82\xc9\x93\xc7\x82\xde\x82\xc6\x81\x48";
const std::string kColumnsLine = "\x82\xcc\x82\xb1\x82\xc1\x82\xbd\x95\xb6\x8e\x9a\x82\xf0\x89\x45\x82\xcc\x97\xf1\x82\xa9\x82\xe7\x8f\x87\x82\xc9\x93\xc7\x82\xde\x82\xc6\x81\x48";

TEST(MakePrint, QuestionSheetHasOneEmptyBoxPerPhraseCharacterBelowTheGrid) {
    const WorksheetSettings settings = Settings(UpperAlphabet, 3, 2);
    PageLook look;
    RecordingCanvas canvas;
    MakePrint(canvas, 320, 441, 0, PhrasePuzzle(PhraseOrder::Rows), look, settings);
    EXPECT_THAT(AfterLine(canvas, kRowsLine), IsEmpty()) << "no character in the boxes";
    std::vector<RecordedShape> boxes;
    for (const RecordedShape& r : canvas.Rectangles()) {
        // The clear brush leaves out the background, and the height leaves out the word frame,
        // which starts at 60.
        if (r.brushStyle == BrushStyle::Clear && r.vertices[0].y > 140) boxes.push_back(r);  // below the grid's top
    }
    ASSERT_EQ(boxes.size(), 3u);
    // Cells of 10, rows 18 apart: the grid ends at 140 + 18 + 10 - 1; the line 6 below, the boxes 11 below it.
    EXPECT_EQ(boxes[0].vertices, (std::vector<Point>{{14, 184}, {24, 194}}));
    // Boxes are as wide as a cell, 10, with a gap of 2, so they start at 14, 26 and 38.
    EXPECT_EQ(boxes[2].vertices, (std::vector<Point>{{38, 184}, {48, 194}}));
    for (const RecordedShape& r : canvas.Rectangles()) EXPECT_NE(r.penColor, (Rgb{210, 210, 210})) << "no shading";
}

TEST(MakePrint, AnswerSheetShadesThePhraseCellsAndWritesThePhraseInTheBoxes) {
    WorksheetSettings settings = Settings(UpperAlphabet, 3, 2);
    PageLook look;
    // Needed for GridTexts below, which picks the grid letters by this face.
    look.GridFontName = kGridFace;
    RecordingCanvas canvas;
    MakePrint(canvas, 320, 441, 1, PhrasePuzzle(PhraseOrder::Columns), look, settings);
    std::vector<std::string> inBoxes;
    for (const RecordedText& t : AfterLine(canvas, kColumnsLine)) inBoxes.push_back(t.bytes);
    // The phrase is written in its own order; the order of the columns affects the shading and the
    // printed line, not the boxes.
    EXPECT_THAT(inBoxes, ElementsAre("X", "Y", "Z"));
    std::vector<std::vector<Point>> shaded;
    for (const RecordedShape& r : canvas.Rectangles()) {
        if (r.penColor == Rgb{210, 210, 210}) shaded.push_back(r.vertices);
    }
    // Columns order: the rightmost first; a cell of the Latin kinds is half a cell wide.
    ASSERT_EQ(shaded.size(), 3u);
    const std::vector<RecordedText> gridText = GridTexts(canvas);
    ASSERT_EQ(gridText.size(), 6u);
    // Letters 0 to 2 are CAT, so letter 3 is the first one of the second row; shading starts at
    // the same height as the letter.
    EXPECT_EQ(shaded[0][0].y, gridText[3].y) << "in the second row";
    EXPECT_GT(shaded[0][0].x, shaded[2][0].x);

    // A puzzle that stopped: its boxes stay empty and nothing is shaded.
    RecordingCanvas stopped;
    // Turning the list off frees the word frame, and the phrase line moves there from below the
    // grid.
    settings.MojiVisible = 1;
    MakePrint(stopped, 320, 441, 1, PhrasePuzzle(PhraseOrder::Rows, false), look, settings);
    const auto after = AfterLine(stopped, kRowsLine);
    EXPECT_THAT(after, IsEmpty());
    for (const RecordedText& t : stopped.Texts()) {
        if (t.bytes == kRowsLine) {
            // Two units under the frame's top edge at 60.
            EXPECT_EQ(t.y, 62) << "in the word frame when the list is off";
        }
    }
}

}  // namespace
}  // namespace nazorio
