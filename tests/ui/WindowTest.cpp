// The main window as it starts, its keyboard order, its error report and its closing.
#include <QFontDatabase>
#include <QSignalSpy>
#include <stdexcept>

#include "generation/Generation.h"
#include "tests/support/EventCounter.h"
#include "tests/support/MessageOf.h"
#include "tests/support/RecordingCanvas.h"
#include "tests/support/WindowFixture.h"
#include "ui/GradeBox.h"

namespace nazorio::testing {
namespace {

TEST_F(WindowTest, StartsWithTheDefaultInputs) {
    EXPECT_EQ(QApplication::focusWidget(), form->memWordList);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ナゾリオ"));
    EXPECT_EQ(form->Label4->text(), QStringLiteral("ナゾリオ Ver. 1.05"));
    EXPECT_EQ(form->size(), QSize(675, 495));
    EXPECT_EQ(form->sbYokoMasu->value(), 15);
    EXPECT_EQ(form->sbTateMasu->value(), 15);
    EXPECT_EQ(form->edtYokoMasu->text(), QStringLiteral("15"));
    EXPECT_EQ(form->edtTateMasu->text(), QStringLiteral("15"));
    ASSERT_EQ(form->rgKindOfCharacter->ItemIndex(), 0);
    EXPECT_EQ(form->rgKindOfCharacter->Item(0)->text(), QStringLiteral("英語(半角英大)"));
    ASSERT_EQ(form->rgMojiVisible->ItemIndex(), 0);
    EXPECT_EQ(form->rgMojiVisible->Item(0)->text(), QStringLiteral("出す"));
    EXPECT_TRUE(form->cbTate->isChecked());
    EXPECT_TRUE(form->cbYoko->isChecked());
    EXPECT_TRUE(form->cbNaname->isChecked());
    EXPECT_EQ(form->PrnNum->text(), QStringLiteral("1"));
    EXPECT_FALSE(form->btnPrint->isEnabled());
    EXPECT_EQ(form->memWordList->toPlainText(), QString());
    EXPECT_EQ(form->PaintBox1->geometry(), QRect(337, 29, 320, 441));

    // FormCreate has run.
    EXPECT_EQ(form->Sheet.PrintNo, 1);
    EXPECT_EQ(form->Sheet.GridFontName, "ＭＳ ゴシック");
    EXPECT_FALSE(form->Sheet.Puzzle.has_value());
}

// The command and the page start from default settings; a worksheet made with them is the
// one the window makes as it starts.
TEST_F(WindowTest, TheStartStateReadsAsTheDefaultSettings) {
    const WorksheetSettings defaults;
    const WorksheetSettings read = form->ReadWorksheetSettings();
    EXPECT_EQ(read.YokoMasu, defaults.YokoMasu);
    EXPECT_EQ(read.TateMasu, defaults.TateMasu);
    EXPECT_EQ(read.KindOfCharacter, defaults.KindOfCharacter);
    EXPECT_EQ(read.AllowedDirections, defaults.AllowedDirections);
    EXPECT_EQ(read.MojiVisible, defaults.MojiVisible);
    EXPECT_EQ(read.Qsentence1, defaults.Qsentence1);
    EXPECT_EQ(read.Qsentence2, defaults.Qsentence2);
    EXPECT_EQ(read.WordMemoLines, defaults.WordMemoLines);
}

TEST_F(WindowTest, ResizingMovesNothing) {
    QMap<QWidget*, QRect> before;
    for (QWidget* w : form->findChildren<QWidget*>()) before.insert(w, w->geometry());
    form->resize(900, 700);
    QApplication::processEvents();
    form->resize(400, 300);
    QApplication::processEvents();
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_EQ(it.key()->geometry(), it.value()) << it.key()->metaObject()->className();
}

TEST_F(WindowTest, NoCaptionIsCutOff) {
    // Each label is at least as wide as Qt sizes it for its caption in its own face, and
    // as tall, but for the preview's heading, whose height the layout fixes.
    const QList<QLabel*> labels = form->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 9);  // the eight captions and the later-kanji line
    for (const QLabel* label : labels) {
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        if (label != form->Label12) {
            EXPECT_GE(label->height(), label->sizeHint().height()) << label->text().toStdString();
        }
    }
}

TEST_F(WindowTest, ControlsShowTheStandInFacesAtTheirCharacterHeights) {
    const struct {
        QWidget* control;
        const char* face;
        int pixels;
    } cases[] = {
        {form->Label4, "IPAPGothic", 12},        {form->Label6, "IPAPGothic", 12},
        {form->Label12, "IPAMincho", 13},        {form->EdtQsentence1, "IPAPGothic", 12},
        {form->edtYokoMasu, "IPAPGothic", 12},   {form->memWordList, "IPAPGothic", 12},
        {form->btnPreview, "IPAPGothic", 13},    {form->btnClose, "IPAPGothic", 12},
        {form->cbNaname, "IPAPGothic", 12},      {form->rgKindOfCharacter->Item(4), "IPAPGothic", 12},
    };
    for (const auto& c : cases) {
        const QFontInfo shown(c.control->font());
        EXPECT_EQ(shown.family().toStdString(), c.face) << c.control->objectName().toStdString();
        EXPECT_EQ(shown.pixelSize(), c.pixels) << c.control->objectName().toStdString();
    }
}

// Tests and tools find a control by its member's name.
TEST_F(WindowTest, EachControlIsNamedAsItsMember) {
    const std::pair<const char*, QWidget*> members[] = {
        {"Bevel3", form->Bevel3},
        {"Label4", form->Label4},
        {"Bevel2", form->Bevel2},
        {"Label5", form->Label5},
        {"Label6", form->Label6},
        {"Label1", form->Label1},
        {"Label2", form->Label2},
        {"Label3", form->Label3},
        {"Label12", form->Label12},
        {"Bevel1", form->Bevel1},
        {"EdtQsentence1", form->EdtQsentence1},
        {"EdtQsentence2", form->EdtQsentence2},
        {"memWordList", form->memWordList},
        {"edtYokoMasu", form->edtYokoMasu},
        {"edtTateMasu", form->edtTateMasu},
        {"sbYokoMasu", form->sbYokoMasu},
        {"sbTateMasu", form->sbTateMasu},
        {"rgKindOfCharacter", form->rgKindOfCharacter},
        {"rgMojiVisible", form->rgMojiVisible},
        {"GroupBox1", form->GroupBox1},
        {"cbTate", form->cbTate},
        {"cbYoko", form->cbYoko},
        {"cbNaname", form->cbNaname},
        {"PrnNum", form->PrnNum},
        {"PaintBox1", form->PaintBox1},
        {"btnClear", form->btnClear},
        {"btnCa2Sm", form->btnCa2Sm},
        {"btnSm2Ca", form->btnSm2Ca},
        {"btnHira2Kata", form->btnHira2Kata},
        {"btnKata2Hira", form->btnKata2Hira},
        {"btnOpen", form->btnOpen},
        {"lbSave", form->lbSave},
        {"btnMaintenance", form->btnMaintenance},
        {"btnFont", form->btnFont},
        {"btnPreview", form->btnPreview},
        {"btnPrint", form->btnPrint},
        {"btnClose", form->btnClose},
        {"cmbKanjiGrade", form->cmbKanjiGrade},
        {"lblLaterKanji", form->lblLaterKanji},
        {"lblPhrase", form->lblPhrase},
        {"edtPhrase", form->edtPhrase},
        {"cmbPhraseOrder", form->cmbPhraseOrder},
        {"cbPhraseFit", form->cbPhraseFit},
    };
    for (const auto& [name, member] : members) {
        const QList<QWidget*> found = form->findChildren<QWidget*>(QString::fromLatin1(name));
        EXPECT_EQ(found, QList<QWidget*>{member}) << name;
    }
}

TEST_F(WindowTest, TheCloseButtonShowsTheDesktopsCloseIcon) {
    // The desktop's "window-close" where its icon theme has one, else Qt's own close
    // picture; named here directly, not through the style call the window makes.
    const QIcon close = QIcon::hasThemeIcon(QStringLiteral("window-close"))
                            ? QIcon::fromTheme(QStringLiteral("window-close"))
                            : QIcon(QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-close-16.png"));
    const QImage expected = close.pixmap(16).toImage();
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(form->btnClose->icon().pixmap(16).toImage(), expected);
    EXPECT_NE(form->btnPrint->icon().pixmap(16).toImage(), expected);
}

TEST_F(WindowTest, TabVisitsTheControlsInTheirOrder) {
    // 印刷 is disabled at start and so is skipped; a radio group is one stop.
    const QList<QWidget*> expected = {
        form->sbYokoMasu,     form->sbTateMasu,    form->edtYokoMasu, form->edtTateMasu,
        form->rgKindOfCharacter->Item(0),          form->btnOpen,     form->lbSave,
        form->btnClear,       form->btnPreview,    form->btnMaintenance, form->btnClose,
        form->btnFont,        form->EdtQsentence1, form->PrnNum,      form->EdtQsentence2,
        form->rgMojiVisible->Item(0),              form->btnHira2Kata, form->btnKata2Hira,
        form->cbTate,         form->cbYoko,        form->cbNaname,    form->btnCa2Sm,
        form->btnSm2Ca,       form->edtPhrase,     form->memWordList,
    };
    QList<QWidget*> visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget());
    }
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(visited[i], expected[i]) << "stop " << i << ": " << visited[i]->metaObject()->className() << " "
                                           << visited[i]->objectName().toStdString();
    }
    // Tab moved the focus out of the memo instead of typing into it.
    EXPECT_EQ(form->memWordList->toPlainText(), QString());

    // With a phrase, its order and fit follow it.
    form->edtPhrase->setText(QStringLiteral("A"));
    form->edtPhrase->setFocus();
    QTest::keyClick(form->edtPhrase, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->cmbPhraseOrder);
    QTest::keyClick(form->cmbPhraseOrder, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->cbPhraseFit);

    // Once enabled, 印刷 takes its place between プレビュー and 印刷設定.
    form->btnPrint->setEnabled(true);
    form->btnPreview->setFocus();
    QTest::keyClick(form->btnPreview, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->btnPrint);
}

TEST_F(WindowTest, OnlyTheGlyphButtonsHaveHints) {
    QMap<QWidget*, QString> hints;
    for (QWidget* w : form->findChildren<QWidget*>())
        if (!w->toolTip().isEmpty()) hints.insert(w, w->toolTip());
    const QMap<QWidget*, QString> expected = {
        {form->btnMaintenance, QStringLiteral("印刷の設定を変更")},
        {form->btnFont, QStringLiteral("印刷の設定を変更")},
        {form->btnPreview, QStringLiteral("印刷イメージを見る")},
        {form->btnPrint, QStringLiteral("パズモをを印刷")},
        {form->btnClose, QStringLiteral("プログラムを終了")},
    };
    EXPECT_EQ(hints, expected);
    for (QPushButton* b : {form->btnMaintenance, form->btnFont, form->btnPreview, form->btnPrint, form->btnClose})
        EXPECT_FALSE(b->icon().isNull()) << b->text().toStdString();
}

TEST_F(WindowTest, ErrorReportShowsTheMessageAndKeepsWhatWasDone) {
    const auto seen = answerer->AnswerNextBox();
    // The guard ends the failure: nothing escapes to the event loop.
    EXPECT_NO_THROW(form->Guarded([&] {
        form->memWordList->setPlainText(QStringLiteral("ねこ"));
        throw UserError("途中で止まりました");
    }));
    ASSERT_TRUE(seen->shown);
    EXPECT_EQ(seen->title, QStringLiteral("ナゾリオ"));
    EXPECT_EQ(seen->icon, QMessageBox::Critical);
    EXPECT_EQ(seen->text, QStringLiteral("途中で止まりました"));
    EXPECT_EQ(seen->buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(form->memWordList->toPlainText(), QStringLiteral("ねこ"));  // nothing undone
}

TEST_F(WindowTest, ErrorReportAlsoCatchesErrorsThatAreNotTheUsers) {
    const auto seen = answerer->AnswerNextBox();
    form->Guarded([] { throw std::out_of_range("index 7"); });
    ASSERT_TRUE(seen->shown);
    EXPECT_EQ(seen->text, QStringLiteral("index 7"));

    const auto seen2 = answerer->AnswerNextBox();
    form->Guarded([] { throw 42; });
    ASSERT_TRUE(seen2->shown);
    EXPECT_FALSE(seen2->text.isEmpty());
}

TEST_F(WindowTest, ReadsTheSettingsFromTheControlsNow) {
    form->sbYokoMasu->setValue(20);
    form->sbTateMasu->setValue(30);
    form->edtTateMasu->setText(QStringLiteral("500"));  // bar stays 50: only the bars count
    form->rgKindOfCharacter->SetItemIndex(3);
    form->cbNaname->setChecked(false);
    form->rgMojiVisible->SetItemIndex(1);
    form->EdtQsentence2->setText(QStringLiteral("がんばろう"));
    form->memWordList->setPlainText(QStringLiteral("いぬ\nCAT\n\n 猫\n"));

    const WorksheetSettings s = form->ReadWorksheetSettings();
    EXPECT_EQ(s.YokoMasu, 20);
    EXPECT_EQ(s.TateMasu, 50);
    EXPECT_EQ(s.KindOfCharacter, Katakana);
    EXPECT_EQ(s.AllowedDirections, (DirectionSet{.Tate = true, .Naname = false, .Yoko = true}));
    EXPECT_EQ(s.MojiVisible, 1);
    EXPECT_EQ(s.Qsentence1, DefaultQsentence1());
    EXPECT_EQ(s.Qsentence2, "\x82\xaa\x82\xf1\x82\xce\x82\xeb\x82\xa4");
    const std::vector<SjisText> lines = {"\x82\xa2\x82\xca", "CAT", "", " \x94\x4c"};
    EXPECT_EQ(s.WordMemoLines, lines);
}

// Beside 教育漢字, over the group's free right end, taking no other control's place; the
// words' later kanji show under the preview as a line, never in a box.
TEST_F(WindowTest, TheGradeBoxServesTheKanjiKindAndTheLaterKanjiShowUnderThePreview) {
    QComboBox* grade = form->cmbKanjiGrade;
    EXPECT_FALSE(grade->isEnabled());
    QStringList items;
    for (int i = 0; i < grade->count(); ++i) items.append(grade->itemText(i));
    EXPECT_EQ(items, (QStringList{"指定なし", "1年", "2年", "3年", "4年", "5年", "6年"}));
    EXPECT_EQ(grade->currentIndex(), 0);
    EXPECT_TRUE(form->rgKindOfCharacter->geometry().intersects(grade->geometry()));
    const QRadioButton* kanji = form->rgKindOfCharacter->Item(4);
    const QRect kanjiRow(kanji->mapTo(form.get(), QPoint(0, 0)), kanji->size());
    EXPECT_TRUE(kanjiRow.intersects(grade->geometry()));
    EXPECT_GE(grade->x(), kanjiRow.x() + kanji->sizeHint().width()) << "the caption 教育漢字 stays whole";
    for (QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w != grade && w != form->rgKindOfCharacter && w != form->Bevel2 && w->isVisible()) {
            EXPECT_FALSE(w->geometry().intersects(grade->geometry())) << w->metaObject()->className();
        }
    }

    form->rgKindOfCharacter->SetItemIndex(KyoikuKanji);
    EXPECT_TRUE(grade->isEnabled());
    grade->setCurrentIndex(3);
    form->memWordList->setPlainText(QStringLiteral("新潟\n鬱\n学校\n"));
    EXPECT_EQ(form->ReadWorksheetSettings().KanjiGrade, 3);
    form->btnPreviewClick();  // an unplanned box would fail the test
    EXPECT_EQ(form->lblLaterKanji->text(), QStringLiteral("3年までに習わない漢字: 潟（4年）、鬱（表にない）"));
    EXPECT_TRUE(form->lblLaterKanji->isVisible());

    form->rgKindOfCharacter->SetItemIndex(Hiragana);
    EXPECT_FALSE(grade->isEnabled());
    EXPECT_EQ(form->ReadWorksheetSettings().KanjiGrade, 0) << "the grade is for the kanji kind only";
    form->btnPreviewClick();
    EXPECT_EQ(form->lblLaterKanji->text(), QString());
}

// The window's face stands in as the application's font only while the controls are
// built: the dialogs find the desktop's font, and take the desktop's next one up when its
// theme changes, as they would had the application's font never been set.
TEST_F(WindowTest, TheApplicationsFontStaysTheDesktopsAndFollowsItsTheme) {
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    EXPECT_EQ(QGuiApplication::font(), desktop);
    EXPECT_NE(form->font(), desktop) << "else the test could not tell the two apart";
    for (QLineEdit* edit : form->findChildren<QLineEdit*>()) EXPECT_EQ(edit->font(), form->font());

    QGuiApplication::setFont(form->font());
    QEvent themeChange(QEvent::ThemeChange);
    ASSERT_NE(form->windowHandle(), nullptr);
    QCoreApplication::sendEvent(form->windowHandle(), &themeChange);
    EXPECT_EQ(QGuiApplication::font(), desktop);
}

// The grade boxes measure a caption in the window's size only and scale that width down
// to rule smaller sizes out; the size chosen is the one that measuring every size from
// the largest down to 10 pixels gives, also where the room lies on a size's very edge.
TEST_F(WindowTest, TheGradeBoxesCaptionSizeIsTheOneMeasuringEverySizeGives) {
    const auto measuringEverySize = [](QFont face, const QString& caption, int room) {
        for (int pixels = face.pixelSize(); pixels > 9; --pixels) {
            face.setPixelSize(pixels);
            if (QFontMetrics(face).horizontalAdvance(caption) <= room) break;
        }
        return face;
    };
    const QStringList captions = {"指定なし", "横書き", "縦書き", "1年", "6年", "Kanji grade"};
    QSet<int> sizesChosen;
    for (const int largest : {9, 10, 11, 12, 14}) {
        QFont face = form->font();
        face.setPixelSize(largest);
        for (const QString& caption : captions) {
            for (int room = 0; room <= 80; ++room) {
                const QFont expected = measuringEverySize(face, caption, room);
                EXPECT_EQ(CaptionFace(face, caption, room).pixelSize(), expected.pixelSize())
                    << caption.toStdString() << " at " << largest << " px in " << room << " px";
                sizesChosen.insert(expected.pixelSize());
            }
        }
    }
    EXPECT_EQ(sizesChosen, (QSet<int>{9, 10, 11, 12, 13, 14})) << "every way out was compared";

    QFont points = form->font();
    points.setPointSize(9);
    EXPECT_EQ(CaptionFace(points, "指定なし", 5), points) << "a face sized in points is drawn as it is";
}

TEST_F(WindowTest, ACharacterCodePage932LacksStopsReadingTheSettings) {
    form->memWordList->setPlainText(QStringLiteral("a\nb\nc😀"));
    const QString message = MessageOf<UserError>([&] { form->ReadWorksheetSettings(); });
    EXPECT_TRUE(message.contains(QStringLiteral("隠し文字データの3行目"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("😀"))) << message.toStdString();
}

// A preview made, then text the code page lacks typed into the window.
class PreviewTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        form->memWordList->setPlainText(QStringLiteral("CAT\nDOG\n"));
        ASSERT_TRUE(form->GeneratePuzzle().Completed());
    }
};

TEST_F(PreviewTest, TheMemosLinesAndThePhraseDoNotStopThePageBeingDrawn) {
    form->memWordList->appendPlainText(QStringLiteral("😀"));
    form->edtPhrase->setText(QStringLiteral("😀"));
    RecordingCanvas canvas;
    EXPECT_NO_THROW(form->MakePrint(canvas, 320, 441, 1));
    EXPECT_NE(canvas.Log().find("<43 41 54>"), std::string::npos) << canvas.Log();  // "CAT" in the word list
}

TEST_F(PreviewTest, APaintThatFailsIsReportedOnceUntilAPaintSucceeds) {
    const EventCounter boxes(QCoreApplication::instance(), QEvent::Show, &QMessageBox::staticMetaObject);
    form->EdtQsentence2->setText(QStringLiteral("😀"));
    auto seen = answerer->AnswerNextBox();
    form->PaintBox1->repaint();
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen->shown; }, 2000));
    EXPECT_TRUE(seen->text.contains(QStringLiteral("問題文の2行目"))) << seen->text.toStdString();

    // Closing the box repaints the preview; the same failure opens no second box. A
    // report is posted before the paint returns, so the posted events that follow each
    // repaint hold any box there is (the fixture fails the test on a box nobody answers).
    EXPECT_EQ(boxes.Count(), 1);
    for (int i = 0; i < 3; ++i) {
        form->PaintBox1->repaint();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(boxes.Count(), 1);

    form->EdtQsentence2->setText(QString());
    form->PaintBox1->repaint();
    form->EdtQsentence2->setText(QStringLiteral("😀"));
    seen = answerer->AnswerNextBox();
    form->PaintBox1->repaint();
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen->shown; }, 2000));
}

// Both ways of closing free the lists and end the event loop without a question.
void ExpectClosingEndsTheProgram(TForm1& form, const std::function<void()>& close) {
    form.Sheet.Puzzle.emplace(Puzzle::Parts{{"A"}, {"A"}, {"AB", "CD"}, {}, {}, 1, {}});
    QTimer::singleShot(0, &form, close);
    // A question box would hold the loop open; this ends the test instead of hanging.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QApplication::exit(99); });
    watchdog.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.Sheet.Puzzle.has_value());
}

TEST_F(WindowTest, TheCloseButtonEndsTheProgram) {
    ExpectClosingEndsTheProgram(*form, [this] { QTest::mouseClick(form->btnClose, Qt::LeftButton); });
}

TEST_F(WindowTest, TheWindowsCloseBoxEndsTheProgram) {
    // The close box reaches the window through the platform window, as the window manager's request does.
    ExpectClosingEndsTheProgram(*form, [this] { form->windowHandle()->close(); });
}

}  // namespace
}  // namespace nazorio::testing
