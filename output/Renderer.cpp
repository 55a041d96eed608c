#include "Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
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
const std::string kGothic = "ＭＳ ゴシック";
const std::string kMincho = "ＭＳ 明朝";

constexpr int kWordsPerColumn = 7;
constexpr int kOutlinePenWidth = 3;
constexpr std::int64_t kMaxCells = 50;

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

void DrawHeadings(Canvas& canvas, const Page& page, const Worksheet& sheet, const WorksheetSettings& settings) {
    canvas.SetFontName(kGothic);
    canvas.SetFontHeight(ToCanvas(page.S(6)));
    DrawText(canvas, page.S(14), page.S(10), kHeading);

    canvas.SetFontName(kMincho);
    canvas.SetFontHeight(ToCanvas(page.S(6)));
    DrawText(canvas, page.S(64), page.S(10), kProblemNo + std::to_string(sheet.PrintNo));

    canvas.SetFontHeight(ToCanvas(page.S(14)));
    DrawText(canvas, page.S(140), page.S(18), kNameBox);

    canvas.SetFontHeight(ToCanvas(page.S(9)));
    DrawText(canvas, page.S(14), page.S(38), settings.Qsentence1);
    DrawText(canvas, page.S(14), page.S(49), settings.Qsentence2);
}

// The words the page may read: the first WordCount entries that exist.
std::size_t ListedWordCount(const Worksheet& sheet) {
    return std::min(static_cast<std::size_t>(std::max(sheet.WordCount, 0)), sheet.WordList.size());
}

void DrawWordFrame(Canvas& canvas, const Page& page) {
    canvas.SetPenColor(Black);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenWidth(1);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.Rectangle(ToCanvas(page.S(12)), ToCanvas(page.S(60)), ToCanvas(page.width - page.S(12)),
                     ToCanvas(page.S(131)));
}

// Columns of seven words, each column as wide as the longest word's star string.
void DrawWordList(Canvas& canvas, const Page& page, const Worksheet& sheet) {
    const std::size_t count = ListedWordCount(sheet);
    std::size_t longest = 0;
    for (std::size_t i = 0; i < count; ++i) longest = std::max(longest, sheet.WordList[i].size());
    const SjisText stars(longest, '*');

    canvas.SetFontHeight(ToCanvas(page.S(8)));
    const std::int64_t starWidth = canvas.TextWidth(stars);
    for (std::size_t i = 0; i < count; ++i) {
        const auto column = static_cast<std::int64_t>(i / kWordsPerColumn);
        const auto line = static_cast<std::int64_t>(i % kWordsPerColumn);
        DrawText(canvas, page.S(14) + column * (page.S(8) + starWidth), page.S(61) + line * page.S(10),
                 sheet.WordList[i]);
    }
}

struct Grid {
    bool singleByte;
    std::int64_t cell;
    std::int64_t left;
    std::int64_t top;  // S(140)
    std::int64_t one;  // S(1)

    std::int64_t X(std::int64_t column) const { return left + (column - 1) * cell; }
    // The product is taken before the division so that rows do not drift.
    std::int64_t Y(std::int64_t row) const { return top + Div(18 * row * cell, 10); }
    std::int64_t Bottom(std::int64_t row) const { return Y(row) + cell - one; }
    std::int64_t CharWidth() const { return singleByte ? Div(cell, 2) : cell; }
};

// Cell size from the space the page leaves, capped at S(10); the grid is centred by
// the width of a run of spaces as long as the grid is in half cells.
Grid LayOutGrid(Canvas& canvas, const Page& page, const Worksheet& sheet, const WorksheetSettings& settings) {
    canvas.SetFontName(sheet.GridFontName);
    canvas.SetFontColor(sheet.GridFontColor);

    const bool singleByte = IsSingleByteKind(settings.KindOfCharacter);
    const std::int64_t columns = std::clamp<std::int64_t>(settings.YokoMasu, 1, kMaxCells);
    const std::int64_t rows = std::clamp<std::int64_t>(settings.TateMasu, 1, kMaxCells);
    const std::int64_t halfCells = singleByte ? 2 * columns - 1 : 4 * columns - 2;

    const std::int64_t limitAcross = Div(page.width - page.S(28), halfCells) * 2;
    const std::int64_t limitDown = Div(page.height - page.S(120), 2 * rows - 1);
    std::int64_t cell = limitDown < limitAcross ? limitDown : limitAcross;
    if (page.S(10) < cell) cell = page.S(10);

    canvas.SetFontHeight(ToCanvas(cell));
    const SjisText spaces(static_cast<std::size_t>(halfCells), ' ');
    const std::int64_t left = Div(page.width - canvas.TextWidth(spaces), 2);
    return Grid{singleByte, cell, left, page.S(140), page.S(1)};
}

// One text call per character, single bytes or byte pairs by the kind drawn now.
void DrawGridCharacters(Canvas& canvas, const Grid& grid, const Worksheet& sheet) {
    for (std::size_t r = 0; r < sheet.MojiTable.size(); ++r) {
        const std::string_view row = sheet.MojiTable[r];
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

void DrawOutlines(Canvas& canvas, const Grid& grid, const Worksheet& sheet, int outlinedWords) {
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetPenWidth(kOutlinePenWidth);
    const std::size_t count = std::min(static_cast<std::size_t>(std::max(std::min(sheet.WordCount, outlinedWords), 0)),
                                       sheet.AnswerTable.size());
    for (std::size_t i = 0; i < count; ++i) OutlineWord(canvas, grid, sheet.AnswerTable[i]);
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

void MakePrint(Canvas& canvas, int pageWidth, int pageHeight, int answersFlag, const Worksheet& sheet,
               const WorksheetSettings& settings, int outlinedWords, int boxWidth, int boxHeight) {
    const Page page{PageScale(pageWidth, pageHeight, boxWidth, boxHeight), pageWidth, pageHeight};

    DrawBackground(canvas, page);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetFontColor(Black);
    DrawHeadings(canvas, page, sheet, settings);
    DrawWordFrame(canvas, page);
    if (settings.MojiVisible == 0) DrawWordList(canvas, page, sheet);

    const Grid grid = LayOutGrid(canvas, page, sheet, settings);
    DrawGridCharacters(canvas, grid, sheet);
    if (answersFlag == 1) DrawOutlines(canvas, grid, sheet, outlinedWords);
}

}  // namespace nazorio
