// The grid-size pairs: a scroll bar and an edit box kept equal, by real keys and clicks.
#include <QSignalSpy>

#include "tests/support/WindowFixture.h"

namespace nazorio::testing {
namespace {

// Replaces the edit box's whole text by typing, as a user selecting it all would.
void TypeOver(QLineEdit* edit, const char* keys) {
    // The text is selected first, so the first key replaces all of it and later keys append. Each
    // key is its own text change: "12" passes through "1" on its way.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, keys);
}

// Member pointers let one loop run the same checks on both pairs of whichever window the fixture
// has made.
struct GridPair {
    const char* name;
    QScrollBar* TForm1::*bar;
    QLineEdit* TForm1::*edit;
    int WorksheetSettings::*setting;
};
const GridPair kPairs[] = {
    {"columns", &TForm1::sbYokoMasu, &TForm1::edtYokoMasu, &WorksheetSettings::YokoMasu},
    {"rows", &TForm1::sbTateMasu, &TForm1::edtTateMasu, &WorksheetSettings::TateMasu},
};

// The steps build on each other: each pass starts from the bar's opening value and needs the text
// and position the step before left behind.
TEST_F(WindowTest, TypedNumbersMoveTheBarClampedAndTheBarWritesBack) {
    for (const GridPair& pair : kPairs) {
        SCOPED_TRACE(pair.name);
        QScrollBar* bar = form.get()->*pair.bar;
        QLineEdit* edit = form.get()->*pair.edit;

        // 0 lies below the bar's minimum, so the bar goes to 1 and its move writes "1" over the
        // typed text.
        TypeOver(edit, "0");
        EXPECT_EQ(bar->value(), 1);
        EXPECT_EQ(edit->text(), QStringLiteral("1"));

        TypeOver(edit, "7");
        EXPECT_EQ(bar->value(), 7);
        EXPECT_EQ(edit->text(), QStringLiteral("7"));
        // Typed without selecting, so the 5 lands behind the 7. The text becomes "75", the bar
        // stops at 50 and writes "50" back.
        QTest::keyClicks(edit, "5");
        EXPECT_EQ(bar->value(), 50);
        EXPECT_EQ(edit->text(), QStringLiteral("50"));

        // Past the end the bar stays at 50 and the text stays as typed; the bar's
        // position stands in the settings whatever the text says.
        QSignalSpy moves(bar, &QScrollBar::valueChanged);
        // End puts the cursor behind "50", so the next key makes "500".
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, "0");
        EXPECT_EQ(edit->text(), QStringLiteral("500"));
        EXPECT_EQ(bar->value(), 50);
        // No move means no write-back, which is why "500" can stand beside a bar at 50.
        EXPECT_EQ(moves.count(), 0);
        // The other pair is not at 50 now, so settings read from the wrong bar would show here.
        EXPECT_EQ(form->ReadWorksheetSettings().*pair.setting, 50);

        TypeOver(edit, "0");
        EXPECT_EQ(bar->value(), 1);
    }
    // Read after both passes: working on the rows must have left the columns at 1.
    const WorksheetSettings s = form->ReadWorksheetSettings();
    EXPECT_EQ(s.YokoMasu, 1);
    EXPECT_EQ(s.TateMasu, 1);
}

TEST_F(WindowTest, TextThatIsNoNumberIsReportedAndTheBarStays) {
    QLineEdit* edit = form->edtYokoMasu;
    QScrollBar* bar = form->sbYokoMasu;

    // Deleting the last digit leaves the empty text.
    TypeOver(edit, "5");
    ASSERT_EQ(bar->value(), 5);
    // Asked for before the key is pressed, because the box opens and must be answered while that
    // key is still being handled.
    auto seen = answerer->AnswerNextBox();
    QTest::keyClick(edit, Qt::Key_Backspace);
    ASSERT_TRUE(seen->shown);
    EXPECT_EQ(seen->text, QStringLiteral("'' は整数ではありません"));
    EXPECT_EQ(seen->title, QStringLiteral("ナゾリオ"));
    EXPECT_EQ(seen->icon, QMessageBox::Critical);
    EXPECT_EQ(bar->value(), 5);
    EXPECT_EQ(edit->text(), QString());
    // Typing goes on as usual afterwards.
    edit->setFocus();
    QTest::keyClicks(edit, "9");
    EXPECT_EQ(bar->value(), 9);
    EXPECT_EQ(edit->text(), QStringLiteral("9"));

    // Both "1" and "12" are numbers, so no box comes up until the letter is typed.
    TypeOver(edit, "12");
    ASSERT_EQ(bar->value(), 12);
    seen = answerer->AnswerNextBox();
    edit->setFocus();
    QTest::keyClicks(edit, "a");
    ASSERT_TRUE(seen->shown);
    EXPECT_EQ(seen->text, QStringLiteral("'12a' は整数ではありません"));
    EXPECT_EQ(bar->value(), 12);
    EXPECT_EQ(edit->text(), QStringLiteral("12a"));
}

// A page is ten, cut off at the ends: 45 goes to 50 rather than 55, and 5 goes to 1 rather than
// -5.
TEST_F(WindowTest, PageClicksMoveByTenAndStopAtTheEnds) {
    QScrollBar* bar = form->sbTateMasu;
    const struct {
        int from;
        QStyle::SubControl part;
        int to;
    } cases[] = {
        {15, QStyle::SC_ScrollBarAddPage, 25},
        {45, QStyle::SC_ScrollBarAddPage, 50},
        {5, QStyle::SC_ScrollBarSubPage, 1},
        {30, QStyle::SC_ScrollBarSubPage, 20},
    };
    for (const auto& c : cases) {
        // Set before the spy exists, so that only the click's own move is counted.
        bar->setValue(c.from);
        QSignalSpy moves(bar, &QScrollBar::valueChanged);
        // The part is measured anew for each case, since the page areas change size with the
        // thumb's position.
        QTest::mouseClick(bar, Qt::LeftButton, {}, ScrollBarPart(bar, c.part).center());
        EXPECT_EQ(bar->value(), c.to) << "from " << c.from;
        // The edit box's new text must not move the bar a second time.
        EXPECT_EQ(moves.count(), 1) << "from " << c.from;
        EXPECT_EQ(form->edtTateMasu->text(), QString::number(c.to));
    }
}

TEST_F(WindowTest, KeysOnTheBarMoveItAndTheEditBoxFollows) {
    QScrollBar* bar = form->sbYokoMasu;
    bar->setFocus();
    // One chain, starting from 15: each key acts on the value the last one left, so the order
    // matters. Page Up from 5 stops at 1, and keys pressed at an end change nothing.
    const struct {
        Qt::Key key;
        int to;
    } steps[] = {{Qt::Key_Right, 16}, {Qt::Key_Down, 17}, {Qt::Key_Left, 16},     {Qt::Key_Up, 15},
                 {Qt::Key_PageDown, 25}, {Qt::Key_PageUp, 15}, {Qt::Key_PageUp, 5}, {Qt::Key_PageUp, 1},
                 {Qt::Key_Left, 1},    {Qt::Key_End, 50},      {Qt::Key_PageDown, 50}, {Qt::Key_Right, 50},
                 {Qt::Key_Home, 1}};
    for (const auto& step : steps) {
        QTest::keyClick(bar, step.key);
        EXPECT_EQ(bar->value(), step.to) << "key " << step.key;
        EXPECT_EQ(form->edtYokoMasu->text(), QString::number(step.to));
    }
}

TEST_F(WindowTest, DraggingTheThumbUpdatesTheEditBoxAllTheWay) {
    QScrollBar* bar = form->sbYokoMasu;
    QStringList textsSeen;
    QObject::connect(form->edtYokoMasu, &QLineEdit::textChanged, &context_,
                     [&](const QString& text) { textsSeen.append(text); });

    const QPoint grab = ScrollBarPart(bar, QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(bar, Qt::LeftButton, {}, grab);
    for (int dx = 4; dx <= 40; dx += 4) {
        const QPoint at = grab + QPoint(dx, 0);
        // A move has no button of its own, but must say the left one is still held, or the bar
        // would not take it as a drag.
        QMouseEvent move(QEvent::MouseMove, at, bar->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
        // Before the button is released the box already shows where the thumb is.
        EXPECT_EQ(form->edtYokoMasu->text(), QString::number(bar->value())) << "dx " << dx;
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grab + QPoint(40, 0));

    EXPECT_GT(bar->value(), 15);
    // Ten moves are sent, but a short one may leave the value as it was, so fewer texts are
    // enough.
    EXPECT_GE(textsSeen.size(), 5) << textsSeen.join(' ').toStdString();
    EXPECT_EQ(form->edtYokoMasu->text(), QString::number(bar->value()));
}

}  // namespace
}  // namespace nazorio::testing
