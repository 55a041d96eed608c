// The answer sheet after a generation warning: the partial grid is drawn, and every
// outline surrounds the cells of its own word, never stale records of earlier attempts.
#include <algorithm>
#include <map>

#include "tests/support/RecordingCanvas.h"
#include "tests/support/WindowFixture.h"

namespace nazorio::testing {
namespace {

struct Cell {
    double x, y;  // the centre
    std::string text;
};

// Ray casting; the outlines never pass through a cell's centre.
bool Inside(const std::vector<Point>& polygon, double x, double y) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const double xi = polygon[i].x, yi = polygon[i].y, xj = polygon[j].x, yj = polygon[j].y;
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

// What an outline surrounds, read top to bottom and left to right: words are never
// written backwards, so this is the order in which they are read.
std::string Surrounded(const std::vector<Point>& polygon, const std::vector<Cell>& cells) {
    std::vector<const Cell*> in;
    for (const Cell& cell : cells)
        if (Inside(polygon, cell.x, cell.y)) in.push_back(&cell);
    std::sort(in.begin(), in.end(), [](const Cell* a, const Cell* b) { return std::tie(a->y, a->x) < std::tie(b->y, b->x); });
    std::string word;
    for (const Cell* cell : in) word += cell->text;
    return word;
}

TEST_F(WindowTest, AfterAWarningEveryOutlineSurroundsItsOwnWord) {
    // Four words of distinct letters cannot all lie in 3 x 3 cells: every attempt fails,
    // each leaving records of the words it placed before failing.
    const struct {
        const char* kind;
        int item;
        QString words;
    } cases[] = {
        {"Latin", 0, QStringLiteral("ABC\nDEF\nGHI\nJKL\n")},
        {"hiragana", 2, QStringLiteral("あいう\nえおか\nきくけ\nこさし\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        form->rgKindOfCharacter->SetItemIndex(c.item);
        form->edtYokoMasu->setText(QStringLiteral("3"));
        form->edtTateMasu->setText(QStringLiteral("3"));
        form->memWordList->setPlainText(c.words);
        const auto warning = answerer->AnswerNextBox();
        form->btnPreview->click();
        ASSERT_TRUE(warning->shown);

        form->Sheet.GridFontName = "Grid Face";  // the headings keep theirs
        RecordingCanvas canvas;
        form->MakePrint(canvas, 320, 441, 1);
        std::vector<Cell> cells;
        for (const RecordedText& t : canvas.Texts()) {
            if (t.fontName != "Grid Face") continue;
            const double width = static_cast<double>(t.bytes.size()) * t.fontHeight / 2.0;
            cells.push_back({t.x + width / 2, t.y + t.fontHeight / 2.0, t.bytes});
        }
        ASSERT_EQ(cells.size(), 9u);
        const auto& outlines = canvas.Polygons();
        ASSERT_FALSE(outlines.empty()) << "the words the last attempt placed are outlined";
        ASSERT_TRUE(form->Sheet.Puzzle);
        const Puzzle& puzzle = *form->Sheet.Puzzle;
        ASSERT_LT(outlines.size(), puzzle.Words().size());
        ASSERT_EQ(outlines.size(), puzzle.Placements().size());
        for (std::size_t i = 0; i < outlines.size(); ++i)
            EXPECT_EQ(Surrounded(outlines[i].vertices, cells), puzzle.ShuffledWords()[i]) << i << "\n" << canvas.Log();
    }
}

}  // namespace
}  // namespace nazorio::testing
