// Faults a teacher's machine really has, caused for real rather than mocked: a folder
// that turns read-only, a file that goes away between the dialog and the read, files
// far too big or far too long. Nothing may be lost and every failure is named.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "tests/support/MessageOf.h"
#include "tests/support/QtFiles.h"
#include "tests/support/WindowFixture.h"
#include "ui/TextBoundary.h"
#include "ui/WordListFile.h"
#include "ui/WordListTools.h"

namespace nazorio {
namespace {

using testing::MessageOf;
using testing::ReadFile;
using testing::WriteFile;

long PeakResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A folder that can be made read-only: for root (who writes through any mode bits)
// a small filesystem of its own, remounted read-only; for others, mode 0555.
class ReadOnlyFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (geteuid() != 0) return;
        if (const std::string why = folder_.MountSmallFilesystem("1m"); !why.empty()) GTEST_SKIP() << why;
    }
    QString Path(const QString& name) const { return testing::QtPath(folder_, name); }

    testing::ScratchFolder folder_;
};

TEST_F(ReadOnlyFolderTest, SavingKeepsTheOldFileAndNamesTheFileAndTheReason) {
    const QByteArray old("\x82\xA0\r\n\x82\xA2", 6);
    WriteWordListFile(Path("words.txt"), old);
    ASSERT_TRUE(folder_.MakeReadOnly());
    const QString message = MessageOf<UserError>([&] { WriteWordListFile(Path("words.txt"), "new words"); });
    const QString prefix = "ファイル \"" + FullPath(Path("words.txt")) + "\" を作成できません。";
    EXPECT_TRUE(message.startsWith(prefix) && message.size() > prefix.size()) << message.toStdString();
    EXPECT_EQ(ReadFile(Path("words.txt")), old);
    EXPECT_EQ(QDir(testing::QtPath(folder_)).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"words.txt"});
}

// Loading through the real window: the dialog answers a path, and something happens
// to that file after the dialog has closed and before the handler reads it.
class LoadFaultTest : public testing::WindowTest {
protected:
    QString LoadAfter(const QString& path, std::function<void()> between) {
        form->RunFileDialog = [path, between](QWidget&) -> std::optional<QString> {
            between();
            return path;
        };
        auto box = answerer->AnswerNextBox();
        form->btnOpen->click();
        return box->shown ? box->text : QString();
    }
    QString Memo() const { return form->memWordList->toPlainText(); }
    QString Path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

TEST_F(LoadFaultTest, AFileGoneOrUnreadableAfterTheDialogLeavesTheMemo) {
    form->memWordList->setPlainText(QStringLiteral("keep\nthese"));
    const QString path = Path("words.txt");
    const QString cannotOpen = "ファイル \"" + FullPath(path) + "\" は開けません。";

    WriteFile(path, "new");
    EXPECT_EQ(LoadAfter(path, [&] { QFile::remove(path); }), cannotOpen + "そのようなファイルやディレクトリはありません");
    EXPECT_EQ(Memo(), "keep\nthese");

    // Unreadable for every user, root included: a folder now stands where the file was.
    WriteFile(path, "new");
    EXPECT_EQ(LoadAfter(path, [&] { QFile::remove(path), QDir(dir.path()).mkdir("words.txt"); }).left(cannotOpen.size()),
              cannotOpen);
    EXPECT_EQ(Memo(), "keep\nthese");

    if (geteuid() != 0) {
        WriteFile(Path("locked.txt"), "new");
        const QString locked = Path("locked.txt");
        EXPECT_EQ(LoadAfter(locked, [&] { chmod(QFile::encodeName(locked).constData(), 0); }),
                  "ファイル \"" + FullPath(locked) + "\" は開けません。許可されていません");
        EXPECT_EQ(Memo(), "keep\nthese");
    }
}

TEST_F(LoadFaultTest, FiftyMegabytesAreRefusedWithoutReadingThemWhole) {
    form->memWordList->setPlainText(QStringLiteral("keep"));
    const QString path = Path("big.txt");
    {
        QFile big(path);
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        const QByteArray megabyte(1 << 20, 'a');
        for (int i = 0; i < 50; ++i) ASSERT_EQ(big.write(megabyte), megabyte.size());
    }
    const long before = PeakResidentKb();
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(LoadAfter(path, [] {}), "文字列の大きさがメモの制限を越えました");
    std::printf("50 MB file: refused in %lld ms, peak resident grew by %ld KB\n", timer.elapsed(),
                PeakResidentKb() - before);
    EXPECT_EQ(Memo(), "keep");
    EXPECT_LT(PeakResidentKb() - before, 16 * 1024) << "only the limit and one byte are read";
}

TEST_F(LoadFaultTest, TenThousandOneCharacterLinesLoadAndMakeAPuzzle) {
    QByteArray lines;
    for (int i = 0; i < 10000; ++i) lines += static_cast<char>('A' + i % 26) + QByteArray("\r\n");
    WriteFile(Path("long.txt"), lines);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(LoadAfter(Path("long.txt"), [] {}), QString());
    const qint64 loaded = timer.restart();
    EXPECT_EQ(MemoWords(Memo()).size(), 10000u);

    auto box = answerer->AnswerNextBox();
    form->btnPreview->click();
    std::printf("10,000 one-character lines: loaded in %lld ms, preview in %lld ms\n", loaded, timer.elapsed());
    EXPECT_FALSE(box->shown) << box->text.toStdString();
    ASSERT_TRUE(form->Sheet.Puzzle);
    EXPECT_EQ(form->Sheet.Puzzle->Words().size(), 10000u);
    EXPECT_TRUE(form->btnPrint->isEnabled());
}

// Files the fuzzer found that did not come back as they were loaded (fuzz/README.md).
TEST_F(LoadFaultTest, AFileLoadedAndSavedAgainLoadsTheSameText) {
    const QByteArray files[] = {
        "\xE3\x82\x8A\xE3\x82\x93\xE3\x81\x94\xE3\x80\x9C\n",  // りんご〜 in UTF-8
        QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "abc", 9),        // two byte-order marks
    };
    for (const QByteArray& bytes : files) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        WriteFile(Path("in.txt"), bytes);
        EXPECT_EQ(LoadAfter(Path("in.txt"), [] {}), QString());
        const QString loaded = Memo();
        WriteWordListFile(Path("out.txt"), WordListFileBytes(loaded));
        EXPECT_EQ(LoadAfter(Path("out.txt"), [] {}), QString());
        EXPECT_EQ(Memo(), loaded);
    }
}

}  // namespace
}  // namespace nazorio
