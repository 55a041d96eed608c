// The answer phrase in the window: its row under the title, a preview whose uncovered
// cells spell it, its refusals and warning in the window's boxes, and the grid the fit
// chooses shown in the size controls.
#include <algorithm>
#include <cstdlib>

#include "tests/support/CodePage.h"
#include "tests/support/RecordCells.h"
#include "tests/support/RecordingCanvas.h"
#include "tests/support/WindowFixture.h"

namespace nazorio::testing {
namespace {

const QString kFruits = QStringLiteral("りんご\nみかん\nぶどう\nいちご\nすいか\nもも\nなし\nかき\nうめ\nびわ\nめろん\nばなな\nれもん\n");

struct PhraseCase {
    const char* name;
    int kind;
    QString words;
    int cols, rows;  // the size controls before the preview
    QString phrase;  // as typed
    int order;       // the order box's item
    bool fit;
    std::string spelled;  // UTF-8: what the uncovered cells spell
};

TEST_F(WindowTest, APreviewSpellsTheTypedPhraseInTheChosenOrder) {
    const PhraseCase cases[] = {
        // Six distinct letters in eight cells: the two left over hold the phrase, in the kind's case.
        {"Latin, rows", UpperAlphabet, QStringLiteral("CAT\nDOG\n"), 4, 2, QStringLiteral("hi"), 0, false, "HI"},
        {"Latin, columns", UpperAlphabet, QStringLiteral("CAT\nDOG\n"), 4, 2, QStringLiteral("hi"), 1, false, "HI"},
        {"hiragana, fitted, columns", Hiragana, kFruits, 15, 15, QStringLiteral("ありがとう"), 1, true, "ありがとう"},
        {"hiragana, fitted, rows", Hiragana, kFruits, 50, 50, QStringLiteral("くだもの"), 0, true, "くだもの"},
    };
    for (const PhraseCase& c : cases) {
        SCOPED_TRACE(c.name);
        form->rgKindOfCharacter->SetItemIndex(c.kind);
        form->memWordList->setPlainText(c.words);
        form->edtYokoMasu->setText(QString::number(c.cols));
        form->edtTateMasu->setText(QString::number(c.rows));
        form->edtPhrase->setText(c.phrase);
        form->cmbPhraseOrder->setCurrentIndex(c.order);
        form->cbPhraseFit->setChecked(c.fit);
        form->btnPreview->click();  // a box (a refusal, a warning) would fail the test

        ASSERT_TRUE(form->Sheet.Puzzle);
        const Puzzle& puzzle = *form->Sheet.Puzzle;
        ASSERT_TRUE(puzzle.Completed());
        const int width = CellBytes(static_cast<KindOfCharacter>(c.kind));
        const int rows = static_cast<int>(puzzle.Rows().size());
        const int cols = static_cast<int>(puzzle.Rows().front().size()) / width;
        if (c.fit) {
            // The grid chosen, no larger than the words and the phrase need, is in both size pairs.
            EXPECT_LE(std::abs(cols - rows), 2);
            EXPECT_LE(cols * rows, 10 * 10);
        } else {
            EXPECT_EQ(cols, c.cols);
            EXPECT_EQ(rows, c.rows);
        }
        EXPECT_EQ(form->sbYokoMasu->value(), cols);
        EXPECT_EQ(form->sbTateMasu->value(), rows);
        EXPECT_EQ(form->edtYokoMasu->text(), QString::number(cols));
        EXPECT_EQ(form->edtTateMasu->text(), QString::number(rows));

        const PhraseOrder order = c.order == 1 ? PhraseOrder::Columns : PhraseOrder::Rows;
        std::string spelled;
        for (const GridCell& cell : Uncovered(puzzle, cols, width, order)) spelled += CellText(puzzle, cell, width);
        EXPECT_EQ(spelled, Sjis(c.spelled));

        // The preview's answer sheet: the line for the order, then the phrase in its boxes.
        RecordingCanvas canvas;
        form->MakePrint(canvas, 320, 441, 1);
        const std::string line = Sjis(order == PhraseOrder::Rows ? "のこった文字を上から順に読むと？" : "のこった文字を右の列から順に読むと？");
        const auto& texts = canvas.Texts();
        const auto at = std::find_if(texts.begin(), texts.end(), [&](const RecordedText& t) { return t.bytes == line; });
        ASSERT_NE(at, texts.end()) << canvas.Log();
        std::string inBoxes;
        for (auto t = at + 1; t != texts.end(); ++t) inBoxes += t->bytes;
        EXPECT_EQ(inBoxes, Sjis(c.spelled));
    }
}

// Refused before generating, in the window's error box: the last puzzle stays.
TEST_F(WindowTest, APhraseTheGridCannotTakeIsRefusedInJapanese) {
    const struct {
        const char* name;
        int kind;
        int size;
        QString phrase;
        QString message;
    } cases[] = {
        {"kana in a Latin grid", UpperAlphabet, 15, QStringLiteral("ねこ"),
         QStringLiteral("答えの言葉の「ね」は、この地の文字の種類のマスには入れられません")},
        {"katakana in a hiragana grid", Hiragana, 15, QStringLiteral("あイ"),
         QStringLiteral("答えの言葉の「イ」は、この地の文字の種類のマスには入れられません")},
        {"longer than the grid", UpperAlphabet, 2, QStringLiteral("ABCDE"), QStringLiteral("答えの言葉がマスの数より長くなっています")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form->rgKindOfCharacter->SetItemIndex(c.kind);
        form->memWordList->setPlainText(c.kind == UpperAlphabet ? QStringLiteral("A\n") : QStringLiteral("あ\n"));
        form->edtYokoMasu->setText(QString::number(c.size));
        form->edtTateMasu->setText(QString::number(c.size));
        form->edtPhrase->setText(c.phrase);
        const auto seen = answerer->AnswerNextBox();
        form->btnPreview->click();
        ASSERT_TRUE(seen->shown);
        EXPECT_EQ(seen->icon, QMessageBox::Critical);
        EXPECT_EQ(seen->text, c.message);
        EXPECT_FALSE(form->Sheet.Puzzle.has_value());
        EXPECT_FALSE(form->btnPrint->isEnabled());
        EXPECT_TRUE(form->isVisible());
    }
}

TEST_F(WindowTest, APhraseTheWordsCannotLeaveIsWarnedAboutWithTheCellsMissed) {
    // 225 cells less CAT's 3 leave 222 for a phrase of 2.
    form->memWordList->setPlainText(QStringLiteral("CAT\n"));
    form->edtPhrase->setText(QStringLiteral("HI"));
    const auto seen = answerer->AnswerNextBox();
    form->btnPreview->click();
    ASSERT_TRUE(seen->shown);
    EXPECT_EQ(seen->icon, QMessageBox::Warning);
    EXPECT_EQ(seen->text, QStringLiteral("答えの言葉より、のこるマスが220こ多くなります。マスを減らすか、言葉を増やしてください。"));
    ASSERT_TRUE(form->Sheet.Puzzle);
    EXPECT_FALSE(form->Sheet.Puzzle->Completed());
    EXPECT_TRUE(form->btnPrint->isEnabled()) << "the page shows what generation left, as after any warning";
}

// The order and the fit serve a phrase only: without one they are off and change nothing,
// so a seed gives the puzzle a window that never touched them gives.
TEST_F(WindowTest, AnEmptyPhraseIsNoPhrase) {
    EXPECT_FALSE(form->cmbPhraseOrder->isEnabled());
    EXPECT_FALSE(form->cbPhraseFit->isEnabled());
    form->edtPhrase->setText(QStringLiteral("A"));
    EXPECT_TRUE(form->cmbPhraseOrder->isEnabled());
    EXPECT_TRUE(form->cbPhraseFit->isEnabled());
    form->cmbPhraseOrder->setCurrentIndex(1);
    form->cbPhraseFit->setChecked(true);
    form->edtPhrase->clear();
    EXPECT_FALSE(form->cmbPhraseOrder->isEnabled());
    EXPECT_FALSE(form->cbPhraseFit->isEnabled());

    TForm1 untouched(std::make_unique<SeededRandom>(7));
    for (TForm1* window : {form.get(), &untouched}) {
        window->memWordList->setPlainText(QStringLiteral("CAT\nDOG\nBIRD\n"));
        EXPECT_TRUE(window->ReadWorksheetSettings().Phrase.empty());
        window->btnPreviewClick();  // without a phrase the fit is no refusal: no box
    }
    ASSERT_TRUE(form->Sheet.Puzzle && untouched.Sheet.Puzzle);
    EXPECT_EQ(form->Sheet.Puzzle->Rows(), untouched.Sheet.Puzzle->Rows());
    EXPECT_EQ(form->Sheet.Puzzle->Placements(), untouched.Sheet.Puzzle->Placements());
    EXPECT_TRUE(form->Sheet.Puzzle->Phrase().empty());
    EXPECT_EQ(form->sbYokoMasu->value(), 15);
    EXPECT_EQ(form->sbTateMasu->value(), 15);
}

// Between the title's frame and the inputs' frame, over the inputs' width, on no other
// control, its check box as wide as its caption needs; the keyboard reaches it last.
TEST_F(WindowTest, ThePhraseRowLiesInTheBandUnderTheTitle) {
    EXPECT_EQ(form->lblPhrase->text(), QStringLiteral("答えの言葉"));
    EXPECT_EQ(form->cmbPhraseOrder->itemText(0), QStringLiteral("横書き"));
    EXPECT_EQ(form->cmbPhraseOrder->itemText(1), QStringLiteral("縦書き"));
    EXPECT_EQ(form->cmbPhraseOrder->count(), 2);
    EXPECT_EQ(form->cbPhraseFit->text(), QStringLiteral("マスを合わせる"));
    EXPECT_GE(form->cbPhraseFit->width(), form->cbPhraseFit->sizeHint().width());

    const QList<QWidget*> row = {form->lblPhrase, form->edtPhrase, form->cmbPhraseOrder, form->cbPhraseFit};
    const QRect band(form->Bevel2->x(), form->Bevel3->geometry().bottom() + 1, form->Bevel2->width(),
                     form->Bevel2->y() - form->Bevel3->geometry().bottom() - 1);
    for (QWidget* w : row) {
        EXPECT_TRUE(band.contains(w->geometry())) << w->metaObject()->className();
        for (QWidget* other : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w != other) {
                EXPECT_FALSE(w->geometry().intersects(other->geometry())) << other->metaObject()->className();
            }
        }
    }
}

}  // namespace
}  // namespace nazorio::testing
