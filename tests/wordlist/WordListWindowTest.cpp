/*
 * Drives the main window's word memo through its buttons and checks the memo's text, the files on
 * disk and the boxes shown. A test first arranges the answers (AnswerDialogs for a file dialog,
 * answerer for a message box) and only then clicks, because the click runs the handler and its
 * modal dialogs before it returns. What a file dialog looked like stays in seen_ for checks after
 * the click. Files live in a temporary directory that each test gets anew.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <unistd.h>

#include "tests/support/QStringPrinter.h"
#include "tests/support/QtFiles.h"
#include "tests/support/WindowFixture.h"
#include "ui/TextBoundary.h"
#include "ui/WordListFile.h"
#include "ui/WordListTools.h"
#include "ui/WordMemo.h"


namespace nazorio {
namespace {

using testing::ReadFile;
using testing::WriteFile;

// Signed, so that kLimit + 1 serves directly as a QByteArray size.
constexpr qsizetype kLimit = static_cast<qsizetype>(text::WordFileLimitBytes);

// What the handler's file dialog looked like when it was shown.
struct SeenDialog {
    // Counts over the whole test, since AnswerDialogs does not reset it; the other fields describe
    // the last dialog only.
    int shown = 0;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    QStringList filters;
    QString selectedFilter;
    // Starts as the opposite of what the save test expects, so that check cannot pass without a
    // dialog having been seen.
    bool confirmsOverwrite = true;
};

class WordListTest : public testing::WindowTest {
protected:
    // Looked up on each call, because InputModeFollowsTheSelectedKind replaces the form; a
    // reference kept across that would dangle.
    WordMemo& Memo() { return *qobject_cast<WordMemo*>(form->memWordList); }

    // The next file dialogs answer `path` (nothing: cancelled), optionally after
    // selecting the filter entry `filter`.
    void AnswerDialogs(std::optional<QString> path, const QString& filter = QString()) {
        // Stays in force for later clicks until the next AnswerDialogs, hence the copies of path
        // and filter.
        form->RunFileDialog = [this, path, filter](QWidget& widget) -> std::optional<QString> {
            auto& dialog = static_cast<QFileDialog&>(widget);
            ++seen_.shown;
            seen_.mode = dialog.acceptMode();
            seen_.filters = dialog.nameFilters();
            seen_.selectedFilter = dialog.selectedNameFilter();
            seen_.confirmsOverwrite = !dialog.testOption(QFileDialog::DontConfirmOverwrite);
            // Only after the state is recorded, so selectedFilter tells what the handler had
            // preselected.
            if (!filter.isEmpty()) dialog.selectNameFilter(filter);
            return path;
        };
    }

    // Saves the memo under the chosen name; the error box's text if one was shown.
    QString Save(const QString& chosen) {
        AnswerDialogs(chosen);
        auto box = answerer->AnswerNextBox();
        form->lbSave->click();
        return box->shown ? box->text : QString();
    }

    // The path is handed over without a look at the disk, so a missing file reaches the handler as
    // well.
    QString Load(const QString& path) {
        AnswerDialogs(path);
        auto box = answerer->AnswerNextBox();
        form->btnOpen->click();
        return box->shown ? box->text : QString();
    }

    // The name is only joined to the directory: "no/folder/words" gives a path whose folders do
    // not exist.
    QString Path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    SeenDialog seen_;
};

TEST_F(WordListTest, SaveAppendsTxtUnlessTheNameEndsInItAndWritesCodePage932) {
    Memo().setPlainText("あ\nい");
    const struct {
        const char* chosen;
        const char* written;
        const char* filter;
    } cases[] = {
        {"words", "words.txt", ""},
        {"list.txt", "list.txt", ""},
        {"LOUD.TXT", "LOUD.TXT", ""},
        {"words.csv", "words.csv.txt", "全てのファイル (*)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        AnswerDialogs(Path(c.chosen), QString::fromUtf8(c.filter));
        form->lbSave->click();
        // Six bytes: two for あ, CR LF for the memo's single line feed, two for い, and no break
        // after the last line.
        EXPECT_EQ(ReadFile(Path(c.written)), QByteArray("\x82\xA0\r\n\x82\xA2", 6));
    }
    // Sorted again by character code, since QDir's default order ignores case; LOUD.TXT then
    // precedes list.txt. The full list also shows that no file was left under a name without the
    // suffix.
    QStringList written = QDir(dir.path()).entryList(QDir::Files);
    written.sort();
    EXPECT_EQ(written, (QStringList{"LOUD.TXT", "list.txt", "words.csv.txt", "words.txt"}));
    EXPECT_EQ(seen_.mode, QFileDialog::AcceptSave);
    EXPECT_FALSE(seen_.confirmsOverwrite) << "the save command asks about the file it writes, not the dialog";
}

TEST_F(WordListTest, SavingOverAFileAsksFirst) {
    // "data" becomes data.txt only through the added suffix, so the question has to concern the
    // final name, not the chosen one.
    for (const char* chosen : {"data", "data.txt"}) {
        SCOPED_TRACE(chosen);
        const QString path = Path("data.txt");
        WriteFile(path, "old words\r\n");
        // An hour back, so that any rewrite during the test would show in the file's time.
        const QDateTime written = QDateTime::currentDateTime().addSecs(-3600);
        {
            // setFileTime needs an open file, and ReadWrite opens it without truncating the old
            // words.
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::ReadWrite));
            ASSERT_TRUE(old.setFileTime(written, QFileDevice::FileModificationTime));
        }
        Memo().setPlainText("new");

        AnswerDialogs(Path(chosen));
        auto question = answerer->AnswerNextBox(QMessageBox::No);
        form->lbSave->click();
        ASSERT_TRUE(question->shown);
        EXPECT_EQ(question->icon, QMessageBox::Question);
        EXPECT_EQ(question->title, "ナゾリオ");
        EXPECT_TRUE(question->text.contains(FullPath(path))) << question->text.toStdString();
        EXPECT_EQ(question->buttons, (QStringList{"はい(&Y)", "いいえ(&N)"}));
        EXPECT_EQ(ReadFile(path), "old words\r\n");
        // The unchanged time shows that the file was not even rewritten with the same contents.
        EXPECT_EQ(QFileInfo(path).lastModified(), written);
        EXPECT_EQ(Memo().toPlainText(), "new");

        // Replaced as a whole: a second name for the old file still shows the old words.
        const QString oldName = Path("old.txt");
        // A hard link shares the file's data. Writing in place would show "new" under both names;
        // putting a new file under the name leaves old.txt with the old words.
        ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(oldName).constData()), 0);
        question = answerer->AnswerNextBox(QMessageBox::Yes);
        // The dialog answer set above still holds, so this saves under the same name again.
        form->lbSave->click();
        ASSERT_TRUE(question->shown);
        EXPECT_EQ(ReadFile(path), "new");
        EXPECT_EQ(ReadFile(oldName), "old words\r\n");
        // Exactly these two: the replacement leaves no temporary file behind.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"data.txt", "old.txt"}));
        // The second pass makes the link again, and link() fails when the name exists.
        QFile::remove(oldName);
    }
}

TEST_F(WordListTest, BothDialogsOfferTextFilesFirst) {
    // Cancelling is enough here, because the dialog's state is recorded before the answer is
    // returned.
    AnswerDialogs(std::nullopt);
    form->btnOpen->click();
    EXPECT_EQ(seen_.mode, QFileDialog::AcceptOpen);
    const QStringList filters{"Text ファイル (*.txt)", "全てのファイル (*)"};
    EXPECT_EQ(seen_.filters, filters);
    EXPECT_EQ(seen_.selectedFilter, "Text ファイル");  // shown by name, without the pattern
    form->lbSave->click();
    EXPECT_EQ(seen_.shown, 2);
    EXPECT_EQ(seen_.filters, filters);
    EXPECT_EQ(seen_.selectedFilter, "Text ファイル");
}

TEST_F(WordListTest, FilesRoundTripThroughTheMemo) {
    // Whatever breaks the file has, the memo holds line feeds and saving writes CR LF in code page
    // 932. The UTF-8 words thus come back as 12 bytes: four kana of two bytes and two breaks of
    // two. The UTF-8 mark is dropped on loading and not written again.
    const struct {
        const char* name;
        QByteArray file;
        QString memo;
        QByteArray resaved;
    } cases[] = {
        {"two lines", QByteArray("\x82\xA0\r\n\x82\xA2", 6), "あ\nい", QByteArray("\x82\xA0\r\n\x82\xA2", 6)},
        {"LF only", "apple\npie", "apple\npie", "apple\r\npie"},
        {"lone CR", "a\rb\r", "a\nb\n", "a\r\nb\r\n"},
        {"final break", "a\r\nb\r\n", "a\nb\n", "a\r\nb\r\n"},
        {"blanks, tabs, empty lines", " a\t\r\n\r\n\r\n\tb ", " a\t\n\n\n\tb ", " a\t\r\n\r\n\r\n\tb "},
        {"UTF-8", "ねこ\nいぬ\n", "ねこ\nいぬ\n", QByteArray("\x82\xCB\x82\xB1\r\n\x82\xA2\x82\xCA\r\n", 12)},
        {"UTF-8 with mark", "\xEF\xBB\xBF" "cat", "cat", "cat"},
        {"empty", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Other text first, so that even the empty file has something to replace.
        Memo().setPlainText("something else");
        WriteFile(Path("in.txt"), c.file);
        EXPECT_EQ(Load(Path("in.txt")), QString());
        EXPECT_EQ(Memo().toPlainText(), c.memo);
        // An out.txt left from the previous case would bring up the overwrite question, and Save
        // would return its text.
        QFile::remove(Path("out.txt"));
        EXPECT_EQ(Save(Path("out")), QString());
        EXPECT_EQ(ReadFile(Path("out.txt")), c.resaved);
    }
    // No empty last line after a final break.
    WriteFile(Path("in.txt"), "a\r\nb\r\n");
    Load(Path("in.txt"));
    EXPECT_EQ(MemoWords(Memo().toPlainText()), (std::vector<SjisText>{"a", "b"}));
}

TEST_F(WordListTest, LoadingTheSameTextLeavesTheMemoUntouched) {
    Memo().setPlainText("a\nb");
    Memo().moveCursor(QTextCursor::End);
    // Made after the set-up, so only changes from the load are counted.
    QSignalSpy changes(&Memo(), &QPlainTextEdit::textChanged);
    WriteFile(Path("same.txt"), "a\nb");
    Load(Path("same.txt"));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_FALSE(Memo().document()->isUndoAvailable());
    // The end of "a\nb": two letters and one break. A rewritten memo could have moved the cursor.
    EXPECT_EQ(Memo().textCursor().position(), 3);

    WriteFile(Path("other.txt"), "c");
    Load(Path("other.txt"));
    EXPECT_EQ(Memo().toPlainText(), "c");
    Memo().undo();  // a load can be taken back
    EXPECT_EQ(Memo().toPlainText(), "a\nb");
}

TEST_F(WordListTest, CancelledDialogsChangeNothing) {
    Memo().setPlainText("keep");
    AnswerDialogs(std::nullopt);
    // Arranged only to notice a box; neither click may show one.
    auto box = answerer->AnswerNextBox();
    form->btnOpen->click();
    form->lbSave->click();
    EXPECT_EQ(seen_.shown, 2);
    EXPECT_EQ(Memo().toPlainText(), "keep");
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(box->shown);
}

TEST_F(WordListTest, FailuresAreReportedAndChangeNothing) {
    // The second line holds a character outside code page 932. Failed loads must leave it alone,
    // and the save further down must name it.
    Memo().setPlainText("keep\n𠮷");
    EXPECT_EQ(Load(Path("missing.txt")),
              "ファイル \"" + QDir::toNativeSeparators(Path("missing.txt")) + "\" は開けません。そのようなファイルやディレクトリはありません");
    EXPECT_EQ(Memo().toPlainText(), "keep\n𠮷");

    // One byte over the limit, the smallest size that must be refused.
    WriteFile(Path("huge.txt"), QByteArray(kLimit + 1, 'a'));
    EXPECT_EQ(Load(Path("huge.txt")), "文字列の大きさがメモの制限を越えました");
    EXPECT_EQ(Memo().toPlainText(), "keep\n𠮷");

    // The length is given because of the zero bytes; without it the array would end after the
    // first four.
    WriteFile(Path("scores.xlsx"), QByteArray("PK\x03\x04\0\0CAT", 9));
    EXPECT_EQ(Load(Path("scores.xlsx")), "ファイル \"" + QDir::toNativeSeparators(Path("scores.xlsx")) +
                                             "\" はテキストファイルではないため読めません。ことばを1行に1つずつ"
                                             "書いたテキストファイル（シフトJIS、UTF-8、UTF-16）を選んで下さい");
    EXPECT_EQ(Memo().toPlainText(), "keep\n𠮷");

    // A character code page 932 lacks: named with its line, and nothing is written.
    const QString lacking = Save(Path("words"));
    EXPECT_TRUE(lacking.contains("隠し文字データの2行目")) << lacking.toStdString();
    EXPECT_TRUE(lacking.contains("𠮷")) << lacking.toStdString();
    EXPECT_FALSE(QFile::exists(Path("words.txt")));

    // Text that can be encoded, so the next failure can only come from the missing folder. Its
    // message names the path with .txt added.
    Memo().setPlainText("ok");
    EXPECT_EQ(Save(Path("no/folder/words")),
              "ファイル \"" + QDir::toNativeSeparators(Path("no/folder/words.txt")) +
                  "\" を作成できません。そのようなファイルやディレクトリはありません");
}

TEST_F(WordListTest, ConversionsWorkLineByLine) {
    // Seven lines, the empty one included. The last mixes digits, kanji, half-width katakana and
    // outer blanks, which all four conversions must leave as they are.
    const QString mixed = "りんご\nりんごジュース\nリンゴ\nApple\napple pie\n\n 123 学校 ｱｲｳ\n";
    const struct {
        // A pointer to member, so one table can name the buttons and the loop can click them on
        // the fixture's form.
        QPushButton* TForm1::*button;
        QString expected;
    } cases[] = {
        {&TForm1::btnHira2Kata, "リンゴ\nリンゴジュース\nリンゴ\nApple\napple pie\n\n 123 学校 ｱｲｳ\n"},
        {&TForm1::btnKata2Hira, "りんご\nりんごじゅーす\nりんご\nApple\napple pie\n\n 123 学校 ｱｲｳ\n"},
        {&TForm1::btnCa2Sm, "りんご\nりんごジュース\nリンゴ\napple\napple pie\n\n 123 学校 ｱｲｳ\n"},
        {&TForm1::btnSm2Ca, "りんご\nりんごジュース\nリンゴ\nAPPLE\nAPPLE PIE\n\n 123 学校 ｱｲｳ\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((form.get()->*c.button)->text().toStdString());
        Memo().setPlainText(mixed);
        QTextCursor cursor = Memo().textCursor();
        // Past りんご and its break (4 positions) and one character into the second line. Each
        // conversion here keeps the text's length, so the same number is still the same place.
        cursor.setPosition(5);
        Memo().setTextCursor(cursor);
        (form.get()->*c.button)->click();
        EXPECT_EQ(Memo().toPlainText(), c.expected);
        EXPECT_EQ(MemoWords(Memo().toPlainText()).size(), 7u);
        EXPECT_EQ(Memo().textCursor().position(), 5);
        Memo().undo();  // one step takes the whole conversion back
        EXPECT_EQ(Memo().toPlainText(), mixed);

        // An empty memo must not even signal a change.
        Memo().clear();
        QSignalSpy changes(&Memo(), &QPlainTextEdit::textChanged);
        (form.get()->*c.button)->click();
        EXPECT_EQ(Memo().toPlainText(), QString());
        EXPECT_EQ(changes.count(), 0);
    }
}

TEST_F(WordListTest, ConversionStopsBeforeTouchingAnythingAtAMissingCharacter) {
    // The first line could be converted, but é on the second is not in code page 932. The
    // unchanged first line shows that the whole text is checked before the memo is written.
    Memo().setPlainText("ひらがな\ncafé");
    auto box = answerer->AnswerNextBox();
    form->btnHira2Kata->click();
    EXPECT_TRUE(box->shown);
    EXPECT_TRUE(box->text.contains("隠し文字データの2行目")) << box->text.toStdString();
    EXPECT_EQ(Memo().toPlainText(), "ひらがな\ncafé");
}

TEST_F(WordListTest, ClearEmptiesTheMemoUndoably) {
    Memo().setPlainText("a\nb\n");
    form->btnClear->click();
    EXPECT_EQ(Memo().toPlainText(), QString());
    // QPlainTextEdit's clear() and setPlainText() drop the undo history, so a handler using either
    // would fail here.
    Memo().undo();
    EXPECT_EQ(Memo().toPlainText(), "a\nb\n");
}

TEST_F(WordListTest, InputModeFollowsTheSelectedKind) {
    using M = WordMemo::TImeMode;
    // Items 1, 2 and 3 set a mode, while 0 and 4 keep the present one: 2, 3, 4 goes to imHira,
    // then imKata, and stays there.
    const struct {
        std::vector<int> clicks;
        M mode;
    } cases[] = {
        {{}, WordMemo::imDontCare},
        {{0}, WordMemo::imDontCare},  // already selected: no change, no handler
        {{4}, WordMemo::imDontCare},
        {{2}, WordMemo::imHira},
        {{2, 3, 4}, WordMemo::imKata},
        {{2, 3, 4, 1}, WordMemo::imDisable},
        {{1, 0}, WordMemo::imDisable},
        {{3, 4, 4, 2}, WordMemo::imHira},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.clicks));
        // A new form for each row, so every sequence starts from the first item and imDontCare.
        form = std::make_unique<TForm1>(std::make_unique<SeededRandom>(7));
        form->show();
        for (int item : c.clicks) QTest::mouseClick(form->rgKindOfCharacter->Item(item), Qt::LeftButton);
        EXPECT_EQ(Memo().ImeMode(), c.mode);
        EXPECT_EQ(Memo().property("ImeMode").value<M>(), c.mode);
    }
}

TEST_F(WordListTest, DisableSwitchesTheInputMethodOff) {
    // Asks the memo directly; sendEvent returns with the answer filled in, whether or not the memo
    // has the focus.
    const auto enabledFor = [this] {
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QCoreApplication::sendEvent(&Memo(), &query);
        return query.value(Qt::ImEnabled).toBool();
    };
    EXPECT_TRUE(enabledFor());
    QTest::mouseClick(form->rgKindOfCharacter->Item(1), Qt::LeftButton);
    EXPECT_FALSE(enabledFor());
    // What the platform's input method asks of the focused widget.
    Memo().setFocus();
    // The focus can arrive only after window events have run, and queryFocusObject asks whichever
    // object has it.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Memo().hasFocus(); }));
    EXPECT_FALSE(QGuiApplication::inputMethod()->queryFocusObject(Qt::ImEnabled, {}).toBool());
    QTest::mouseClick(form->rgKindOfCharacter->Item(2), Qt::LeftButton);
    EXPECT_TRUE(enabledFor());
    // The click on the radio item may have taken the focus.
    Memo().setFocus();
    EXPECT_TRUE(QGuiApplication::inputMethod()->queryFocusObject(Qt::ImEnabled, {}).toBool());
}

TEST_F(WordListTest, RealDialogSavesTheChosenName) {
    Memo().setPlainText("cat");
    // No AnswerDialogs here, so the form shows its own QFileDialog. The callback has to be set
    // before the click, which returns only once the dialog has closed.
    const auto ran = answerer->AnswerNextDialog([&](QDialog& shown) {
        auto* dialog = qobject_cast<QFileDialog*>(&shown);
        // A failed ASSERT leaves only this callback, not the test.
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->selectedNameFilter(), "Text ファイル");
        // Typed as a user would: selectFile() leaves the name box alone while it has
        // the focus, and accept() would then keep the dialog open.
        dialog->setDirectory(dir.path());
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QStringLiteral("real"));
        // Called by name because accept() is protected in QFileDialog.
        QMetaObject::invokeMethod(dialog, "accept");
        EXPECT_FALSE(dialog->isVisible()) << "the file dialog did not take the typed name";
    });
    form->lbSave->click();
    EXPECT_TRUE(*ran);
    EXPECT_EQ(ReadFile(Path("real.txt")), "cat");
}

}  // namespace
}  // namespace nazorio
