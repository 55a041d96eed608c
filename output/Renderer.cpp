#include "output/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace nazorio {
namespace {

// Fixed texts of the page, in code page 932.
const SjisText kHeading = "\x83\x70\x83\x59\x83\x82";                    // パズモ
const SjisText kProblemNo = "\x96\xe2\x91\xe8No.";                        // 問題No.
const SjisText kNameBox = "\x81\x69"                                      // （
                          "\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40"
                          "\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40"      // eleven 　
                          "\x81\x6a";                                     // ）
const SjisText kAnswerMark = "\x81\x40\x89\xf0\x93\x9a";                  // 　解答

// The line over the answer phrase's boxes, by the phrase's order.
const SjisText kPhraseRowsLine =  // のこった文字を上から順に読むと？
    "\x82\xcc\x82\xb1\x82\xc1\x82\xbd\x95\xb6\x8e\x9a\x82\xf0\x8f\xe3\x82\xa9\x82\xe7\x8f\x87\x82\xc9\x93\xc7\x82\xde\x82\xc6\x81\x48";
const SjisText kPhraseColumnsLine =  // のこった文字を右の列から順に読むと？
    "\x82\xcc\x82\xb1\x82\xc1\x82\xbd\x95\xb6\x8e\x9a\x82\xf0\x89\x45\x82\xcc\x97\xf1\x82\xa9\x82\xe7\x8f\x87\x82\xc9\x93\xc7\x82\xde\x82\xc6\x81\x48";

}  // namespace

std::vector<SjisText> SheetCaptions() {
    return {kHeading, kProblemNo, kNameBox, kAnswerMark, kPhraseRowsLine, kPhraseColumnsLine};
}

namespace {

// The page's layout in preview units (see PreviewBoxWidth): left margins, the heading
// line, the name box, the question lines, the word frame and the grid.
constexpr int kHeadingHeight = 6;
constexpr int kHeadingLeft = 14, kHeadingTop = 10;
constexpr int kProblemNoLeft = 64;
constexpr int kNameBoxHeight = 14;
constexpr int kNameBoxLeft = 140, kNameBoxTop = 18;
constexpr int kQuestionHeight = 9;
constexpr int kQuestionLeft = 14, kQuestion1Top = 38, kQuestion2Top = 49;
constexpr int kWordFrameMargin = 12;  // from either side of the page
constexpr int kWordFrameTop = 60, kWordFrameBottom = 131;
constexpr int kWordHeight = 8;
constexpr int kWordLeft = 14, kWordTop = 61, kWordLineStep = 10;
constexpr int kWordColumnGap = 8;
constexpr int kGridSideMargins = 28;  // both sides together
constexpr int kGridTop = 140;
constexpr int kGridRoomBelow = 120;   // the height the grid leaves to the rest of the page
constexpr int kGridMaxCell = 10;

// The answer phrase: a line and a row of boxes below the grid, or inside the word frame
// when the list is left off; the boxes shrink to the room left on the page.
constexpr int kPhraseLineHeight = 8;
constexpr int kPhraseGap = 6;      // below the grid, and from the line to the boxes
constexpr int kPhraseBox = 12;     // the largest box, a gap of kPhraseBoxGap included
constexpr int kPhraseSmallestBox = 4;
constexpr int kPhraseBoxGap = 2;
constexpr int kPhraseLeft = 14;
// The cells the phrase stands in, on the answer sheet: a light grey that prints as such.
constexpr Rgb kPhraseCellShade{210, 210, 210};

constexpr int kWordsPerColumn = 7;
constexpr int kOutlinePenWidth = 3;

// Layout arithmetic runs in 64 bits so that no page size can overflow it; the canvas
// takes int, so values are saturated on the way out.
int ToCanvas(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// Integer quotient truncated toward zero (C++ division already truncates).
std::int64_t Div(std::int64_t a, std::int64_t b) { return a / b; }

struct Page {
    float scale;
    std::int64_t width;
    std::int64_t height;
    std::int64_t S(double v) const { return ScaleLen(scale, v); }
};

void DrawBackground(Canvas& canvas, const Page& page) {
    canvas.SetPenColor(White);
    canvas.SetPenStyle(PenStyle::Dot);
    canvas.SetPenWidth(1);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetBrushColor(White);
    canvas.Rectangle(0, 0, ToCanvas(page.width - 1), ToCanvas(page.height - 1));
}

void DrawText(Canvas& canvas, std::int64_t x, std::int64_t y, std::string_view text) {
    canvas.Text(ToCanvas(x), ToCanvas(y), text);
}

void DrawHeadings(Canvas& canvas, const Page& page, const PageLook& look, const WorksheetSettings& settings,
                  bool answerSheet) {
    canvas.SetFontName(GothicFace);
    canvas.SetFontHeight(ToCanvas(page.S(kHeadingHeight)));
    DrawText(canvas, page.S(kHeadingLeft), page.S(kHeadingTop), kHeading);

    canvas.SetFontName(MinchoFace);
    canvas.SetFontHeight(ToCanvas(page.S(kHeadingHeight)));
    SjisText number = kProblemNo + std::to_string(look.PrintNo);
    if (answerSheet && look.MarkAnswerSheet) number += kAnswerMark;
    DrawText(canvas, page.S(kProblemNoLeft), page.S(kHeadingTop), number);

    canvas.SetFontHeight(ToCanvas(page.S(kNameBoxHeight)));
    DrawText(canvas, page.S(kNameBoxLeft), page.S(kNameBoxTop), kNameBox);

    canvas.SetFontHeight(ToCanvas(page.S(kQuestionHeight)));
    DrawText(canvas, page.S(kQuestionLeft), page.S(kQuestion1Top), settings.Qsentence1);
    DrawText(canvas, page.S(kQuestionLeft), page.S(kQuestion2Top), settings.Qsentence2);
}

void DrawWordFrame(Canvas& canvas, const Page& page) {
    canvas.SetPenColor(Black);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenWidth(1);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.Rectangle(ToCanvas(page.S(kWordFrameMargin)), ToCanvas(page.S(kWordFrameTop)),
                     ToCanvas(page.width - page.S(kWordFrameMargin)), ToCanvas(page.S(kWordFrameBottom)));
}

// Columns of seven words, each column as wide as the longest word's star string.
void DrawWordList(Canvas& canvas, const Page& page, const std::vector<SjisText>& words) {
    std::size_t longest = 0;
    for (const SjisText& word : words) longest = std::max(longest, word.size());
    const SjisText stars(longest, '*');

    canvas.SetFontHeight(ToCanvas(page.S(kWordHeight)));
    const std::int64_t starWidth = canvas.TextWidth(stars);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto column = static_cast<std::int64_t>(i / kWordsPerColumn);
        const auto line = static_cast<std::int64_t>(i % kWordsPerColumn);
        DrawText(canvas, page.S(kWordLeft) + column * (page.S(kWordColumnGap) + starWidth),
                 page.S(kWordTop) + line * page.S(kWordLineStep), words[i]);
    }
}

struct Grid {
    bool singleByte;
    std::int64_t cell;
    std::int64_t left;
    std::int64_t top;  // S(kGridTop)
    std::int64_t one;  // S(1)

    std::int64_t X(std::int64_t column) const { return left + (column - 1) * cell; }
    // The product is taken before the division so that rows do not drift.
    std::int64_t Y(std::int64_t row) const { return top + Div(18 * row * cell, 10); }
    std::int64_t Bottom(std::int64_t row) const { return Y(row) + cell - one; }
    std::int64_t CharWidth() const { return singleByte ? Div(cell, 2) : cell; }
};

// Cell size from the space the page leaves, capped at S(10); the grid is centred by
// the width of a run of spaces as long as the grid is in half cells.
Grid LayOutGrid(Canvas& canvas, const Page& page, const PageLook& look, const WorksheetSettings& settings) {
    canvas.SetFontName(look.GridFontName);
    canvas.SetFontColor(look.GridFontColor);

    const bool singleByte = IsSingleByteKind(settings.KindOfCharacter);
    const std::int64_t columns = settings.YokoMasu;
    const std::int64_t rows = settings.TateMasu;
    const std::int64_t halfCells = singleByte ? 2 * columns - 1 : 4 * columns - 2;

    const std::int64_t limitAcross = Div(page.width - page.S(kGridSideMargins), halfCells) * 2;
    const std::int64_t limitDown = Div(page.height - page.S(kGridRoomBelow), 2 * rows - 1);
    std::int64_t cell = limitDown < limitAcross ? limitDown : limitAcross;
    if (page.S(kGridMaxCell) < cell) cell = page.S(kGridMaxCell);

    canvas.SetFontHeight(ToCanvas(cell));
    const SjisText spaces(static_cast<std::size_t>(halfCells), ' ');
    const std::int64_t left = Div(page.width - canvas.TextWidth(spaces), 2);
    return Grid{singleByte, cell, left, page.S(kGridTop), page.S(1)};
}

// One text call per character, single bytes or byte pairs by the kind drawn now.
void DrawGridCharacters(Canvas& canvas, const Grid& grid, const std::vector<SjisText>& rows) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string_view row = rows[r];
        const std::int64_t y = grid.Y(static_cast<std::int64_t>(r));
        if (grid.singleByte) {
            for (std::size_t q = 0; q < row.size(); ++q)
                DrawText(canvas, grid.left + static_cast<std::int64_t>(q) * grid.cell, y, row.substr(q, 1));
        } else {
            for (std::size_t q = 0; q < row.size() / 2; ++q)
                DrawText(canvas, grid.left + 2 * static_cast<std::int64_t>(q) * grid.cell, y, row.substr(2 * q, 2));
        }
    }
}

Point At(std::int64_t x, std::int64_t y) { return Point{ToCanvas(x), ToCanvas(y)}; }

// A rectangle round a vertical or horizontal word, a hexagon round a diagonal one.
void OutlineWord(Canvas& canvas, const Grid& grid, const AnswerRecord& record) {
    // The fields are read as signed bytes, as the page has always read them; in a grid
    // of at most 50 cells each value lies in 0..99, so none changes its sign.
    const std::int64_t sc = static_cast<std::int8_t>(record.StartCol);
    const std::int64_t sr = static_cast<std::int8_t>(record.StartRow);
    const std::int64_t ec = static_cast<std::int8_t>(record.EndCol);
    const std::int64_t er = static_cast<std::int8_t>(record.EndRow);
    const std::int64_t w = grid.CharWidth();

    if (sc == ec) {
        const std::array<Point, 4> v{At(grid.X(sc), grid.Y(sr)), At(grid.X(ec), grid.Bottom(er)),
                                     At(grid.X(ec) + w, grid.Bottom(er)), At(grid.X(sc) + w, grid.Y(sr))};
        canvas.Polygon(v);
    } else if (sr == er) {
        const std::array<Point, 4> v{At(grid.X(sc), grid.Y(sr)), At(grid.X(sc), grid.Bottom(sr)),
                                     At(grid.X(ec) + w, grid.Bottom(er)), At(grid.X(ec) + w, grid.Y(er))};
        canvas.Polygon(v);
    } else {
        const std::array<Point, 6> v{At(grid.X(sc), grid.Y(sr)),     At(grid.X(sc), grid.Bottom(sr)),
                                     At(grid.X(ec), grid.Bottom(er)), At(grid.X(ec) + w, grid.Bottom(er)),
                                     At(grid.X(ec) + w, grid.Y(er)), At(grid.X(sc) + w, grid.Y(sr))};
        canvas.Polygon(v);
    }
}

void DrawOutlines(Canvas& canvas, const Grid& grid, const std::vector<AnswerRecord>& placements) {
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetPenWidth(kOutlinePenWidth);
    for (const AnswerRecord& record : placements) OutlineWord(canvas, grid, record);
}

// The cells no placement covers, as (row, byte column from 1), in the phrase's order.
std::vector<std::pair<std::int64_t, std::int64_t>> PhraseCells(const Puzzle& puzzle, const WorksheetSettings& settings) {
    const int width = CellBytes(settings.KindOfCharacter);
    const int rows = static_cast<int>(puzzle.Rows().size()), columns = settings.YokoMasu;
    std::vector<std::uint8_t> covered(static_cast<std::size_t>(rows * columns), 0);
    for (const AnswerRecord& r : puzzle.Placements()) {
        const int down = r.EndRow != r.StartRow ? 1 : 0, across = r.EndCol != r.StartCol ? 1 : 0;
        const int first = (r.StartCol - 1) / width, length = std::max(r.EndRow - r.StartRow, (r.EndCol - r.StartCol) / width) + 1;
        for (int k = 0; k < length; ++k) {
            const int row = r.StartRow + k * down, cell = first + k * across;
            if (row < rows && cell < columns) covered[static_cast<std::size_t>(row * columns + cell)] = 1;
        }
    }
    std::vector<std::pair<std::int64_t, std::int64_t>> cells;
    const auto take = [&](int row, int cell) {
        if (!covered[static_cast<std::size_t>(row * columns + cell)]) cells.push_back({row, cell * width + 1});
    };
    ForEachCellInPhraseOrder(rows, columns, puzzle.PhraseOrder(), take);
    return cells;
}

// Under the characters of the answer sheet: the phrase's cells shaded.
void ShadePhraseCells(Canvas& canvas, const Grid& grid, const Puzzle& puzzle, const WorksheetSettings& settings) {
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenWidth(1);
    canvas.SetPenColor(kPhraseCellShade);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetBrushColor(kPhraseCellShade);
    for (const auto& [row, column] : PhraseCells(puzzle, settings)) {
        canvas.Rectangle(ToCanvas(grid.X(column)), ToCanvas(grid.Y(row)), ToCanvas(grid.X(column) + grid.CharWidth()),
                         ToCanvas(grid.Bottom(row) + grid.one));
    }
    canvas.SetPenColor(Black);
    canvas.SetBrushStyle(BrushStyle::Clear);
}

// The line and one box per character of the phrase; on the answer sheet the phrase in them.
void DrawPhraseBoxes(Canvas& canvas, const Page& page, const Grid& grid, const Puzzle& puzzle,
                     const WorksheetSettings& settings, bool answers) {
    const auto width = static_cast<std::size_t>(CellBytes(settings.KindOfCharacter));
    const auto count = static_cast<std::int64_t>(puzzle.Phrase().size() / width);
    const std::int64_t rows = static_cast<std::int64_t>(puzzle.Rows().size());
    const std::int64_t top = settings.MojiVisible != 0 ? page.S(kWordFrameTop + 2)
                                                       : grid.Bottom(rows - 1) + page.S(kPhraseGap);
    canvas.SetFontName(MinchoFace);
    canvas.SetFontColor(Black);
    canvas.SetFontHeight(ToCanvas(page.S(kPhraseLineHeight)));
    DrawText(canvas, page.S(kPhraseLeft), top,
             puzzle.PhraseOrder() == PhraseOrder::Rows ? kPhraseRowsLine : kPhraseColumnsLine);

    const std::int64_t boxTop = top + page.S(kPhraseLineHeight + kPhraseGap / 2);
    const std::int64_t across = std::max<std::int64_t>(page.width - 2 * page.S(kPhraseLeft), 1);
    std::int64_t box = page.S(kPhraseBox), perRow = 1;
    for (int units = kPhraseBox; units >= kPhraseSmallestBox; --units) {
        box = std::max<std::int64_t>(page.S(units), 1);
        perRow = std::max<std::int64_t>(across / box, 1);
        if (boxTop + (count + perRow - 1) / perRow * box <= page.height - page.S(kPhraseGap)) break;
    }
    const std::int64_t gap = page.S(kPhraseBoxGap);
    canvas.SetPenColor(Black);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenWidth(1);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetFontName(GothicFace);
    canvas.SetFontHeight(ToCanvas(box - 2 * gap));
    for (std::int64_t k = 0; k < count; ++k) {
        const std::int64_t x = page.S(kPhraseLeft) + k % perRow * box, y = boxTop + k / perRow * box;
        canvas.Rectangle(ToCanvas(x), ToCanvas(y), ToCanvas(x + box - gap), ToCanvas(y + box - gap));
        if (!answers) continue;
        const std::string_view character = std::string_view(puzzle.Phrase()).substr(static_cast<std::size_t>(k) * width, width);
        DrawText(canvas, x + (box - gap - canvas.TextWidth(character)) / 2, y + gap / 2, character);
    }
}

}  // namespace

float PageScale(int pageWidth, int pageHeight, int boxWidth, int boxHeight) {
    if (pageWidth <= 0) return 1.0f;
    const double across = static_cast<double>(pageWidth) / std::max(boxWidth, 1);
    const double down = static_cast<double>(pageHeight) / std::max(boxHeight, 1);
    return static_cast<float>(down < across ? down : across);
}

std::int64_t ScaleLen(float scale, double v) {
    const long double product = static_cast<long double>(scale) * static_cast<long double>(v);
    long double whole = std::floor(product);
    const long double fraction = product - whole;
    if (fraction > 0.5L || (fraction == 0.5L && std::fmod(whole, 2.0L) != 0.0L)) whole += 1.0L;
    constexpr long double limit = 9.0e18L;
    return static_cast<std::int64_t>(std::clamp(whole, -limit, limit));
}

void MakePrint(Canvas& canvas, int pageWidth, int pageHeight, int answersFlag, const Puzzle& puzzle,
               const PageLook& look, const WorksheetSettings& settings, int boxWidth, int boxHeight) {
    if (!IsGridSide(settings.YokoMasu) || !IsGridSide(settings.TateMasu)) {
        throw std::invalid_argument("MakePrint: the grid must be 1..50 cells each way");
    }
    const Page page{PageScale(pageWidth, pageHeight, boxWidth, boxHeight), pageWidth, pageHeight};

    DrawBackground(canvas, page);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetFontColor(Black);
    DrawHeadings(canvas, page, look, settings, answersFlag == 1);
    DrawWordFrame(canvas, page);
    if (settings.MojiVisible == 0) DrawWordList(canvas, page, puzzle.Words());

    const Grid grid = LayOutGrid(canvas, page, look, settings);
    const bool phrase = !puzzle.Phrase().empty();
    if (phrase && answersFlag == 1 && puzzle.Completed()) ShadePhraseCells(canvas, grid, puzzle, settings);
    DrawGridCharacters(canvas, grid, puzzle.Rows());
    if (answersFlag == 1) DrawOutlines(canvas, grid, puzzle.Placements());
    if (phrase) DrawPhraseBoxes(canvas, page, grid, puzzle, settings, answersFlag == 1 && puzzle.Completed());
}

}  // namespace nazorio
