// The print job on PDF output: which sheet goes where, in which order, on which page,
// and how its failures surface. Never reaches a print queue (CUPS_SERVER points nowhere).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <stdexcept>
#include <string>
#include <vector>

#include "output/print/PrintJob.h"
#include "tests/support/ImageScan.h"
#include "tests/support/MessageOf.h"
#include "tests/support/PdfProbe.h"
#include "tests/support/QtFiles.h"

namespace nazorio {
namespace {

// One record per call the print job makes to the drawing function, in call order, so a test can
// check both the order of the sheets and the page size each was offered.
struct DrawCall {
    int width;
    int height;
    int flag;
};

// The fixture gives each test an empty folder, an unconfigured printer and an empty call list. A
// test sets up the printer, prints through PrintJob with Recorder(), then reads the PDF files
// back.
class PrintJobTest : public ::testing::Test {
protected:
    // Draws "SHEET<flag>" so that each file tells which sheet it holds.
    DrawSheet Recorder() {
        // The lambda holds the fixture's `this`, so it must not outlive the test. It appends to
        // calls without clearing, so two prints in one test would leave four records.
        return [this](Canvas& canvas, int width, int height, int flag) {
            calls.push_back({width, height, flag});
            canvas.SetFontName("IPAGothic");
            canvas.SetFontHeight(height / 40);
            canvas.SetBrushStyle(BrushStyle::Clear);
            canvas.Text(width / 10, height / 10, "SHEET" + std::to_string(flag));
        };
    }

    QTemporaryDir dir;
    QPrinter printer{QPrinter::HighResolution};
    std::vector<DrawCall> calls;
};

// With no chosen file name, the folder argument decides the place and the title decides the names:
// title, then 問題 or 解答, then .pdf.
TEST_F(PrintJobTest, WithoutAQueueTheSheetsGoToTwoTitledFilesInTheFolder) {
    // This must stop the test rather than just note a failure, because the next step would
    // otherwise send real sheets to a queue.
    ASSERT_EQ(printer.outputFormat(), QPrinter::PdfFormat) << "a print queue is reachable from this test";
    ASSERT_TRUE(printer.outputFileName().isEmpty());
    // None of the three levels exists, so the job has to create the whole path.
    const QString folder = dir.filePath(QStringLiteral("not/yet/there"));

    const PrintOutcome outcome = PrintJob(printer, folder).Print(7, Recorder());

    // The order matters: index 0 is the question and index 1 the answer, matching the flag handed
    // to the drawing function, which lets the loop below use flag as the index.
    const QStringList expected{folder + QStringLiteral("/パズモ(No.7)問題.pdf"),
                               folder + QStringLiteral("/パズモ(No.7)解答.pdf")};
    EXPECT_EQ(outcome.pdfFiles, expected);
    EXPECT_TRUE(outcome.noQueue);
    for (int flag = 0; flag < 2; ++flag) {
        const QString& file = expected[flag];
        // Both files carry the same title, without the 問題 or 解答 that tells their names apart.
        EXPECT_EQ(testing::PdfInfoField(file, QStringLiteral("Title")), QStringLiteral("パズモ(No.7)"));
        EXPECT_EQ(testing::PdfInfoField(file, QStringLiteral("Creator")), QStringLiteral("nazorio 1.05"));
        EXPECT_EQ(testing::PdfInfoField(file, QStringLiteral("Pages")), QStringLiteral("1"));
        EXPECT_EQ(testing::PdfText(file), QStringLiteral("SHEET%1").arg(flag));
    }
    EXPECT_TRUE(printer.outputFileName().isEmpty()) << "the no-queue state must survive the print";
}

TEST_F(PrintJobTest, QuestionThenAnswerOnAPortraitPageWhateverTheSetupChose) {
    // A chosen file name acts as a stem: sheets.pdf turns into sheets_問題.pdf and sheets_解答.pdf in
    // the same folder.
    printer.setOutputFileName(dir.filePath(QStringLiteral("sheets.pdf")));
    printer.setPageOrientation(QPageLayout::Landscape);

    EXPECT_FALSE(PrintJob(printer).Print(-1, Recorder()).noQueue);

    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].flag, 0);
    EXPECT_EQ(calls[1].flag, 1);
    for (const DrawCall& call : calls) {
        EXPECT_LT(call.width, call.height);
        // A page 595 points wide is about 8.26 inches, so 4000 units need roughly 484 dpi or more;
        // at 96 dpi the width would be only about 793.
        EXPECT_GT(call.width, 4000) << "the page is drawn at the printer's high resolution";
    }
    const QString question = dir.filePath(QStringLiteral("sheets_問題.pdf"));
    const QString answer = dir.filePath(QStringLiteral("sheets_解答.pdf"));
    EXPECT_EQ(testing::PdfText(question), QStringLiteral("SHEET0"));
    EXPECT_EQ(testing::PdfText(answer), QStringLiteral("SHEET1"));
    EXPECT_EQ(testing::PdfInfoField(answer, QStringLiteral("Title")), QStringLiteral("パズモ(No.-1)"));
    // 595 points is the short side of A4 (210 / 25.4 * 72 = 595.3). A landscape page would start
    // with 842.
    EXPECT_TRUE(testing::PdfInfoField(question, QStringLiteral("Page size")).startsWith(QStringLiteral("595")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("sheets.pdf")))) << "neither sheet goes over the chosen name";
    // The job works with two derived names, yet the printer must end with the chosen one, since
    // the next print derives its names from it.
    EXPECT_EQ(printer.outputFileName(), dir.filePath(QStringLiteral("sheets.pdf")));
}

TEST_F(PrintJobTest, AFolderChosenAsTheOutputFileReceivesTheTitledFiles) {
    // What an untouched print-to-file dialog leaves: the home folder itself.
    printer.setOutputFileName(dir.path());
    const PrintOutcome outcome = PrintJob(printer).Print(12, Recorder());
    ASSERT_EQ(outcome.pdfFiles.size(), 2);
    EXPECT_EQ(QFileInfo(outcome.pdfFiles[1]).fileName(), QStringLiteral("パズモ(No.12)解答.pdf"));
    EXPECT_EQ(testing::PdfText(outcome.pdfFiles[1]), QStringLiteral("SHEET1"));
}

// The three failures strike at successive stages: making the folder, creating the file, and
// drawing. The first two must come before any drawing call.
TEST_F(PrintJobTest, FailuresAreReportedAndLeaveNoHalfDrawnSheet) {
    // A plain file stands where a folder would be needed, so file/sub cannot be created.
    ASSERT_TRUE(testing::WriteFile(dir.filePath(QStringLiteral("file")), QByteArray()));

    // A folder that cannot be made: nothing drawn.
    EXPECT_THROW(PrintJob(printer, dir.filePath(QStringLiteral("file/sub"))).Print(7, Recorder()), PrintError);
    EXPECT_TRUE(calls.empty());

    // A chosen file that cannot be created.
    printer.setOutputFileName(dir.filePath(QStringLiteral("missing/out.pdf")));
    // The message must name the derived question file, which is the first one attempted, and not
    // the name that was chosen.
    const QString message = testing::MessageOf<PrintError>([&] { PrintJob(printer).Print(7, Recorder()); });
    EXPECT_TRUE(message.contains(QStringLiteral("missing/out_問題.pdf"))) << message.toStdString();
    EXPECT_TRUE(calls.empty());

    // A sheet whose drawing fails: the error passes through, its file is gone.
    printer.setOutputFileName(dir.filePath(QStringLiteral("out.pdf")));
    // The question sheet succeeds, so the error arrives when one file is already finished and the
    // second is open.
    const DrawSheet failOnAnswers = [](Canvas&, int, int, int flag) {
        if (flag == 1) throw std::runtime_error("drawing failed");
    };
    EXPECT_THROW(PrintJob(printer).Print(7, failOnAnswers), std::runtime_error);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out_解答.pdf"))));
    // The chosen name has to come back on the exception path too.
    EXPECT_EQ(printer.outputFileName(), dir.filePath(QStringLiteral("out.pdf")));
}

// A sheet written as a PDF lies at least 6 mm inside the edge of the paper the setup
// chose, or further where the printer's own margin is wider, and is cut off there; the
// printer keeps its margins.
TEST_F(PrintJobTest, PdfSheetsKeepSixMillimetresClearOnThePrintersPaper) {
    printer.setPageSize(QPageSize(QPageSize::JisB4));
    // The order is left, top, right, bottom. Only the top exceeds 6 mm, so the expected margins
    // are 15 mm at the top and 6 mm on the other sides.
    const QMarginsF own(2, 15, 2, 2);
    ASSERT_TRUE(printer.setPageMargins(own, QPageLayout::Millimeter));
    printer.setOutputFileName(dir.filePath(QStringLiteral("sheets.pdf")));
    // Black from well outside the page to well outside it on the other side.
    const DrawSheet flood = [](Canvas& canvas, int width, int height, int) {
        canvas.SetBrushStyle(BrushStyle::Solid);
        canvas.SetBrushColor(Black);
        canvas.SetPenWidth(0);
        canvas.Rectangle(-width, -height, 2 * width, 2 * height);
    };
    PrintJob(printer).Print(3, flood);

    const QString question = dir.filePath(QStringLiteral("sheets_問題.pdf"));
    const QSizeF size = testing::PdfPageSize(question);
    // JIS B4 is 257 x 364 mm: 257 / 25.4 * 72 = 728.50 and 364 / 25.4 * 72 = 1031.81 points.
    EXPECT_NEAR(size.width(), 728.50, 0.5);
    EXPECT_NEAR(size.height(), 1031.81, 0.5);
    constexpr int kDpi = 50;
    // At 50 dpi, 6 mm is 11.8 pixels and 15 mm is 29.5, hence the tolerance of one pixel below.
    const auto px = [](double mm) { return mm / 25.4 * kDpi; };
    const QImage page = testing::PdfPageImage(question, 1, kDpi);
    ASSERT_FALSE(page.isNull());
    const QRect ink = testing::ScanPixels(page, testing::IsInk).box;
    EXPECT_NEAR(ink.left(), px(6), 1.0);
    EXPECT_NEAR(ink.top(), px(15), 1.0);
    // QRect::right() is the last column inside the box, so the extra 1 makes this a count of blank
    // columns: width 506 and right 493 leave 12.
    EXPECT_NEAR(page.width() - 1 - ink.right(), px(6), 1.0);
    EXPECT_NEAR(page.height() - 1 - ink.bottom(), px(6), 1.0);
    EXPECT_EQ(printer.pageLayout().margins(QPageLayout::Millimeter), own);
}

// Each forbidden character, the tab included, becomes one underscore, while parentheses, dots,
// minus signs and Japanese text stay. The sheet's suffix follows the cleaned title.
TEST(SheetFileNameTest, KeepsTheTitleAndReplacesWhatNoFileNameMayHold) {
    const std::vector<std::pair<QString, QString>> cases{
        {QStringLiteral("パズモ(No.7)"), QStringLiteral("パズモ(No.7)問題.pdf")},
        {QStringLiteral("パズモ(No.-2147483648)"), QStringLiteral("パズモ(No.-2147483648)問題.pdf")},
        {QStringLiteral("a/b\\c:d*e?f\"g<h>i|j\tk"), QStringLiteral("a_b_c_d_e_f_g_h_i_j_k問題.pdf")},
    };
    for (const auto& [title, name] : cases) EXPECT_EQ(SheetFileName(title, QStringLiteral("問題")), name) << title.toStdString();
}

}  // namespace
}  // namespace nazorio
