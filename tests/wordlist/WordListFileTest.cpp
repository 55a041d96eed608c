#include <gtest/gtest.h>

#include <sys/statvfs.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "tests/support/MessageOf.h"
#include "tests/support/QtFiles.h"
#include "ui/ErrorReport.h"
#include "ui/WordListFile.h"

namespace nazorio {
namespace {

using testing::MessageOf;
using testing::ReadFile;
using testing::WriteFile;

class WordListFileTest : public ::testing::Test {
protected:
    testing::ScratchFolder folder_;
    QString Folder() const { return testing::QtPath(folder_); }
    QString Path(const QString& name) const { return testing::QtPath(folder_, name); }
};

TEST_F(WordListFileTest, ReadsAndWritesBytesUnchanged) {
    const QByteArray bytes("\x82\xA0\r\n\x82\xA2\r\n\t \r\n", 11);
    WriteWordListFile(Path("w.txt"), bytes);
    EXPECT_EQ(ReadFile(Path("w.txt")), bytes);
    EXPECT_EQ(ReadWordListFile(Path("w.txt"), 100), bytes);
    WriteWordListFile(Path("w.txt"), QByteArray());  // replaces, down to 0 bytes
    EXPECT_EQ(QFileInfo(Path("w.txt")).size(), 0);
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files), QStringList{"w.txt"});
}

TEST_F(WordListFileTest, ReadingStopsOneByteBeyondTheLimit) {
    WriteFile(Path("big.txt"), QByteArray(50, 'a'));
    EXPECT_EQ(ReadWordListFile(Path("big.txt"), 10).size(), 11);
    EXPECT_EQ(ReadWordListFile(Path("big.txt"), 50).size(), 50);
}

TEST_F(WordListFileTest, ReplacingKeepsTheFilesPermissions) {
    WriteFile(Path("w.txt"), "old");
    QFile::setPermissions(Path("w.txt"), QFile::ReadOwner | QFile::WriteOwner);
    WriteWordListFile(Path("w.txt"), "new");
    EXPECT_EQ(ReadFile(Path("w.txt")), "new");
    const QFile::Permissions p = QFileInfo(Path("w.txt")).permissions();
    EXPECT_TRUE(p.testFlags(QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_FALSE(p & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther));
}

TEST_F(WordListFileTest, FailuresNameTheFullPathAndTheCause) {
    const QString missing = Path("missing.txt");
    // The system's cause comes in Japanese from Qt's translations, loaded as the program loads them.
    EXPECT_EQ(MessageOf<UserError>([&] { ReadWordListFile(missing, 100); }),
              "ファイル \"" + missing + "\" は開けません。そのようなファイルやディレクトリはありません");
    EXPECT_TRUE(MessageOf<UserError>([&] { ReadWordListFile(Folder(), 100); })
                    .startsWith("ファイル \"" + Folder() + "\" は開けません。"));

    const QString noFolder = Path("no/such/folder/w.txt");
    EXPECT_EQ(MessageOf<UserError>([&] { WriteWordListFile(noFolder, "x"); }),
              "ファイル \"" + noFolder + "\" を作成できません。そのようなファイルやディレクトリはありません");
    // A relative name is shown as the full path it stands for.
    ASSERT_TRUE(QDir::setCurrent(Folder()));
    EXPECT_EQ(MessageOf<UserError>([&] { WriteWordListFile("nope/w.txt", "x"); }),
              "ファイル \"" + Path("nope/w.txt") + "\" を作成できません。そのようなファイルやディレクトリはありません");
    QDir(Folder()).mkdir("taken.txt");
    EXPECT_TRUE(MessageOf<UserError>([&] { WriteWordListFile(Path("taken.txt"), "x"); })
                    .startsWith("ファイル \"" + Path("taken.txt") + "\" を作成できません。"));
}

// A write that really runs out of space: a 64 KiB filesystem mounted for the test.
class FullDiskTest : public WordListFileTest {
protected:
    void SetUp() override {
        if (const std::string why = folder_.MountSmallFilesystem("64k"); !why.empty()) GTEST_SKIP() << why;
    }
};

TEST_F(FullDiskTest, FailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    const QByteArray old("\x82\xA0\r\n\x82\xA2", 6);
    WriteWordListFile(Path("words.txt"), old);
    // Leave 8 KiB free: a 12 KiB list fails only when a write buffer would be flushed
    // on closing, a 200 KiB one already while writing.
    struct statvfs fs {};
    ASSERT_EQ(statvfs(folder_.Path().c_str(), &fs), 0);
    WriteFile(Path("filler"), QByteArray(static_cast<qsizetype>(fs.f_bavail * fs.f_bsize) - 8 * 1024, 'f'));
    for (qsizetype size : {12 * 1024, 200 * 1024}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(MessageOf<UserError>([&] { WriteWordListFile(Path("words.txt"), QByteArray(size, 'a')); }),
                  "ストリームへの書き込みエラー");
        EXPECT_EQ(ReadFile(Path("words.txt")), old);
        EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  (QStringList{"filler", "words.txt"}));
        // A new file that does not fit is not created at all.
        EXPECT_EQ(MessageOf<UserError>([&] { WriteWordListFile(Path("new.txt"), QByteArray(size, 'a')); }),
                  "ストリームへの書き込みエラー");
        EXPECT_FALSE(QFile::exists(Path("new.txt")));
    }
}

}  // namespace
}  // namespace nazorio
