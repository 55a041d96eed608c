// Faults a teacher's machine really has, caused for real rather than mocked: a folder
// that turns read-only, a file that goes away between the dialog and the read, files
// far too big or far too long. Nothing may be lost and every failure is named.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "FileHelpers.h"
#include "TextBoundary.h"
#include "WindowFixture.h"
#include "WordListFile.h"
#include "WordListTools.h"

namespace nazorio {
namespace {

using testing::Contents;
using testing::MessageOf;
using testing::Put;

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
        ASSERT_TRUE(dir_.isValid());
        if (geteuid() != 0) return;
        if (mount("tmpfs", Folder().constData(), "tmpfs", 0, "size=1m") != 0)
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        mounted_ = true;
    }
    void TearDown() override {
        if (mounted_) umount(Folder().constData());
        else chmod(Folder().constData(), 0700);
    }
    void MakeReadOnly() {
        if (mounted_) {
            ASSERT_EQ(mount("tmpfs", Folder().constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=1m"), 0) << std::strerror(errno);
        } else {
            ASSERT_EQ(chmod(Folder().constData(), 0555), 0);
        }
    }
    QByteArray Folder() const { return QFile::encodeName(dir_.path()); }
    QString Path(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
    bool mounted_ = false;
};

TEST_F(ReadOnlyFolderTest, SavingKeepsTheOldFileAndNamesTheFileAndTheReason) {
    const QByteArray old("\x82\xA0\r\n\x82\xA2", 6);
    WriteWordListFile(Path("words.txt"), old);
    MakeReadOnly();
    const QString message = MessageOf([&] { WriteWordListFile(Path("words.txt"), "new words"); });
    const QString prefix = "ファイル \"" + FullPath(Path("words.txt")) + "\" を作成できません。";
    EXPECT_TRUE(message.startsWith(prefix) && message.size() > prefix.size()) << message.toStdString();
    EXPECT_EQ(Contents(Path("words.txt")), old);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"words.txt"});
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

    Put(path, "new");
    EXPECT_EQ(LoadAfter(path, [&] { QFile::remove(path); }), cannotOpen + "そのようなファイルやディレクトリはありません");
    EXPECT_EQ(Memo(), "keep\nthese");

    // Unreadable for every user, root included: a folder now stands where the file was.
    Put(path, "new");
    EXPECT_EQ(LoadAfter(path, [&] { QFile::remove(path), QDir(dir.path()).mkdir("words.txt"); }).left(cannotOpen.size()),
              cannotOpen);
    EXPECT_EQ(Memo(), "keep\nthese");

    if (geteuid() != 0) {
        Put(Path("locked.txt"), "new");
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
    Put(Path("long.txt"), lines);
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
        QByteArray("x\x81\ny\x82", 5),                          // lone lead bytes in code page 932
        QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "abc", 9),        // two byte-order marks
    };
    for (const QByteArray& bytes : files) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        Put(Path("in.txt"), bytes);
        EXPECT_EQ(LoadAfter(Path("in.txt"), [] {}), QString());
        const QString loaded = Memo();
        WriteWordListFile(Path("out.txt"), WordListFileBytes(loaded));
        EXPECT_EQ(LoadAfter(Path("out.txt"), [] {}), QString());
        EXPECT_EQ(Memo(), loaded);
    }
}

}  // namespace
}  // namespace nazorio
