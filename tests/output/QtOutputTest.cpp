// The painter adapter's contract checked by pixels, and sheets written to files.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <array>

#include "output/Fonts.h"
#include "output/QtPainterCanvas.h"
#include "output/SheetFiles.h"
#include "tests/support/ImageScan.h"
#include "tests/support/PdfProbe.h"

namespace nazorio {
namespace {

const QColor kGrey(200, 200, 200);

// A new QImage holds undefined pixels, so it is filled before anything is drawn or compared.
QImage Blank(int w, int h, QColor c = kGrey) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(c);
    return image;
}

QColor At(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

// The smallest box holding every pixel that differs from `background`.
QRect Ink(const QImage& image, QColor background) {
    // The comparison is exact, so even a pixel faintly tinted by antialiasing counts as ink and
    // widens the box.
    return testing::ScanPixels(image, [&](QColor c) { return c != background; }).box;
}

TEST(QtPainterCanvas, RectangleKeepsItsBorderInsideTheCoveredPixels) {
    struct Case {
        int penWidth;
        BrushStyle brush;
    };
    for (const Case c : std::array<Case, 3>{{{1, BrushStyle::Clear}, {3, BrushStyle::Clear}, {3, BrushStyle::Solid}}}) {
        QImage image = Blank(30, 30);
        {
            // The inner block ends the painter before the image is read below.
            QPainter painter(&image);
            // Antialiasing makes a misplaced border visible: a pen lying half a pixel off would
            // blend into the neighbouring pixels, which then fail the exact box or the black
            // corners.
            painter.setRenderHint(QPainter::Antialiasing);
            QtPainterCanvas canvas(painter);
            canvas.SetPenColor(Black);
            canvas.SetPenStyle(PenStyle::Solid);
            canvas.SetPenWidth(c.penWidth);
            canvas.SetBrushStyle(c.brush);
            canvas.SetBrushColor(Rgb{255, 0, 0});
            canvas.Rectangle(5, 5, 15, 12);  // covers x 5..14, y 5..11
        }
        SCOPED_TRACE(c.penWidth);
        // QRect built from two points includes both corners, while the 15 and 12 given to
        // Rectangle are the first column and row outside.
        EXPECT_EQ(Ink(image, kGrey), QRect(QPoint(5, 5), QPoint(14, 11)));
        for (auto [x, y] : std::array<std::pair<int, int>, 4>{{{5, 5}, {14, 5}, {5, 11}, {14, 11}}})
            EXPECT_EQ(At(image, x, y), Qt::black) << x << "," << y;
        // With a pen of 3 the band is pixels 5 to 7, so (7, 7) is black and (8, 8) is inside. Row
        // 8 is the only inner row then, as the bottom band takes 9 to 11.
        const int in = 5 + c.penWidth - 1;  // the innermost pixel of the border band
        EXPECT_EQ(At(image, in, in), Qt::black);
        EXPECT_EQ(At(image, in + 1, in + 1), c.brush == BrushStyle::Solid ? QColor(Qt::red) : kGrey);
    }
}

TEST(QtPainterCanvas, PolygonIsClosedAndUnfilledUnderAClearBrush) {
    QImage image = Blank(30, 30);
    {
        QPainter painter(&image);
        QtPainterCanvas canvas(painter);
        canvas.SetPenColor(Black);
        canvas.SetPenWidth(3);
        canvas.SetBrushStyle(BrushStyle::Clear);
        // The first vertex is not repeated at the end, so the top edge from (20, 5) back to (5, 5)
        // exists only if Polygon closes the path.
        const std::array<Point, 4> square{{{5, 5}, {5, 20}, {20, 20}, {20, 5}}};
        canvas.Polygon(square);
    }
    EXPECT_EQ(At(image, 12, 5), Qt::black);  // on the closing edge, last vertex to first
    EXPECT_EQ(At(image, 12, 4), Qt::black);  // a 3-unit pen covers one pixel each side
    EXPECT_EQ(At(image, 12, 12), kGrey);
    // The pen is centred on the polygon's lines, so 5 to 20 grows to 4 to 21; Rectangle above
    // keeps a wide pen inside its bounds instead.
    EXPECT_EQ(Ink(image, kGrey), QRect(QPoint(4, 4), QPoint(21, 21)));
}

// Installs the font substitutions once, before the first test of the suite, because these tests
// ask for faces by their Japanese names and expect the substitutes.
class QtText : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InstallFontSubstitutions(); }
};

TEST_F(QtText, FontHeightIsTheCharacterCellAndTheFaceIsSubstituted) {
    QImage image = Blank(10, 10);
    QPainter painter(&image);
    QtPainterCanvas canvas(painter);
    for (const char* face : {"ＭＳ ゴシック", "ＭＳ 明朝"}) {
        for (int height : {9, 40, 155}) {
            canvas.SetFontName(face);
            canvas.SetFontHeight(height);
            const QFont& font = canvas.CurrentFont();
            // Measured against the same image the painter draws on, so both use one resolution.
            const QFontMetricsF metrics(font, &image);
            // The tolerance grows with the size: about 0.6 at height 9 and about 2 at height 155.
            EXPECT_NEAR(metrics.ascent() + metrics.descent(), height, 0.5 + height * 0.01) << face << " " << height;
            EXPECT_TRUE(QFontInfo(font).family().startsWith("IPA")) << QFontInfo(font).family().toStdString();
        }
    }
    canvas.SetFontName("ＭＳ ゴシック");
    canvas.SetFontHeight(40);
    EXPECT_NEAR(canvas.TextWidth("A") * 2, canvas.TextWidth("\x82\xa0"), 1);  // half-width against full-width
    // The whole run may be off by 2 units, not each space, so a rounding error repeated 29 times
    // would fail.
    EXPECT_NEAR(canvas.TextWidth(std::string(29, ' ')), 29 * canvas.TextWidth("\x82\xa0") / 2.0, 2);
    // Height 0 has to measure as nothing; it must not fall back to some default font size.
    canvas.SetFontHeight(0);
    EXPECT_EQ(canvas.TextWidth("AB"), 0);
}

TEST_F(QtText, TextHangsFromItsTopLeftCornerWithoutBackground) {
    const QColor paper(255, 255, 255);
    for (BrushStyle brush : {BrushStyle::Clear, BrushStyle::Solid}) {
        QImage image = Blank(100, 100, paper);
        {
            QPainter painter(&image);
            QtPainterCanvas canvas(painter);
            canvas.SetBrushStyle(brush);
            canvas.SetBrushColor(Rgb{255, 255, 0});
            canvas.SetFontName("ＭＳ ゴシック");
            canvas.SetFontHeight(40);
            canvas.SetFontColor(Rgb{0, 0, 255});
            canvas.Text(10, 20, "\x82\xa0");  // あ
        }
        const QRect ink = Ink(image, paper);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GE(ink.left(), 10);
        EXPECT_GE(ink.top(), 20);
        // The cell is 40 high from y 20, so 60 is the first row below it. On the right, 52 is the
        // cell's end at 50 plus 2 units of slack.
        EXPECT_LT(ink.bottom(), 60);
        EXPECT_LT(ink.right(), 52);
        if (brush == BrushStyle::Clear) {
            // Checked under the clear brush only: a solid brush fills the cell from its top row,
            // so the ink box would say nothing about the glyph.
            EXPECT_LE(ink.top(), 27) << "the glyph should start near the top of its cell";
            EXPECT_EQ(At(image, 10, 20), paper);
        } else {
            EXPECT_EQ(At(image, 10, 20), QColor(255, 255, 0));
        }
    }
}

TEST_F(QtText, SheetFilesComeOutAsPngAndPdf) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Worksheet sheet;
    sheet.PrintNo = 42;
    WorksheetSettings settings;
    settings.YokoMasu = 3;
    settings.TateMasu = 2;
    // The upper-case ending also checks that the format is recognised in either case.
    const std::string png = dir.filePath("sheet.PNG").toStdString();
    // The sheet holds no puzzle yet, and the refusal must come before the file is created.
    EXPECT_EQ(WriteSheetFile(png, sheet, settings, {1, 1}), "no puzzle to draw");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(png)));

    // The third member is the grid, two rows of three letters to match TateMasu 2 and YokoMasu 3.
    // The record puts AB in columns 1 to 2, counted from 1, of row 0, counted from 0.
    sheet.Puzzle.emplace(Puzzle::Parts{{"AB"}, {"AB"}, {"ABC", "DEF"}, {AnswerRecord{1, 0, 2, 0}}, {}, 1, {}});
    EXPECT_EQ(WriteSheetFile(png, sheet, settings, {1, 1}), std::nullopt);
    const QImage image(QString::fromStdString(png));
    // The second option is the PNG scale, and at 1 the image has the size of the unscaled page.
    EXPECT_EQ(image.size(), QSize(320, 441));
    EXPECT_EQ(image.pixelColor(0, 0), Qt::white);
    EXPECT_EQ(image.pixelColor(12, 100), Qt::black);  // the word frame's left side

    const QString pdf = dir.filePath("sheet.pdf");
    EXPECT_EQ(WriteSheetFile(pdf.toStdString(), sheet, settings, {0, 2}), std::nullopt);
    EXPECT_EQ(PrintJobTitle(42), "パズモ(No.42)");
    EXPECT_EQ(testing::PdfInfoField(pdf, QStringLiteral("Title")), QStringLiteral("パズモ(No.42)"));
    EXPECT_EQ(testing::PdfInfoField(pdf, QStringLiteral("Creator")), QStringLiteral("nazorio 1.05"));
    EXPECT_TRUE(testing::PdfInfoField(pdf, QStringLiteral("Page size")).startsWith(QStringLiteral("595 x 842")));  // A4 portrait
    EXPECT_EQ(testing::PdfInfoField(pdf, QStringLiteral("Pages")), QStringLiteral("1"));

    // The command's message style: lower-case, the file in quotes, no full stop.
    const std::string bmp = dir.filePath("sheet.bmp").toStdString();
    EXPECT_EQ(WriteSheetFile(bmp, sheet, settings, {}),
              "cannot tell the format of '" + bmp + "': the name must end in .png or .pdf");
    const std::string lostPdf = dir.filePath("no/such/dir/sheet.pdf").toStdString();
    // The PDF message carries the system's reason; the PNG message below ends after the file name.
    EXPECT_EQ(WriteSheetFile(lostPdf, sheet, settings, {}), "cannot write '" + lostPdf + "': No such file or directory");
    const std::string lostPng = dir.filePath("no/such/dir/sheet.png").toStdString();
    EXPECT_EQ(WriteSheetFile(lostPng, sheet, settings, {}), "cannot write '" + lostPng + "'");
    // This path was written successfully above, so only the scale of 0 can be the cause.
    EXPECT_EQ(WriteSheetFile(png, sheet, settings, {0, 0}), "the PNG scale must be 1 to 20");
}

// Klee One's space is a quarter of its cell; the grid, centred by a run of spaces, is
// centred all the same, on an image and on a 600 dpi PDF page alike.
TEST_F(QtText, AKleeOneGridIsCentredOnImagesAndPdfPages) {
    QTemporaryDir dir;
    Worksheet sheet;
    sheet.GridFontName = "Klee One";
    WorksheetSettings settings;
    settings.KindOfCharacter = Hiragana;
    settings.MojiVisible = 1;
    std::string row;
    // Built from the default column count, so the row fills the grid whatever that count is.
    for (int c = 0; c < settings.YokoMasu; ++c) row += "\x82\xa0";  // あ
    sheet.Puzzle.emplace(Puzzle::Parts{{}, {}, std::vector<std::string>(15, row), {}, {}, 1, {}});
    const QString png = dir.filePath("sheet.png");
    const QString pdf = dir.filePath("sheet.pdf");
    ASSERT_EQ(WriteSheetFile(png.toStdString(), sheet, settings, {0, 2}), std::nullopt);
    ASSERT_EQ(WriteSheetFile(pdf.toStdString(), sheet, settings, {0, 2}), std::nullopt);
    for (const QImage& page : {QImage(png), testing::PdfPageImage(pdf, 1, 50)}) {
        ASSERT_FALSE(page.isNull());
        // On the unscaled page 2/5 of 441 is 176, well under the frame's bottom at 131. Some upper
        // grid rows are cut off too, which does no harm as every row is equally wide.
        const QRect below(0, page.height() * 2 / 5, page.width(), page.height() * 3 / 5);  // under the word frame
        const QRect grid = testing::ScanPixels(below, [&](QPoint p) { return testing::IsInk(page.pixelColor(p)); }).box;
        ASSERT_FALSE(grid.isEmpty());
        // Guards the next check, which a few stray marks in the middle of the page could also
        // pass.
        EXPECT_GT(grid.width(), page.width() / 2);
        // Compares the left margin with the right one; right() is the last inked column, hence the
        // extra 1. The margins may differ by 2% of the width, 12 pixels on the 640-pixel image.
        EXPECT_NEAR(grid.left(), page.width() - 1 - grid.right(), page.width() / 50) << page.width();
    }
}

}  // namespace
}  // namespace nazorio
