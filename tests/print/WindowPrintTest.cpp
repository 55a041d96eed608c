// The window's preview, repaint, print, grid-font and printer-setup commands, driven
// through the real buttons. Sheets go to PDF files in a temporary folder; no print
// queue is reachable (CUPS_SERVER points nowhere).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <memory>

#include "generation/GenerationWarning.h"
#include "generation/RandomSource.h"
#include "tests/support/EventCounter.h"
#include "tests/support/ImageScan.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/PdfProbe.h"
#include "ui/FmainPrintState.h"

namespace nazorio {
namespace {

using testing::IsDark;

// Keeps just the number of matching pixels from the scan, for tests that don't care where the ink
// lies.
int CountPixels(const QImage& image, const std::function<bool(QColor)>& match) {
    return testing::ScanPixels(image, match).count;
}

// Each test gets a real, visible window with a fixed random seed, a short word list and a PDF name
// in its own folder. Tests click the buttons, the answerer closes whatever opens meanwhile, and
// the results are read from the window's fields, the recorded boxes, the painted preview and the
// PDF files.
class WindowPrintTest : public ::testing::Test {
protected:
    // The answerer has to exist before the first click that may open a box: a modal box keeps
    // click() from returning until something closes it. It also watches the form, so that each box
    // records whether the window was visible.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        form = std::make_unique<TForm1>(std::make_unique<SeededRandom>(20240401));
        form->show();
        answerer = std::make_unique<testing::ModalAnswerer>(testing::ModalAnswerer::Unplanned::Confirm, form.get());
        form->memWordList->setPlainText(QStringLiteral("CAT\nDOG\nBIRD\nFISH\n"));
        Printer().setOutputFileName(dir.filePath(QStringLiteral("sheet.pdf")));
    }

    // This is the printer the window itself prints with, so a change made here takes effect at the
    // next click on the print button.
    QPrinter& Printer() { return form->Printing().Printer; }
    // Both names derive from the sheet.pdf set in SetUp. A test that changes the output name must
    // build its own paths.
    QString Question() const { return dir.filePath(QStringLiteral("sheet_問題.pdf")); }
    QString Answer() const { return dir.filePath(QStringLiteral("sheet_解答.pdf")); }

    // What the preview box shows now, painted afresh.
    QImage PreviewImage() const { return form->PaintBox1->grab().toImage(); }

    // Prints, then removes the two files after reading their text.
    struct Printed {
        QString questionText, answerText, questionTitle;
    };
    // The click returns only after the sheets are written and the notice is closed, so the files
    // can be read at once. Removing them means a later call can't mistake an earlier print's
    // sheets for its own.
    Printed Print() {
        form->btnPrint->click();
        Printed printed{testing::PdfText(Question()), testing::PdfText(Answer()),
                        testing::PdfInfoField(Question(), QStringLiteral("Title"))};
        QFile::remove(Question());
        QFile::remove(Answer());
        return printed;
    }

    // Members are destroyed in reverse order: the answerer goes before the form it watches, and
    // the folder goes last, after the printer that points into it.
    QTemporaryDir dir;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<testing::ModalAnswerer> answerer;
};

TEST_F(WindowPrintTest, PreviewFillsTheBoxAndEnablesPrinting) {
    // Grabbing the box makes it paint, so this also serves as the repaint that the checks below
    // refer to.
    const QImage empty = PreviewImage();
    // The corner pixel stands for the background colour; if every pixel equals it, nothing was
    // drawn.
    const QColor background = empty.pixelColor(0, 0);
    EXPECT_EQ(CountPixels(empty, [&](QColor c) { return c != background; }), 0)
        << "a repaint before any preview draws nothing";
    EXPECT_FALSE(form->btnPrint->isEnabled());
    EXPECT_FALSE(form->Sheet.Puzzle) << "a repaint never generates";

    form->btnPreview->click();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->btnPrint->isEnabled());
    ASSERT_TRUE(form->Sheet.Puzzle);
    // The test sets no size, so 15 rows is what the window starts with.
    ASSERT_EQ(form->Sheet.Puzzle->Rows().size(), 15u);
    const QImage page = PreviewImage();
    EXPECT_NE(page, empty);
    EXPECT_GT(CountPixels(page, IsDark), 1000) << "grid, frame and outlines are drawn";

    // auto without a reference makes a copy, so the comparison still holds the old rows after the
    // next preview replaces the puzzle.
    const auto grid = form->Sheet.Puzzle->Rows();
    form->PaintBox1->repaint();
    EXPECT_EQ(form->Sheet.Puzzle->Rows(), grid) << "a repaint draws the same puzzle again";
    EXPECT_EQ(PreviewImage(), page);

    form->btnPreview->click();
    // The window's random source keeps running between previews instead of starting over from its
    // seed, so the second grid differs.
    EXPECT_NE(form->Sheet.Puzzle->Rows(), grid) << "each preview makes a new puzzle";
    EXPECT_TRUE(form->btnPrint->isEnabled());
    EXPECT_TRUE(answerer->Boxes().empty()) << answerer->Texts().join(u'\n').toStdString();
}

// Printing reads the number from the edit field, puts it on both sheets and then writes the next
// one back. Sheet.PrintNo holds the number the preview uses, and it changes with a print, not with
// typing.
TEST_F(WindowPrintTest, ProblemNumberFollowsEachPrintAndNotThePreview) {
    form->btnPreview->click();
    form->PrnNum->setText(QStringLiteral("7"));
    const Printed seven = Print();
    EXPECT_EQ(seven.questionTitle, QStringLiteral("パズモ(No.7)"));
    EXPECT_TRUE(seven.questionText.contains(QStringLiteral("問題No.7")));
    EXPECT_TRUE(seven.answerText.contains(QStringLiteral("問題No.7")));
    EXPECT_EQ(form->PrnNum->text(), QStringLiteral("8"));
    EXPECT_EQ(form->Sheet.PrintNo, 8);

    // The preview shows the number of the last print, not the edited text.
    form->PrnNum->setText(QStringLiteral("20"));
    form->btnPreview->click();
    // The field says 20, but the preview still has the 8 left by the first print. The print that
    // follows picks up the 20.
    EXPECT_EQ(form->Sheet.PrintNo, 8);
    EXPECT_TRUE(Print().questionText.contains(QStringLiteral("問題No.20")));
    EXPECT_EQ(form->PrnNum->text(), QStringLiteral("21"));

    form->PrnNum->setText(QStringLiteral("-1"));
    EXPECT_TRUE(Print().answerText.contains(QStringLiteral("問題No.-1")));
    EXPECT_EQ(form->PrnNum->text(), QStringLiteral("0"));

    // The largest 32-bit number still prints as typed; its successor wraps round to the smallest
    // one instead of raising an error.
    form->PrnNum->setText(QStringLiteral("2147483647"));
    EXPECT_TRUE(Print().questionText.contains(QStringLiteral("問題No.2147483647")));
    EXPECT_EQ(form->PrnNum->text(), QStringLiteral("-2147483648"));

    // One notice per print, naming both files.
    ASSERT_EQ(answerer->Boxes().size(), 4u);
    EXPECT_TRUE(answerer->Boxes()[0].text.contains(QDir::toNativeSeparators(Answer())));
}

// The whole text must be a number: 12a is not read as 12. The check comes before any file is made,
// the typed text stays for correction, and Sheet.PrintNo keeps its starting 1.
TEST_F(WindowPrintTest, ANumberThatIsNotAnIntegerPrintsNothingAndChangesNothing) {
    form->btnPreview->click();
    form->PrnNum->setText(QStringLiteral("12a"));
    form->btnPrint->click();
    ASSERT_EQ(answerer->Boxes().size(), 1u);
    EXPECT_EQ(answerer->Boxes()[0].text, QStringLiteral("'12a' は整数ではありません"));
    EXPECT_EQ(answerer->Boxes()[0].icon, QMessageBox::Critical);
    EXPECT_FALSE(QFile::exists(Question()));
    EXPECT_FALSE(QFile::exists(Answer()));
    EXPECT_EQ(form->PrnNum->text(), QStringLiteral("12a"));
    EXPECT_EQ(form->Sheet.PrintNo, 1);
}

TEST_F(WindowPrintTest, APrintAfterTwoPreviewsPrintsTheSecondPuzzle) {
    form->btnPreview->click();
    // Index 3 is the fourth row. One row of 15 letters is enough to tell the two puzzles apart in
    // the text of the PDF.
    const QString firstRow = QString::fromLatin1(form->Sheet.Puzzle->Rows().at(3));
    form->btnPreview->click();
    const QString secondRow = QString::fromLatin1(form->Sheet.Puzzle->Rows().at(3));
    // Without this the last two checks would contradict each other, since the same row would have
    // to be both present and absent.
    ASSERT_NE(firstRow, secondRow);
    const Printed printed = Print();
    EXPECT_TRUE(printed.questionText.contains(secondRow)) << printed.questionText.toStdString();
    EXPECT_FALSE(printed.questionText.contains(firstRow));
}

TEST_F(WindowPrintTest, SetupOpensOnTheOnePrinterAndLandscapeStillPrintsPortrait) {
    // The callback has to close the dialog itself, here by rejecting it, because the click on the
    // setup button waits for that.
    answerer->AnswerEveryDialog([this](QDialog& dialog) {
        auto* print = qobject_cast<QPrintDialog*>(&dialog);
        ASSERT_NE(print, nullptr);
        // Comparing addresses proves that the setup dialog edits the very printer used for
        // printing, so choices made there reach the next print.
        EXPECT_EQ(print->printer(), &Printer());
        print->reject();
    });
    form->btnMaintenance->click();
    EXPECT_EQ(answerer->Dialogs(), 1);

    // What the setup dialog leaves when landscape is chosen there.
    Printer().setPageOrientation(QPageLayout::Landscape);
    form->btnPreview->click();
    form->btnPrint->click();
    for (const QString& file : {Question(), Answer()}) {
        const QString size = testing::PdfInfoField(file, QStringLiteral("Page size"));
        // 595 points is the width of upright A4; had landscape been kept, the size would start
        // with 842.
        EXPECT_TRUE(size.startsWith(QStringLiteral("595"))) << size.toStdString();
        EXPECT_EQ(testing::PdfInfoField(file, QStringLiteral("Pages")), QStringLiteral("1"));
    }
}

// With no file name and no queue, the sheets go to the user's documents folder under their titled
// names, and the notice mentions the missing printer as well as the files.
TEST_F(WindowPrintTest, WithoutAPrinterTheSheetsGoToTheDocumentsFolder) {
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    // Qt finds the documents folder through the user directory settings under XDG_CONFIG_HOME and
    // otherwise uses Documents under HOME. Both are redirected so that nothing lands in the real
    // home folder.
    qputenv("HOME", dir.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
    Printer().setOutputFileName({});
    ASSERT_EQ(Printer().outputFormat(), QPrinter::PdfFormat) << "a print queue is reachable from this test";

    form->btnPreview->click();
    form->PrnNum->setText(QStringLiteral("7"));
    form->btnPrint->click();
    // The environment belongs to the whole process, so it is put back as soon as the print is
    // over, before the checks.
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", config);

    const QString documents = dir.filePath(QStringLiteral("Documents"));
    const QString question = documents + QStringLiteral("/パズモ(No.7)問題.pdf");
    const QString answer = documents + QStringLiteral("/パズモ(No.7)解答.pdf");
    EXPECT_EQ(testing::PdfInfoField(question, QStringLiteral("Title")), QStringLiteral("パズモ(No.7)"));
    EXPECT_TRUE(testing::PdfText(answer).contains(QStringLiteral("問題No.7")));
    // No mark nearer than 6 mm to the paper's edge.
    const QImage page = testing::PdfPageImage(answer, 1, 100);
    ASSERT_FALSE(page.isNull());
    // 6 mm at 100 dpi is 23.6 pixels, cut to 23, so a mark exactly on the limit still passes.
    const int edge = static_cast<int>(6 / 25.4 * 100);
    EXPECT_TRUE(QRect(QPoint(0, 0), page.size())
                    .adjusted(edge, edge, -edge, -edge)
                    .contains(testing::ScanPixels(page, testing::IsInk).box));
    ASSERT_EQ(answerer->Boxes().size(), 1u) << "the user is told once";
    EXPECT_TRUE(answerer->Boxes()[0].text.contains(QStringLiteral("プリンター")));
    EXPECT_TRUE(answerer->Boxes()[0].text.contains(QDir::toNativeSeparators(question)));
    EXPECT_EQ(form->PrnNum->text(), QStringLiteral("8"));
}

// A missing folder in a chosen file name is an error; it is not created, unlike the documents
// folder.
TEST_F(WindowPrintTest, APrintingFailureIsReportedAndTheNumberStays) {
    Printer().setOutputFileName(dir.filePath(QStringLiteral("no/such/folder/sheet.pdf")));
    form->btnPreview->click();
    form->PrnNum->setText(QStringLiteral("5"));
    form->btnPrint->click();
    ASSERT_EQ(answerer->Boxes().size(), 1u);
    EXPECT_EQ(answerer->Boxes()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(form->PrnNum->text(), QStringLiteral("5"));
    // The typed number is taken over before printing starts, so it is 5 here and not the initial
    // 1, but the step to 6 happens only after success.
    EXPECT_EQ(form->Sheet.PrintNo, 5);
}

// CAT fits a 3 x 3 grid but the eight letters of ELEPHANT cannot. A warning, unlike an error,
// leaves a usable puzzle behind, so preview and printing stay available.
TEST_F(WindowPrintTest, AGenerationWarningShowsWhileHiddenAndThePartialGridIsPreviewed) {
    form->edtYokoMasu->setText(QStringLiteral("3"));
    form->edtTateMasu->setText(QStringLiteral("3"));
    form->memWordList->setPlainText(QStringLiteral("CAT\nELEPHANT\n"));
    form->btnPreview->click();
    ASSERT_EQ(answerer->Boxes().size(), 1u);
    EXPECT_EQ(answerer->Boxes()[0].icon, QMessageBox::Warning);
    EXPECT_FALSE(answerer->Boxes()[0].windowVisible) << "the box shows while the window is hidden";
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->btnPrint->isEnabled());
    ASSERT_TRUE(form->Sheet.Puzzle);
    ASSERT_TRUE(form->Sheet.Puzzle->Warning());
    EXPECT_EQ(form->Sheet.Puzzle->Warning()->kind, WarningKind::GridTooSmall);
    EXPECT_EQ(answerer->Boxes()[0].text, QString::fromStdString(WarningText(*form->Sheet.Puzzle->Warning())));
    // The limit is lower than the 1000 used for the full-size grid because this one has just nine
    // cells.
    EXPECT_GT(CountPixels(PreviewImage(), IsDark), 100);
}

// The window hides while it generates, so the error path must show it again too. No puzzle came
// out, so the print button stays disabled as it was at the start.
TEST_F(WindowPrintTest, AnErrorDuringGenerationStillBringsTheWindowBack) {
    form->memWordList->setPlainText(QStringLiteral("CAT\n😀\n"));
    form->btnPreview->click();
    ASSERT_EQ(answerer->Boxes().size(), 1u);
    EXPECT_EQ(answerer->Boxes()[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->btnPrint->isEnabled());
}

TEST_F(WindowPrintTest, TheGridFontDialogKeepsItsOwnChoiceAndOnlyFaceAndColourCount) {
    // QFontInfo gives the family actually used after substitution, which is what the dialog
    // reports and what can be compared across machines.
    const QString startFace = QFontInfo(QFont(QStringLiteral("ＭＳ Ｐゴシック"))).family();
    const QString chosenFace = QFontInfo(QFont(QStringLiteral("IPAMincho"))).family();
    ASSERT_NE(startFace, chosenFace);
    form->btnPreview->click();
    const QImage before = PreviewImage();

    QStringList opened;
    // One callback serves all three openings. The first confirms mincho in red; the later two pick
    // something else and cancel, so any leak of a cancelled choice would show in the face recorded
    // at the third opening or in the final state.
    answerer->AnswerEveryDialog([&](QDialog& dialog) {
        auto* fonts = dynamic_cast<TFontColorDialog*>(&dialog);
        ASSERT_NE(fonts, nullptr);
        opened << fonts->SelectedFont().family();
        if (opened.size() == 1) {
            QFont mincho(chosenFace);
            // The size differs from the grid's on purpose: the confirmed choice is checked for
            // face and colour alone.
            mincho.setPixelSize(40);
            fonts->FontChooser()->setCurrentFont(mincho);
            fonts->ColorButtons()->button(9)->click();  // red
            fonts->accept();
        } else {
            fonts->FontChooser()->setCurrentFont(QFont(startFace));
            fonts->ColorButtons()->button(12)->click();  // blue
            fonts->reject();
        }
    });
    // Pending paint events must be used up first, or the counter below would blame them on the
    // font dialog.
    QApplication::processEvents();  // the preview's own paint is done
    {
        const testing::EventCounter paints(form->PaintBox1, QEvent::Paint);
        form->btnFont->click();
        QApplication::processEvents();
        EXPECT_EQ(paints.Count(), 0) << "choosing a font redraws nothing";
    }
    EXPECT_EQ(form->Sheet.GridFontName, chosenFace.toStdString());
    EXPECT_EQ(form->Sheet.GridFontColor, (Rgb{255, 0, 0}));
    form->btnFont->click();  // opens with the confirmed choice; cancelled
    form->btnFont->click();
    EXPECT_EQ(opened, (QStringList{startFace, chosenFace, chosenFace}));
    EXPECT_EQ(form->Sheet.GridFontName, chosenFace.toStdString());
    EXPECT_EQ(form->Sheet.GridFontColor, (Rgb{255, 0, 0}));

    // The next repaint draws the grid in the chosen colour.
    const auto isRed = [](QColor c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; };
    EXPECT_EQ(CountPixels(before, isRed), 0);
    // Grabbing the preview forces a fresh paint, and that alone brings in the new colour, without
    // another click on the preview button.
    EXPECT_GT(CountPixels(PreviewImage(), isRed), 50);
}

}  // namespace
}  // namespace nazorio
