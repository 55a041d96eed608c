#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "CliOptions.h"
#include "CliRun.h"
#include "Files.h"
#include "Json.h"
#include "WordFile.h"
#include "WordListText.h"

namespace nazorio::cli {
namespace {

TEST(CliOptions, ParsesValuesAndDefaults) {
    auto p = ParseCliOptions({"words.txt"});
    ASSERT_TRUE(p.options) << p.error;
    EXPECT_EQ(p.options->cols, 15);
    EXPECT_EQ(p.options->rows, 15);
    EXPECT_EQ(p.options->kind, UpperAlphabet);
    EXPECT_EQ(p.options->directions, (DirectionSet{true, true, true}));
    EXPECT_FALSE(p.options->seed);

    p = ParseCliOptions({"--cols", "50", "--rows=1", "--kind", "kanji", "--directions", "yoko,tate", "--seed",
                         "18446744073709551615", "--", "--odd name.txt"});
    ASSERT_TRUE(p.options) << p.error;
    EXPECT_EQ(p.options->cols, 50);
    EXPECT_EQ(p.options->rows, 1);
    EXPECT_EQ(p.options->kind, KyoikuKanji);
    EXPECT_EQ(p.options->directions, (DirectionSet{true, false, true}));
    EXPECT_EQ(p.options->seed, 18446744073709551615ULL);
    EXPECT_EQ(p.options->wordFile, "--odd name.txt");

    p = ParseCliOptions({"--directions=", "w.txt"});
    ASSERT_TRUE(p.options);
    EXPECT_EQ(p.options->directions, (DirectionSet{false, false, false}));

    EXPECT_TRUE(ParseCliOptions({"--help"}).options->help);
}

TEST(CliOptions, RefusesBadUsageWithALineNamingIt) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--cols", "0", "w"}, "--cols"},        {{"--rows", "51", "w"}, "--rows"},
        {{"--cols", "1x", "w"}, "1x"},           {{"--kind", "greek", "w"}, "greek"},
        {{"--directions", "up", "w"}, "up"},     {{"--directions", "tate,", "w"}, "empty item"},
        {{"--seed", "-1", "w"}, "--seed"},       {{"--colour", "w"}, "--colour"},
        {{"-x", "w"}, "-x"},                     {{"w", "--cols"}, "needs a value"},
        {{}, "no word file"},                    {{"a", "b"}, "one word file"},
        {{"--help=yes"}, "takes no value"},
    };
    for (const auto& [args, expected] : cases) {
        const CliParse p = ParseCliOptions(args);
        EXPECT_FALSE(p.options);
        EXPECT_NE(p.error.find(expected), std::string::npos) << p.error;
        EXPECT_EQ(p.error.find('\n'), std::string::npos);
    }
}

TEST(CliOptions, CountTakesOneToTwoHundredAndSeveralPagesOnlyInPdfs) {
    auto p = ParseCliOptions({"--count", "200", "--question", "q.PDF", "--answer", "a.pdf", "w"});
    ASSERT_TRUE(p.options) << p.error;
    EXPECT_EQ(p.options->count, 200);
    EXPECT_FALSE(ParseCliOptions({"w"}).options->count);
    EXPECT_TRUE(ParseCliOptions({"--count", "1", "--question", "q.png", "w"}).options);  // one page fits a PNG

    const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> refused = {
        {{"--count", "0", "w"}, {"--count", "1 to 200"}},
        {{"--count", "201", "w"}, {"--count", "1 to 200"}},
        {{"--count", "2", "--answer", "a.png", "w"}, {"only a PDF", "'a.png'", ".pdf"}},
        {{"--count", "2", "--question", "q.pdf", "--answer", "sheet", "w"}, {"'sheet'"}},
        {{"--count", "3", "--number", "2147483646", "w"}, {"--number", "2147483647"}},
    };
    for (const auto& [args, parts] : refused) {
        p = ParseCliOptions(args);
        ASSERT_FALSE(p.options) << args[1];
        for (const auto& part : parts) EXPECT_NE(p.error.find(part), std::string::npos) << p.error;
    }
    EXPECT_TRUE(ParseCliOptions({"--count", "2", "--number", "2147483646", "w"}).options);
}

// A word-list file's bytes as the command reads them.
WordLines WordLinesFromBytes(std::string_view bytes) { return WordLinesFromText(*text::WordFileText(bytes)); }

TEST(WordFile, DecodesBothEncodingsAndNamesACharacterCodePage932Lacks) {
    const WordLines sjis = WordLinesFromBytes("\x82\xA0\x82\xA2\r\nCAT\r\n");  // あい, CAT
    ASSERT_TRUE(sjis.error.empty()) << sjis.error;
    EXPECT_EQ(sjis.lines, (std::vector<SjisText>{"\x82\xA0\x82\xA2", "CAT"}));

    const WordLines utf8 = WordLinesFromBytes("\xEF\xBB\xBF" "あい\nCAT");
    EXPECT_EQ(utf8.lines, sjis.lines);

    const WordLines lacking = WordLinesFromBytes("ねこ\nいぬ🐕\n");
    EXPECT_TRUE(lacking.lines.empty());
    EXPECT_EQ(lacking.error, "line 2: the character 🐕 (U+1F415) has no code page 932 form; replace it or remove it");
}

TEST(Json, EscapesQuotesBackslashesAndControlCharacters) {
    EXPECT_EQ(JsonString("a\"b\\c"), "\"a\\\"b\\\\c\"");
    EXPECT_EQ(JsonString("\r\n\t\x01\x1f"), "\"\\r\\n\\t\\u0001\\u001f\"");
    EXPECT_EQ(JsonString("ねこ/"), "\"ねこ/\"");
}

class CliRunTest : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = folder_.Path(name);
        testing::WriteFile(path, bytes);
        return path;
    }
    int Run(std::vector<std::string> args) {
        out_.str({});
        err_.str({});
        return RunCli(args, out_, err_);
    }
    std::ostringstream out_, err_;
    testing::ScratchFolder folder_;
};

TEST_F(CliRunTest, SameSeedGivesTheSamePuzzle) {
    const auto file = Write("fruit.txt", "\x82\xE8\x82\xF1\x82\xB2\r\n\x82\xDD\x82\xA9\x82\xF1\r\n");  // りんご, みかん
    ASSERT_EQ(Run({"--kind", "hiragana", "--seed", "42", "--cols", "6", "--rows", "4", file}), Completed) << err_.str();
    const std::string first = out_.str();
    ASSERT_EQ(Run({"--kind", "hiragana", "--seed", "42", "--cols", "6", "--rows", "4", file}), Completed);
    EXPECT_EQ(out_.str(), first);
    EXPECT_TRUE(err_.str().empty());
    EXPECT_NE(first.find("\"words\": [\n    \"りんご\",\n    \"みかん\"\n  ]"), std::string::npos) << first;
    EXPECT_NE(first.find("\"warning\": null"), std::string::npos);
    EXPECT_NE(first.find("\"attempts\": 1"), std::string::npos);
    EXPECT_NE(first.find("{\"word\": \"りんご\", \"startCol\": "), std::string::npos);
}

TEST_F(CliRunTest, WarningExitsWithOneAndShowsThePartialGrid) {
    const auto file = Write("long.txt", "ABCDEFG\n");
    EXPECT_EQ(Run({"--cols", "3", "--rows", "2", file}), StoppedWithWarning);
    EXPECT_EQ(out_.str(),
              "{\n  \"grid\": [\n    \"***\",\n    \"***\"\n  ],\n  \"answers\": [],\n  \"extraReadings\": [],\n"
              "  \"words\": [\n    \"ABCDEFG\"\n  ],\n"
              "  \"warning\": \"マスの数の設定を変更しなければ不可能です。\",\n  \"attempts\": 1\n}\n");
}

// The JSON without its blanks and line ends: what it says, whatever its layout.
std::string Squeezed(std::string json) {
    std::erase_if(json, [](char c) { return c == ' ' || c == '\n'; });
    return json;
}

// The puzzle objects of a set's JSON array, cut at the lines that open and close them.
std::vector<std::string> SetElements(const std::string& json) {
    std::vector<std::string> elements;
    std::size_t at = json.find("\n  {\n");
    while (at != std::string::npos) {
        const std::size_t end = json.find("\n  }", at);
        elements.push_back(json.substr(at + 1, end + 4 - at - 1));
        at = json.find("\n  {\n", end);
    }
    return elements;
}

TEST_F(CliRunTest, CountMakesAReproducibleArrayOfDifferentPuzzlesThatStartsWithThePlainRun) {
    const auto file = Write("set.txt", "CAT\nDOG\nSUN\n");
    ASSERT_EQ(Run({"--seed", "9", "--cols", "6", "--rows", "6", file}), Completed);
    const std::string single = out_.str();
    ASSERT_EQ(Run({"--seed", "9", "--cols", "6", "--rows", "6", "--count", "3", file}), Completed) << err_.str();
    const std::string set = out_.str();
    ASSERT_EQ(Run({"--seed", "9", "--cols", "6", "--rows", "6", "--count", "3", file}), Completed);
    EXPECT_EQ(out_.str(), set);

    EXPECT_EQ(set.rfind("[\n  {\n", 0), 0u) << set;
    EXPECT_EQ(set.substr(set.size() - 6), "  }\n]\n");
    const std::vector<std::string> puzzles = SetElements(set);
    ASSERT_EQ(puzzles.size(), 3u) << set;
    EXPECT_EQ(Squeezed(puzzles[0]), Squeezed(single)) << "the first puzzle is the plain run's";
    const auto grid = [](const std::string& puzzle) { return puzzle.substr(0, puzzle.find("\"answers\"")); };
    EXPECT_NE(grid(puzzles[0]), grid(puzzles[1]));
    EXPECT_NE(grid(puzzles[1]), grid(puzzles[2]));
    EXPECT_NE(grid(puzzles[0]), grid(puzzles[2]));

    // A set's layout, on a puzzle every seed makes alike: CAT fills a row of three cells.
    // (The plain run's layout stands written out in WarningExitsWithOneAndShowsThePartialGrid.)
    const auto cat = Write("cat.txt", "CAT\n");
    ASSERT_EQ(Run({"--count", "1", "--seed", "9", "--cols", "3", "--rows", "1", "--directions", "yoko", cat}), Completed);
    EXPECT_EQ(out_.str(),
              "[\n"
              "  {\n"
              "    \"grid\": [\n"
              "      \"CAT\"\n"
              "    ],\n"
              "    \"answers\": [\n"
              "      {\"word\": \"CAT\", \"startCol\": 1, \"startRow\": 0, \"endCol\": 3, \"endRow\": 0}\n"
              "    ],\n"
              "    \"extraReadings\": [],\n"
              "    \"words\": [\n"
              "      \"CAT\"\n"
              "    ],\n"
              "    \"warning\": null,\n"
              "    \"attempts\": 1\n"
              "  }\n"
              "]\n");
}

TEST_F(CliRunTest, AWarningEndsTheSetWithThePuzzleThatHadIt) {
    const auto file = Write("toolong.txt", "ABCDEFG\n");
    EXPECT_EQ(Run({"--cols", "3", "--rows", "2", "--count", "5", file}), StoppedWithWarning);
    const std::vector<std::string> puzzles = SetElements(out_.str());
    ASSERT_EQ(puzzles.size(), 1u) << out_.str();
    EXPECT_NE(puzzles[0].find("\"warning\": \"マスの数の設定を変更しなければ不可能です。\""), std::string::npos);
}

TEST_F(CliRunTest, ExtraReadingsNameTheWordAndWhereItCanAlsoBeRead) {
    // CAT inside CATS, when both stand apart, is a reading the list itself makes.
    const auto file = Write("cats.txt", "CATS\nCAT\n");
    bool seen = false;
    for (int seed = 1; seed <= 40 && !seen; ++seed) {
        ASSERT_EQ(Run({"--seed", std::to_string(seed), "--cols", "4", "--rows", "3", "--directions", "yoko", file}), Completed);
        const std::string json = out_.str();
        const std::size_t extra = json.find("\"extraReadings\": [\n    {\"word\": \"CAT\", \"startCol\": 1, \"startRow\": ");
        seen = extra != std::string::npos;
        EXPECT_TRUE(seen || json.find("\"extraReadings\": []") != std::string::npos) << json;
    }
    EXPECT_TRUE(seen);
}

TEST_F(CliRunTest, BadUsageAndUnreadableFilesExitWithTwoAndOneLine) {
    const auto lacking = Write("emoji.txt", "ok\n🐕\n");
    const auto huge = Write("huge.txt", std::string(text::WordFileLimitBytes + 1, 'A'));
    const std::vector<std::vector<std::string>> cases = {
        {"--cols", "99", "x.txt"}, {"/nonexistent/words.txt"}, {lacking}, {huge}};
    for (const auto& args : cases) {
        EXPECT_EQ(Run(args), BadUsage);
        EXPECT_TRUE(out_.str().empty());
        const std::string e = err_.str();
        EXPECT_EQ(e.rfind("nazorio-cli: ", 0), 0u) << e;
        EXPECT_EQ(e.find('\n'), e.size() - 1) << e;
    }
}

TEST_F(CliRunTest, AWordFileIsReadUpToTheLimitAndNoFurther) {
    // How line ends count towards the limit is the word-list text's rule, tested there.
    const std::string atLimit(text::WordFileLimitBytes, 'A');
    const WordLines whole = ReadWordFile(Write("limit.txt", atLimit));
    ASSERT_EQ(whole.lines.size(), 1u) << whole.error;
    EXPECT_EQ(whole.lines[0].size(), atLimit.size());
    const auto over = Write("over.txt", atLimit + "A");
    EXPECT_EQ(ReadWordFile(over).error, "'" + over +
                                            "' is over the word-list limit of 1048576 bytes (line ends counted as CR LF); "
                                            "a word list is far smaller");
    // An endless file is refused after one byte over the limit, not read to the end.
    const WordLines endless = ReadWordFile("/dev/zero");
    EXPECT_TRUE(endless.lines.empty());
    EXPECT_NE(endless.error.find("over the word-list limit"), std::string::npos) << endless.error;
}

}  // namespace
}  // namespace nazorio::cli
