// The program's icon and names, Qt's own dialogs speaking Japanese, and the grid-font
// dialog: one Escape closes all of it, it lists the faces that show Japanese, it fits a
// small screen.
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QListView>
#include <QPrintDialog>
#include <QPushButton>

#include "output/FaceNames.h"
#include "tests/support/ImageScan.h"
#include "tests/support/WindowFixture.h"
#include "ui/Application.h"
#include "ui/FontColorDialog.h"

namespace nazorio::testing {
namespace {

// isVisibleTo leaves out buttons hidden inside the dialog without requiring the dialog itself to
// be on screen. The texts keep their & shortcut marks, so expected strings must contain them too.
QStringList ButtonTexts(const QWidget& dialog) {
    QStringList texts;
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->isVisibleTo(&dialog)) texts << button->text();
    return texts;
}

// Hidden labels are included here, unlike hidden buttons in ButtonTexts.
QStringList LabelTexts(const QWidget& dialog) {
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
    return texts;
}

TEST_F(WindowTest, WindowShowsTheProgramsIconAndNamesItsDesktopEntry) {
    const QIcon icon = form->windowIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : {16, 24, 32, 48, 64})
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    // The picture, not an empty square: the red outline of the word.
    const auto red = [](QColor c) { return c.red() > 150 && c.green() < 110 && c.blue() < 110; };
    EXPECT_GT(ScanPixels(icon.pixmap(32).toImage(), red).count, 3);
    // Desktops find the entry that belongs to a window by this name, which Qt takes without the
    // .desktop ending.
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("jp.nazorio.nazorio"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("nazorio"));
}

TEST_F(WindowTest, TheProgramsIconArrivesAfterTheFirstFrame) {
    // The program gives its icon once the window has painted, not before.
    const QIcon programs = QApplication::windowIcon();
    QApplication::setWindowIcon(QIcon());
    QWidget window;
    window.resize(40, 30);
    SetProgramIconAfterFirstPaint(window);
    // Events are run while the window is still hidden: an icon that merely waited for the next
    // turn of the event loop would arrive now and fail the check below.
    QCoreApplication::processEvents();
    EXPECT_TRUE(QApplication::windowIcon().isNull());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Exposure does not promise that the icon has been set yet, so the test keeps the event loop
    // running until it arrives.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::windowIcon().isNull(); }));
    for (const int size : {16, 24, 32, 48, 64})
        EXPECT_TRUE(QApplication::windowIcon().availableSizes().contains(QSize(size, size))) << size;
    QApplication::setWindowIcon(programs);
}

TEST_F(WindowTest, FileDialogsSpeakJapanese) {
    const struct {
        // A pointer to member lets the table name a button before there is a particular form; the
        // click below joins it to the fixture's form.
        QPushButton* TForm1::*button;
        const char* title;
        const char* accept;
    } cases[] = {
        {&TForm1::btnOpen, "開く", "開く(&O)"},
        {&TForm1::lbSave, "名前を付けて保存", "保存(&S)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        bool seen = false;
        // Takes the place of running the dialog: it inspects the widget it is handed and returns
        // no file name. It refers to locals of this round, so it must be called only by the click
        // below; the next round installs its own.
        form->RunFileDialog = [&](QWidget& dialog) -> std::optional<QString> {
            seen = true;
            EXPECT_TRUE(dialog.windowTitle().startsWith(QString::fromUtf8(c.title))) << dialog.windowTitle().toStdString();
            auto* buttons = dialog.findChild<QDialogButtonBox*>();
            // An ASSERT returns without a value, which does not compile in a lambda that returns
            // an optional. The EXPECT reports the null and the next line leaves.
            EXPECT_NE(buttons, nullptr);
            if (!buttons) return std::nullopt;
            EXPECT_EQ(buttons->buttons().size(), 2);
            for (QAbstractButton* b : buttons->buttons()) {
                // The role tells the two buttons apart, so the check does not depend on the order
                // in which the platform's style lays them out.
                const QString expected = buttons->buttonRole(b) == QDialogButtonBox::RejectRole
                                             ? QStringLiteral("キャンセル")
                                             : QString::fromUtf8(c.accept);
                EXPECT_EQ(b->text(), expected);
            }
            const QStringList labels = LabelTexts(dialog);
            EXPECT_TRUE(labels.contains(QStringLiteral("アドレス:"))) << labels.join('|').toStdString();
            EXPECT_TRUE(labels.contains(QStringLiteral("ファイル名(&N):"))) << labels.join('|').toStdString();
            return std::nullopt;
        };
        (form.get()->*c.button)->click();
        // If the button never reached the hook, none of the expectations inside it would have run
        // and the test would pass without having tested a thing.
        EXPECT_TRUE(seen);
    }
}

TEST_F(WindowTest, PrinterSetupSpeaksJapanese) {
    QStringList buttons;
    QStringList labels;
    // The answer has to be planned before the click, because the click does not return while the
    // modal dialog is open. The texts are copied out so that they can be checked after the dialog
    // has closed.
    const auto ran = answerer->AnswerNextDialog([&](QDialog& dialog) {
        EXPECT_NE(qobject_cast<QPrintDialog*>(&dialog), nullptr);
        buttons = ButtonTexts(dialog);
        labels = LabelTexts(dialog);
        dialog.reject();
    });
    form->btnMaintenance->click();
    ASSERT_TRUE(*ran);
    EXPECT_TRUE(buttons.contains(QStringLiteral("キャンセル"))) << buttons.join('|').toStdString();
    EXPECT_TRUE(buttons.contains(QStringLiteral("オプション(&O) >>"))) << buttons.join('|').toStdString();
    EXPECT_TRUE(labels.contains(QStringLiteral("名前(&N):"))) << labels.join('|').toStdString();
    // The Japanese text being present does not rule out an untranslated button beside it, so the
    // English one is checked for as well.
    EXPECT_FALSE(buttons.contains(QStringLiteral("Cancel")));
}

class FontDialogTest : public WindowTest {
protected:
    // Opens ﾌｫﾝﾄ設定 and runs `answer` on the dialog, which must close it.
    void OpenFontDialog(const std::function<void(TFontColorDialog&)>& answer) {
        const auto ran = answerer->AnswerNextDialog([&](QDialog& dialog) {
            // A failed ASSERT leaves only this lambda, not the test that called OpenFontDialog;
            // answer is then not run.
            auto* fonts = dynamic_cast<TFontColorDialog*>(&dialog);
            ASSERT_NE(fonts, nullptr);
            answer(*fonts);
        });
        // Returns only after the dialog has closed, so callers may check the sheet straight after
        // OpenFontDialog.
        form->btnFont->click();
        EXPECT_TRUE(*ran);
    }

    // The font chooser gives no public access to its lists, so this relies on the face list being
    // its first QListView child. value(0) gives null when there is no list view at all.
    static QListView* FamilyList(TFontColorDialog& dialog) {
        return dialog.FontChooser()->findChildren<QListView*>().value(0);
    }

    // Reads the model rather than the view, so faces scrolled out of sight are included, in the
    // order of their rows.
    static QStringList ListedFaces(TFontColorDialog& dialog) {
        QStringList listed;
        QAbstractItemModel* model = FamilyList(dialog)->model();
        for (int row = 0; row < model->rowCount(); ++row) listed << model->index(row, 0).data().toString();
        return listed;
    }

    static QStringList SchoolFaceNames() {
        QStringList names;
        for (const char* face : SchoolFaces) names << QString::fromUtf8(face);
        return names;
    }
};

// Each round changes both face and colour before cancelling; otherwise an unchanged sheet would
// prove nothing. The ways to cancel differ in which widget receives the event first.
TEST_F(FontDialogTest, OneEscapeClosesTheWholeDialogAndChangesNothing) {
    const std::string face = form->Sheet.GridFontName;
    const Rgb color = form->Sheet.GridFontColor;
    const struct {
        const char* how;
        std::function<void(TFontColorDialog&)> close;
    } cancels[] = {
        {"Escape in the face list",
         [](TFontColorDialog& d) {
             // The key goes to a widget inside the embedded chooser. A QDialog takes Escape as its
             // own rejection, so the chooser could close alone and leave an empty frame around it;
             // the isVisible checks would show that.
             QListView* list = FamilyList(d);
             list->setFocus();
             QTest::keyClick(list, Qt::Key_Escape);
         }},
        {"Escape on a colour", [](TFontColorDialog& d) { QTest::keyClick(d.ColorButtons()->button(3), Qt::Key_Escape); }},
        {"the close box", [](TFontColorDialog& d) { d.windowHandle()->close(); }},
        {"キャンセル", [](TFontColorDialog& d) {
             d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
         }},
    };
    for (const auto& cancel : cancels) {
        SCOPED_TRACE(cancel.how);
        OpenFontDialog([&](TFontColorDialog& dialog) {
            // Checked at each opening, since an earlier round's Escape might have hidden only the
            // chooser.
            EXPECT_TRUE(dialog.FontChooser()->isVisible()) << "the whole dialog shows";
            dialog.FontChooser()->setCurrentFont(QFont(QStringLiteral("IPAMincho")));
            dialog.ColorButtons()->button(9)->click();
            cancel.close(dialog);
            EXPECT_FALSE(dialog.isVisible());
        });
        EXPECT_EQ(form->Sheet.GridFontName, face);
        EXPECT_EQ(form->Sheet.GridFontColor, color);
    }
    // The rounds above look at the sheet; this opening looks at the dialog itself, where the
    // colour clicked before cancelling must not linger.
    OpenFontDialog([](TFontColorDialog& dialog) {
        EXPECT_TRUE(dialog.FontChooser()->isVisible());
        EXPECT_EQ(dialog.SelectedColor(), QColor(Qt::black)) << "cancelling restored the colour";
        dialog.reject();
    });
}

TEST_F(FontDialogTest, ReturnInTheFaceListConfirmsTheWholeDialog) {
    // QFontInfo gives the family Qt really uses for the request, which may differ from the name
    // asked for; the sheet is compared with that one.
    const QString mincho = QFontInfo(QFont(QStringLiteral("IPAMincho"))).family();
    OpenFontDialog([&](TFontColorDialog& dialog) {
        dialog.FontChooser()->setCurrentFont(QFont(mincho));
        dialog.ColorButtons()->button(12)->click();
        QListView* list = FamilyList(dialog);
        list->setFocus();
        // Return is sent to the face list, not to the OK button, so it has to pass from the
        // embedded chooser to the outer dialog and carry both the face and the colour of button
        // 12, blue, with it.
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(form->Sheet.GridFontName, mincho.toStdString());
    EXPECT_EQ(form->Sheet.GridFontColor, (Rgb{0, 0, 255}));
    OpenFontDialog([](TFontColorDialog& dialog) {
        EXPECT_TRUE(dialog.FontChooser()->isVisible());
        dialog.reject();
    });
}

TEST_F(FontDialogTest, ListsJapaneseFacesWithAJapaneseSampleInAJapaneseDialog) {
    OpenFontDialog([](TFontColorDialog& dialog) {
        // The faces that may appear: those the font database counts as Japanese and the school
        // faces. The loop proves that no others are listed; the two named faces below prove that
        // the list is neither missing a known face nor left unfiltered.
        const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese) + SchoolFaceNames();
        const QStringList listed = ListedFaces(dialog);
        EXPECT_FALSE(listed.isEmpty());
        for (const QString& face : listed) EXPECT_TRUE(japanese.contains(face)) << face.toStdString();
        EXPECT_TRUE(listed.contains(QStringLiteral("IPAGothic"))) << listed.join('|').toStdString();
        EXPECT_FALSE(listed.contains(QStringLiteral("DejaVu Sans")));

        // The object name is internal to Qt's font dialog, so a Qt that renames the field stops
        // the test at the ASSERT.
        auto* sample = dialog.FontChooser()->findChild<QLineEdit*>(QStringLiteral("qt_fontDialog_sampleEdit"));
        ASSERT_NE(sample, nullptr);
        EXPECT_EQ(sample->text(), QStringLiteral("あア亜Aa"));
        const QStringList labels = LabelTexts(dialog);
        EXPECT_TRUE(labels.contains(QStringLiteral("フォント(&F)"))) << labels.join('|').toStdString();
        EXPECT_TRUE(labels.contains(QStringLiteral("サイズ(&S)")));
        EXPECT_EQ(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text(),
                  QStringLiteral("キャンセル"));

        // Room for the window frame and a desktop panel on a 1024 x 768 screen.
        EXPECT_LE(dialog.width(), 1000);
        EXPECT_LE(dialog.height(), 680);
        dialog.reject();
    });
}

// Installed by tools/install-deps.sh. Klee One is not among the faces fontconfig counts
// as Japanese, and is listed all the same.
TEST_F(FontDialogTest, TheSchoolFacesAreListedAndKeptLikeAnyOther) {
    ASSERT_FALSE(QFontDatabase::families(QFontDatabase::Japanese).contains(QStringLiteral("Klee One")))
        << "fontconfig now counts Klee One as Japanese: this test no longer tests the addition";
    OpenFontDialog([](TFontColorDialog& dialog) {
        const QStringList listed = ListedFaces(dialog);
        // Only faces absent from the list are reported, each by name, so a missing font
        // installation shows up here.
        for (const QString& face : SchoolFaceNames()) EXPECT_TRUE(listed.contains(face)) << face.toStdString();
        dialog.FontChooser()->setCurrentFont(QFont(QStringLiteral("IPAMincho")));
        EXPECT_EQ(ListedFaces(dialog), listed) << "filling the list again keeps them";
        QListView* list = FamilyList(dialog);
        // The position in listed serves as the row because ListedFaces keeps the model's order,
        // and the list has just been found unchanged after the refill.
        list->setCurrentIndex(list->model()->index(static_cast<int>(listed.indexOf(QStringLiteral("Klee One"))), 0));
        dialog.accept();
    });
    EXPECT_EQ(form->Sheet.GridFontName, "Klee One");
    // Cancelling another choice shows Klee One again, though the chooser cannot find it itself.
    OpenFontDialog([](TFontColorDialog& dialog) {
        dialog.FontChooser()->setCurrentFont(QFont(QStringLiteral("IPAMincho")));
        dialog.reject();
    });
    // Accepting without touching anything must write the same face back, so a dialog that had
    // silently fallen back to another face would change the sheet and fail the last check.
    OpenFontDialog([](TFontColorDialog& dialog) {
        EXPECT_EQ(dialog.SelectedFont().family(), QStringLiteral("Klee One"));
        dialog.accept();
    });
    EXPECT_EQ(form->Sheet.GridFontName, "Klee One");
}

TEST_F(FontDialogTest, TheChosenColourIsShown) {
    OpenFontDialog([](TFontColorDialog& dialog) {
        EXPECT_TRUE(dialog.ColorButtons()->button(0)->isChecked());
        EXPECT_EQ(dialog.ColorName()->text(), QStringLiteral("黒"));
        // The same button is grabbed before and after the click, so a difference between the
        // pictures comes from its state and not from its colour.
        const QImage before = dialog.ColorButtons()->button(9)->grab().toImage();
        dialog.ColorButtons()->button(9)->click();
        EXPECT_TRUE(dialog.ColorButtons()->button(9)->isChecked());
        // The buttons exclude each other: choosing red, number 9, must release black, number 0.
        EXPECT_FALSE(dialog.ColorButtons()->button(0)->isChecked());
        EXPECT_EQ(dialog.ColorName()->text(), QStringLiteral("赤"));
        EXPECT_NE(dialog.ColorButtons()->button(9)->grab().toImage(), before) << "a chosen swatch looks chosen";
        dialog.reject();
    });
}

}  // namespace
}  // namespace nazorio::testing
