// The sheet options of nazorio-cli: parsing, and a run of the command that writes files.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <sstream>

#include "cli/CliOptions.h"
#include "cli/CliRun.h"
#include "cli/SheetWriter.h"
#include "tests/support/ImageScan.h"
#include "tests/support/PdfProbe.h"
#include "tests/support/QtFiles.h"

namespace nazorio::cli {
namespace {

// The sheet request of `args` and a word file, failing the test on an error.
SheetRequest Parse(std::vector<std::string> args) {
    args.push_back("words.txt");
    CliOptions options;
    const auto error = ParseCliOptions(args, options);
    EXPECT_EQ(error, std::nullopt);
    return options.sheets;
}

TEST(CliSheetOptions, ParseIntoTheSheetRequest) {
    const SheetRequest r = Parse({"--question", "q.pdf", "--answer=a.png", "--scale", "3", "--number", "-12",
                                  "--sentence1", "さがそう", "--sentence2=", "--no-list", "--font", "IPAMincho",
                                  "--paper", "b4"});
    EXPECT_EQ(r.questionFile, "q.pdf");
    EXPECT_EQ(r.answerFile, "a.png");
    EXPECT_EQ(r.scale, 3);
    EXPECT_EQ(r.number, -12);
    EXPECT_EQ(r.sentence1, "さがそう");
    EXPECT_EQ(r.sentence2, "");
    EXPECT_TRUE(r.noList);
    EXPECT_EQ(r.font, "IPAMincho");
    EXPECT_EQ(r.paper, Paper::B4);
    EXPECT_TRUE(r.Wanted());

    const SheetRequest defaults = Parse({});
    EXPECT_FALSE(defaults.Wanted());
    EXPECT_EQ(defaults.scale, 2);
    EXPECT_EQ(defaults.number, 1);
    EXPECT_FALSE(defaults.sentence1);
    EXPECT_FALSE(defaults.noList);
    EXPECT_EQ(defaults.paper, Paper::A4);
}

TEST(CliSheetOptions, RejectBadValues) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--scale", "0"}, {"--scale", "21"}, {"--scale", "2x"}, {"--number", "2147483648"},
             {"--number", ""}, {"--no-list=1"}, {"--paper", "B6"}, {"--paper", "A44"}, {"--paper", ""}}) {
        std::vector<std::string> all = args;
        all.push_back("words.txt");
        CliOptions options;
        const auto error = ParseCliOptions(all, options);
        ASSERT_TRUE(error) << args[0];
        EXPECT_NE(error->find(args[0].substr(0, args[0].find('='))), std::string::npos) << *error;
    }
    CliOptions options;
    EXPECT_TRUE(ParseCliOptions({"words.txt", "--question"}, options));
}

// Runs the command with `args` before a question sheet `sheet` and a word file, expecting a
// refusal that writes nothing; gives what it said on stderr.
std::string RefusedBeforeWriting(std::vector<std::string> args, const char* sheet) {
    QTemporaryDir dir;
    const QString words = dir.filePath("words.txt");
    EXPECT_TRUE(testing::WriteFile(words, "CAT\r\nDOG\r\n"));
    const std::string question = dir.filePath(sheet).toStdString();
    args.insert(args.end(), {"--question", question, words.toStdString()});

    std::ostringstream out, err;
    EXPECT_EQ(RunCli(args, out, err, WriteRequestedSheets), BadUsage);
    EXPECT_TRUE(out.str().empty());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(question)));
    return err.str();
}

TEST(CliSheetOptions, ABadSentenceStopsBeforeAnythingIsWritten) {
    EXPECT_NE(RefusedBeforeWriting({"--sentence2", "😀"}, "q.png").find("--sentence2"), std::string::npos);
}

TEST(CliSheetOptions, AnUnknownPaperIsRefusedBeforeAnythingIsWritten) {
    EXPECT_EQ(RefusedBeforeWriting({"--paper", "B6"}, "q.pdf"),
              "nazorio-cli: --paper must be A4, B5, B4 or A3, not 'B6' (see nazorio-cli --help)\n");
}

// Each paper: the page is the paper's size, and no mark comes nearer than 6 mm to its
// edge, not even a question sentence too long for the page, which is cut off there.
TEST(CliSheetOptions, EveryPaperCarriesItsSizeAndKeepsSixMillimetresClear) {
    struct Case {
        const char* paper;
        double widthPt, heightPt;  // the paper's size, exactly
    };
    QTemporaryDir dir;
    const QString words = dir.filePath("words.txt");
    ASSERT_TRUE(testing::WriteFile(words, "ねこ\nいぬ\nうさぎ\nきつね\nたぬき\nりす\nくま\nしか\n"));
    const std::string longSentence(100, 'W');
    constexpr int kDpi = 100;
    const double edge = 6.0 / 25.4 * kDpi;  // 6 mm in pixels
    for (const Case& c : {Case{"A4", 595.28, 841.89}, Case{"B5", 515.91, 728.50}, Case{"B4", 728.50, 1031.81},
                          Case{"A3", 841.89, 1190.55}}) {
        SCOPED_TRACE(c.paper);
        const QString question = dir.filePath(QStringLiteral("%1q.pdf").arg(c.paper));
        const QString answer = dir.filePath(QStringLiteral("%1a.pdf").arg(c.paper));
        std::ostringstream out, err;
        ASSERT_EQ(RunCli({"--kind", "kanji", "--seed", "3", "--paper", c.paper, "--sentence1", longSentence,
                          "--question", question.toStdString(), "--answer", answer.toStdString(), words.toStdString()},
                         out, err, WriteRequestedSheets),
                  Completed)
            << err.str();
        for (const QString& pdf : {question, answer}) {
            // Qt writes page sizes in whole points.
            const QSizeF size = testing::PdfPageSize(pdf);
            EXPECT_NEAR(size.width(), c.widthPt, 0.5);
            EXPECT_NEAR(size.height(), c.heightPt, 0.5);

            const QImage page = testing::PdfPageImage(pdf, 1, kDpi);
            ASSERT_FALSE(page.isNull());
            const QRect ink = testing::ScanPixels(page, testing::IsInk).box;
            // The pixel that holds the 6 mm line may carry its antialiased edge.
            const QRect clear = QRect(QPoint(0, 0), page.size()).adjusted(int(edge), int(edge), -int(edge), -int(edge));
            EXPECT_TRUE(clear.contains(ink)) << ink.left() << "," << ink.top() << " to " << ink.right() << ","
                                             << ink.bottom() << " on " << page.width() << " x " << page.height();
            EXPECT_GE(ink.right(), page.width() - 1 - edge - 2) << "the long sentence runs to the 6 mm line";
        }
    }
}

// The school's faces are drawn in the sheets and travel with them.
TEST(CliSheetOptions, SheetsInTheSchoolFacesEmbedThem) {
    QTemporaryDir dir;
    const QString words = dir.filePath("words.txt");
    ASSERT_TRUE(testing::WriteFile(words, "ねこ\nいぬ\n"));
    const std::pair<const char*, const char*> faces[] = {
        {"BIZ UDGothic", "BIZUDGothic-Regular"}, {"BIZ UDMincho", "BIZUDMincho-Regular"}, {"Klee One", "KleeOne-Regular"}};
    for (const auto& [face, embedded] : faces) {
        const QString question = dir.filePath(QStringLiteral("q.pdf"));
        std::ostringstream out, err;
        ASSERT_EQ(RunCli({"--kind", "hiragana", "--font", face, "--question", question.toStdString(), words.toStdString()},
                         out, err, WriteRequestedSheets),
                  Completed)
            << err.str();
        const QStringList fonts = testing::PdfEmbeddedFonts(question);
        EXPECT_TRUE(fonts.contains(QString::fromLatin1(embedded))) << face << ": " << fonts.join('|').toStdString();
    }
}

void StartWithoutDisplay(QProcess& cli, const QStringList& args) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(name);
    cli.setProcessEnvironment(env);
    cli.start(NAZORIO_CLI_PATH, args);
}

// A class set: page k of each PDF shows puzzle k of the JSON under its own number, so
// the answer page k answers the question page k.
TEST(CliSheetOptions, ACountWritesOnePdfPagePerPuzzleNumberedUpwards) {
    QTemporaryDir dir;
    const QString words = dir.filePath("words.txt");
    ASSERT_TRUE(testing::WriteFile(words, "りんご\nみかん\nすいか\nぶどう\nいちご\nさくらんぼ\nなし\nもも\n"));
    const QString question = dir.filePath("question.pdf");
    const QString answer = dir.filePath("answer.pdf");

    QProcess cli;
    StartWithoutDisplay(cli, {"--kind", "hiragana", "--seed", "11", "--count", "3", "--number", "7", "--question",
                              question, "--answer", answer, words});
    ASSERT_TRUE(cli.waitForFinished(60000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    const QJsonArray puzzles = QJsonDocument::fromJson(cli.readAllStandardOutput()).array();
    ASSERT_EQ(puzzles.size(), 3);

    for (const QString& pdf : {question, answer}) {
        SCOPED_TRACE(pdf.toStdString());
        EXPECT_EQ(testing::PdfInfoField(pdf, QStringLiteral("Pages")), QStringLiteral("3"));
        EXPECT_EQ(testing::PdfInfoField(pdf, QStringLiteral("Title")), QStringLiteral("パズモ(No.7-9)"));
        for (int k = 0; k < 3; ++k) {
            const QString text = testing::PdfText(pdf, k + 1);
            EXPECT_TRUE(text.contains(QStringLiteral("問題No.%1").arg(7 + k))) << k;
            QString grid;
            for (const QJsonValue& row : puzzles[k].toObject()["grid"].toArray()) grid += row.toString();
            EXPECT_TRUE(text.contains(grid)) << k << ": " << text.toStdString();
        }
    }
}

// After a warning the answer sheet outlines the words the last attempt placed and no
// stale record: every mark it adds to the question sheet's grid hugs the grid's letters.
TEST(CliSheetOptions, AfterAWarningTheAnswerSheetOutlinesOnlyPlacedWords) {
    QTemporaryDir dir;
    const QString words = dir.filePath("words.txt");
    ASSERT_TRUE(testing::WriteFile(words, "ABC\nDEF\nGHI\nJKL\n"));  // four words of distinct letters never fit 3 x 3 cells
    const QString question = dir.filePath("q.png");
    const QString answer = dir.filePath("a.png");
    std::ostringstream out, err;
    ASSERT_EQ(RunCli({"--cols", "3", "--rows", "3", "--seed", "5", "--question", question.toStdString(), "--answer",
                      answer.toStdString(), words.toStdString()},
                     out, err, WriteRequestedSheets),
              StoppedWithWarning)
        << err.str();
    const QImage q(question), a(answer);
    ASSERT_EQ(q.size(), a.size());
    const int gridTop = 2 * 135;  // below the word list's frame, in preview units times the scale
    const QRect grid(0, gridTop, q.width(), q.height() - gridTop);
    const QRect letters = testing::ScanPixels(grid, [&](QPoint p) { return testing::IsDark(q.pixelColor(p)); }).box;
    ASSERT_FALSE(letters.isEmpty());
    const QRect allowed = letters.adjusted(-4, -4, 4, 4);
    const testing::PixelScan added = testing::ScanPixels(
        grid, [&](QPoint p) { return testing::IsDark(a.pixelColor(p)) && !testing::IsDark(q.pixelColor(p)); });
    EXPECT_TRUE(added.box.isEmpty() || allowed.contains(added.box)) << "outlines reach " << added.box.left() << "," << added.box.top() << " to "
                                             << added.box.right() << "," << added.box.bottom() << ", away from the letters";
    EXPECT_GT(added.count, 50) << "the placed words are outlined";
}

// The command as a process with no display and no platform chosen: it must pick the
// offscreen platform by itself.
TEST(CliSheetOptions, TheCommandWritesAPngAndAPdf) {
    QTemporaryDir dir;
    const QString words = dir.filePath("words.txt");
    ASSERT_TRUE(testing::WriteFile(words, "ねこ\nいぬ\nうさぎ\n"));
    const QString png = dir.filePath("question.png");
    const QString pdf = dir.filePath("answer.pdf");

    QProcess cli;
    StartWithoutDisplay(cli, {"--kind", "hiragana", "--seed", "5", "--question", png, "--answer", pdf, "--scale", "1",
                              "--number", "31", words});
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    EXPECT_TRUE(cli.readAllStandardOutput().contains("\"grid\""));

    const QImage image(png);
    EXPECT_EQ(image.size(), QSize(320, 441));

    EXPECT_EQ(testing::PdfInfoField(pdf, QStringLiteral("Title")), QStringLiteral("パズモ(No.31)"));
    EXPECT_EQ(testing::PdfInfoField(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
}

}  // namespace
}  // namespace nazorio::cli
