/*
 * Drives the command line inside the test process, from argument lists down to the exit code. The
 * option tests call ParseCliOptions by itself, through one helper that expects success and one
 * that expects a refusal. The run tests go through a fixture that writes word files to a scratch
 * folder, calls RunCli with string streams for its two outputs, and compares the JSON or the error
 * text, often character for character. Sheets are not drawn here: where they matter, a stub writer
 * records what RunCli hands over, or reports a failure.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "BuildInfo.h"
#include "cli/CliOptions.h"
#include "cli/CliRun.h"
#include "cli/WordFile.h"
#include "platform/WordListText.h"
#include "tests/support/Files.h"

namespace nazorio::cli {
namespace {

// The options of `args`, failing the test on an error.
CliOptions Parsed(const std::vector<std::string>& args) {
    CliOptions options;
    const auto error = ParseCliOptions(args, options);
    // EXPECT does not stop the test, so after a refusal the caller still gets the options as far
    // as they were filled, and its own checks fail as well.
    EXPECT_EQ(error, std::nullopt);
    return options;
}

// The error of `args`, failing the test when they parse.
std::string Refused(const std::vector<std::string>& args) {
    CliOptions options;
    const auto error = ParseCliOptions(args, options);
    // One of the refused cases has no arguments at all, so args[0] may be read just when the list
    // is not empty.
    EXPECT_TRUE(error) << (args.empty() ? "(no arguments)" : args[0]);
    // The check above lets the test go on when the arguments parse after all; value_or then gives
    // an empty text instead of reading an empty optional.
    return error.value_or("");
}

TEST(CliOptions, ParsesValuesAndDefaults) {
    CliOptions o = Parsed({"words.txt"});
    EXPECT_EQ(o.cols, 15);
    EXPECT_EQ(o.rows, 15);
    EXPECT_EQ(o.kind, UpperAlphabet);
    EXPECT_EQ(o.directions, (DirectionSet{true, true, true}));
    // The seed is optional, so a run without --seed can be told from one that asks for a
    // particular number.
    EXPECT_FALSE(o.seed);

    // Mixes the two spellings of a value, a separate argument and the form with "=". The seed is
    // 2^64-1, the largest the 64-bit type holds. After "--" nothing is read as an option, which is
    // how a file name that itself begins with two dashes gets through.
    o = Parsed({"--cols", "50", "--rows=1", "--kind", "kanji", "--directions", "yoko,tate", "--seed",
                "18446744073709551615", "--", "--odd name.txt"});
    EXPECT_EQ(o.cols, 50);
    EXPECT_EQ(o.rows, 1);
    EXPECT_EQ(o.kind, KyoikuKanji);
    // The names were given as yoko,tate, yet the first and last flags are set and the middle one
    // is not: the order of the names does not matter, and naming some directions turns off the
    // rest.
    EXPECT_EQ(o.directions, (DirectionSet{true, false, true}));
    EXPECT_EQ(o.seed, 18446744073709551615ULL);
    EXPECT_EQ(o.wordFile, "--odd name.txt");

    // An empty list is accepted and allows no direction, unlike "tate,", whose empty item after
    // the comma is refused in the test below.
    EXPECT_EQ(Parsed({"--directions=", "w.txt"}).directions, (DirectionSet{false, false, false}));

    o = Parsed({"--phrase", "はる", "--phrase-order", "columns", "--fit", "w.txt"});
    EXPECT_EQ(o.phrase, "はる");
    EXPECT_EQ(o.phraseOrder, PhraseOrder::Columns);
    EXPECT_TRUE(o.fit);
    EXPECT_EQ(Parsed({"w.txt"}).phraseOrder, PhraseOrder::Rows);
    EXPECT_TRUE(Parsed({"--help"}).help);
    EXPECT_TRUE(Parsed({"--version"}).version);
}

TEST(CliOptions, RefusesBadUsageWithALineNamingIt) {
    // Each case pairs the arguments with a piece of text its message must hold: the option, the
    // bad value or the complaint. The numbers lie one step outside the range, such as 0 columns
    // and 51 rows.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--cols", "0", "w"}, "--cols"},        {{"--rows", "51", "w"}, "--rows"},
        {{"--cols", "1x", "w"}, "1x"},           {{"--kind", "greek", "w"}, "greek"},
        {{"--directions", "up", "w"}, "up"},     {{"--directions", "tate,", "w"}, "empty item"},
        {{"--seed", "-1", "w"}, "--seed"},       {{"--colour", "w"}, "--colour"},
        {{"-x", "w"}, "-x"},                     {{"w", "--cols"}, "needs a value"},
        {{}, "no word file"},                    {{"a", "b"}, "one word file"},
        {{"--help=yes"}, "takes no value"},      {{"--version=1"}, "takes no value"},
        {{"--phrase-order", "diagonal", "w"}, "--phrase-order must be rows or columns"},
    };
    for (const auto& [args, expected] : cases) {
        const std::string error = Refused(args);
        EXPECT_NE(error.find(expected), std::string::npos) << error;
        // RunCli puts the program's name before the message and a line end after it, so a line end
        // inside would break the promise of one line per error.
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

TEST(CliOptions, CountTakesOneToTwoHundredAndSeveralPagesOnlyInPdfs) {
    // The ending is matched without regard to case, so q.PDF counts as a PDF.
    EXPECT_EQ(Parsed({"--count", "200", "--question", "q.PDF", "--answer", "a.pdf", "w"}).count, 200);
    // A missing count is kept apart from a count of 1, because --count 1 prints an array with one
    // puzzle while a plain run prints the bare object.
    EXPECT_FALSE(Parsed({"w"}).count);
    EXPECT_EQ(Parsed({"--count", "1", "--question", "q.png", "w"}).count, 1);  // one page fits a PNG

    // Both sheet files are judged, so a good question file does not excuse an answer file without
    // .pdf. In the last case three sheets from 2147483646 would need the number 2147483648, one
    // past the largest 32-bit integer.
    const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> refused = {
        {{"--count", "0", "w"}, {"--count", "1 to 200"}},
        {{"--count", "201", "w"}, {"--count", "1 to 200"}},
        {{"--count", "2", "--answer", "a.png", "w"}, {"only a PDF", "'a.png'", ".pdf"}},
        {{"--count", "2", "--question", "q.pdf", "--answer", "sheet", "w"}, {"'sheet'"}},
        {{"--count", "3", "--number", "2147483646", "w"}, {"--number", "2147483647"}},
    };
    for (const auto& [args, parts] : refused) {
        const std::string error = Refused(args);
        for (const auto& part : parts) EXPECT_NE(error.find(part), std::string::npos) << error;
    }
    // Two sheets take 2147483646 and 2147483647, so the last number just fits.
    EXPECT_EQ(Parsed({"--count", "2", "--number", "2147483646", "w"}).count, 2);
}

class CliRunTest : public ::testing::Test {
protected:
    // Gives back the full path, so that a call can stand directly in an argument list.
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = folder_.Path(name);
        testing::WriteFile(path, bytes);
        return path;
    }
    int Run(std::vector<std::string> args) {
        // Both streams are emptied first, so the checks after a run see that run's output alone.
        // Tests that call RunCli directly skip this, and their output is added to what is already
        // there.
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
    // A copy is needed because the next Run empties out_.
    const std::string first = out_.str();
    ASSERT_EQ(Run({"--kind", "hiragana", "--seed", "42", "--cols", "6", "--rows", "4", file}), Completed);
    EXPECT_EQ(out_.str(), first);
    EXPECT_TRUE(err_.str().empty());
    // The file holds code page 932 bytes, while the JSON gives the same words in UTF-8.
    EXPECT_NE(first.find("\"words\": [\n    \"りんご\",\n    \"みかん\"\n  ]"), std::string::npos) << first;
    EXPECT_NE(first.find("\"warning\": null"), std::string::npos);
    EXPECT_NE(first.find("\"attempts\": 1"), std::string::npos);
    EXPECT_NE(first.find("{\"word\": \"りんご\", \"startCol\": "), std::string::npos);
}

TEST_F(CliRunTest, WarningExitsWithOneAndShowsThePartialGrid) {
    const auto file = Write("long.txt", "ABCDEFG\n");
    // Seven letters have no line long enough in a grid of 3 x 2 cells, so no letter is placed and
    // the grid stays all asterisks. That makes the output the same without a seed, and the whole
    // text can be compared.
    EXPECT_EQ(Run({"--cols", "3", "--rows", "2", file}), StoppedWithWarning);
    EXPECT_EQ(out_.str(),
              "{\n  \"grid\": [\n    \"***\",\n    \"***\"\n  ],\n  \"answers\": [],\n  \"extraReadings\": [],\n"
              "  \"words\": [\n    \"ABCDEFG\"\n  ],\n"
              "  \"warning\": \"マスの数の設定を変更しなければ不可能です。\",\n  \"attempts\": 1\n}\n");
}

// The JSON without its blanks and line ends: what it says, whatever its layout.
std::string Squeezed(std::string json) {
    // Blanks inside strings go too, so both sides of a comparison must be squeezed. It is needed
    // because a puzzle in a set is indented two blanks deeper than the plain run's.
    std::erase_if(json, [](char c) { return c == ' ' || c == '\n'; });
    return json;
}

// The puzzle objects of a set's JSON array, cut at the lines that open and close them.
std::vector<std::string> SetElements(const std::string& json) {
    std::vector<std::string> elements;
    // Works by indentation: a puzzle's braces stand alone on a line after two blanks, whereas an
    // answer's record lies deeper and has its text on the same line. A plain run's object starts
    // at the margin and is therefore not found.
    std::size_t at = json.find("\n  {\n");
    while (at != std::string::npos) {
        const std::size_t end = json.find("\n  }", at);
        // The piece starts after the line end at `at` and runs through the four characters of the
        // closing "\n  }", hence the length end + 4 - (at + 1). The comma or line end that follows
        // is left out.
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

    // rfind with position 0 can match at the very start alone, so this tests a prefix.
    EXPECT_EQ(set.rfind("[\n  {\n", 0), 0u) << set;
    EXPECT_EQ(set.substr(set.size() - 6), "  }\n]\n");
    const std::vector<std::string> puzzles = SetElements(set);
    ASSERT_EQ(puzzles.size(), 3u) << set;
    EXPECT_EQ(Squeezed(puzzles[0]), Squeezed(single)) << "the first puzzle is the plain run's";
    // Cut off before the answers, so the puzzles must differ in their letters and not just in the
    // records of where words lie.
    const auto grid = [](const std::string& puzzle) { return puzzle.substr(0, puzzle.find("\"answers\"")); };
    EXPECT_NE(grid(puzzles[0]), grid(puzzles[1]));
    EXPECT_NE(grid(puzzles[1]), grid(puzzles[2]));
    EXPECT_NE(grid(puzzles[0]), grid(puzzles[2]));

    // A set's layout, on a puzzle every seed makes alike: CAT fills a row of three cells.
    // (The plain run's layout stands written out in WarningExitsWithOneAndShowsThePartialGrid.)
    const auto cat = Write("cat.txt", "CAT\n");
    // With no cell left for a filler and one direction allowed, chance has nothing to decide. In
    // the expected text startCol and endCol count columns from 1, giving 1 and 3, while first and
    // last give row and column from 0, giving [0, 0] and [0, 2].
    ASSERT_EQ(Run({"--count", "1", "--seed", "9", "--cols", "3", "--rows", "1", "--directions", "yoko", cat}), Completed);
    EXPECT_EQ(out_.str(),
              "[\n"
              "  {\n"
              "    \"grid\": [\n"
              "      \"CAT\"\n"
              "    ],\n"
              "    \"answers\": [\n"
              "      {\"word\": \"CAT\", \"startCol\": 1, \"startRow\": 0, \"endCol\": 3, \"endRow\": 0, \"first\": [0, 0], \"last\": [0, 2]}\n"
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
    // Five puzzles are asked for, but the first one already ends in a warning, so the array closes
    // after one element and the exit code tells of the warning.
    EXPECT_EQ(Run({"--cols", "3", "--rows", "2", "--count", "5", file}), StoppedWithWarning);
    const std::vector<std::string> puzzles = SetElements(out_.str());
    ASSERT_EQ(puzzles.size(), 1u) << out_.str();
    EXPECT_NE(puzzles[0].find("\"warning\": \"マスの数の設定を変更しなければ不可能です。\""), std::string::npos);
}

TEST_F(CliRunTest, ExtraReadingsNameTheWordAndWhereItCanAlsoBeRead) {
    // CAT inside CATS, when both stand apart, is a reading the list itself makes.
    const auto file = Write("cats.txt", "CATS\nCAT\n");
    bool seen = false;
    // In rows of four cells CATS fills a whole row. CAT may land on its letters, which leaves no
    // extra reading, or in another row, which makes the CAT inside CATS one, starting at column 1.
    // Which happens depends on the seed, so up to 40 are tried until the second case turns up, and
    // any seed before it must give an empty list.
    for (int seed = 1; seed <= 40 && !seen; ++seed) {
        ASSERT_EQ(Run({"--seed", std::to_string(seed), "--cols", "4", "--rows", "3", "--directions", "yoko", file}), Completed);
        const std::string json = out_.str();
        const std::size_t extra = json.find("\"extraReadings\": [\n    {\"word\": \"CAT\", \"startCol\": 1, \"startRow\": ");
        seen = extra != std::string::npos;
        EXPECT_TRUE(seen || json.find("\"extraReadings\": []") != std::string::npos) << json;
    }
    EXPECT_TRUE(seen);
}

// Every message: "nazorio-cli: ", a lower-case start, the file in quotes, no full stop.
TEST_F(CliRunTest, BadUsageAndUnreadableFilesExitWithTwoAndOneLine) {
    const auto lacking = Write("emoji.txt", "ok\n🐕\n");
    const auto broken = Write("broken.txt", "\xEF\xBB\xBF" "ok\n\xFF\n");  // a byte-order mark, then no UTF-8
    // One byte over the limit, the smallest file that must be refused.
    const auto huge = Write("huge.txt", std::string(text::WordFileLimitBytes + 1, 'A'));
    // The length is given because the text holds NUL bytes, at which a string made from the bare
    // literal would end.
    const auto sheet = Write("scores.xlsx", std::string("PK\x03\x04\0\0CAT", 9));
    // The literal is split because a hex escape takes in every hex digit after it: unsplit, the A
    // would become part of \xFE. The eight bytes are the little-endian mark, A, a line feed and
    // the surrogate D800.
    const auto lone = Write("lone.txt", std::string("\xFF\xFE" "A\0\n\0\x00\xD8", 8));  // a lone surrogate on line 2
    const auto fine = Write("fine.txt", "CAT\n");
    // Some cases also fix which fault is told first. --sentence2 is paired with the file whose own
    // emoji is a fault, and the message must be about the sentence. --grade without kanji is
    // refused whether --kind is given or left at its default.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--cols", "99", "x.txt"}, "--cols needs a whole number from 1 to 50, not '99' (see nazorio-cli --help)"},
        {{"/nonexistent/words.txt"}, "cannot read '/nonexistent/words.txt': No such file or directory"},
        {{lacking}, "'" + lacking + "' line 2: the character 🐕 (U+1F415) has no code page 932 form; replace it or remove it"},
        {{broken}, "'" + broken + "' line 2 is not valid UTF-8 text"},
        {{lone}, "'" + lone + "' line 2 is not valid UTF-16 text"},
        {{huge}, "'" + huge + "' is over the word-list limit of 1048576 bytes (line ends counted as CR LF); a word list is far smaller"},
        {{sheet}, "'" + sheet + "' holds NUL bytes, so it is no text file; a word list is text in code page 932, UTF-8, or UTF-16 with a byte-order mark"},
        {{"--sentence1", "𠮷野家", fine}, "--sentence1 holds 𠮷, which code page 932 does not have"},
        {{"--sentence2", "😀", lacking}, "--sentence2 holds 😀, which code page 932 does not have"},
        {{"--kind", "kanji", "--grade", "0", fine}, "--grade needs a whole number from 1 to 6, not '0' (see nazorio-cli --help)"},
        {{"--kind", "kanji", "--grade=7", fine}, "--grade needs a whole number from 1 to 6, not '7' (see nazorio-cli --help)"},
        {{"--kind", "kanji", "--grade", "x", fine}, "--grade needs a whole number from 1 to 6, not 'x' (see nazorio-cli --help)"},
        {{"--grade", "2", "--kind", "hiragana", fine}, "--grade is for --kind kanji only (see nazorio-cli --help)"},
        {{"--grade", "2", fine}, "--grade is for --kind kanji only (see nazorio-cli --help)"},
        {{"--fit", fine}, "--fit needs --phrase"},
        {{"--phrase", "ねこ", fine}, "--phrase holds ね (U+306D), which a grid of this --kind cannot hold"},
        {{"--cols", "2", "--rows", "1", "--phrase", "ABC", fine}, "--phrase has more characters than the grid has cells"},
    };
    for (const auto& [args, expected] : cases) {
        EXPECT_EQ(Run(args), BadUsage);
        EXPECT_TRUE(out_.str().empty());
        // Compares the whole of stderr, so a second line or a changed word fails; changing a
        // message means changing it here too.
        EXPECT_EQ(err_.str(), "nazorio-cli: " + expected + "\n");
    }
}

// The grade reaches generation and the JSON: fillers of grade 1 only, and the later kanji.
TEST_F(CliRunTest, GradeLimitsTheFillersAndListsTheLaterKanji) {
    const auto file = Write("kanji.txt", "新潟\n学校\n");
    ASSERT_EQ(Run({"--kind", "kanji", "--grade", "1", "--seed", "3", "--cols", "4", "--rows", "1", file}), Completed)
        << err_.str();
    const std::string json = out_.str();
    // 新 and 潟 are listed with their grades 2 and 4, both above the grade 1 asked for, in the order
    // of the word file. 学 and 校 belong to grade 1 and must not appear, which the closing bracket
    // right after the second entry ensures.
    EXPECT_NE(json.find("\"laterKanji\": [\n    {\"kanji\": \"新\", \"grade\": 2},\n    {\"kanji\": \"潟\", \"grade\": 4}\n  ]"),
              std::string::npos) << json;
    ASSERT_EQ(Run({"--kind", "kanji", "--seed", "3", "--cols", "4", "--rows", "1", file}), Completed);
    // Without --grade the key is left out altogether, not printed with an empty list.
    EXPECT_EQ(out_.str().find("laterKanji"), std::string::npos);
}

// An empty argument list is refused for want of a word file, so these two options have to lift
// that demand.
TEST_F(CliRunTest, HelpAndVersionNeedNoWordFile) {
    ASSERT_EQ(Run({"--version"}), Completed);
    EXPECT_EQ(out_.str(), std::string("nazorio-cli ") + kProgramVersion + "\n");
    ASSERT_EQ(Run({"--help"}), Completed);
    EXPECT_EQ(out_.str().rfind("usage: nazorio-cli [options] WORDFILE\n", 0), 0u);
    EXPECT_NE(out_.str().find("\n  --version           the program's name and version\n"), std::string::npos) << out_.str();
}

// The "words" of the JSON the command prints for a word file.
std::string JsonWords(const std::string& json) {
    const std::size_t at = json.find("\"words\": ");
    // The array holds plain strings, so the first "]" closes it, provided no word contains one.
    // The key must be present: substr throws when find has found nothing.
    return json.substr(at, json.find(']', at) + 1 - at);
}

TEST_F(CliRunTest, ReadsCodePage932AndUtf8WordFilesToTheSameWords) {
    ASSERT_EQ(Run({"--kind", "hiragana", Write("sjis.txt", "\x82\xA0\x82\xA2\r\nCAT\r\n")}), Completed);  // あい, CAT
    const std::string sjis = JsonWords(out_.str());
    EXPECT_EQ(sjis, "\"words\": [\n    \"あい\",\n    \"CAT\"\n  ]");
    // Differs from the first file in more than its encoding: it has a byte-order mark, a bare LF
    // between the words and no line end after the last. None of this may show in the words.
    ASSERT_EQ(Run({"--kind", "hiragana", Write("utf8.txt", "\xEF\xBB\xBF" "あい\nCAT")}), Completed);
    EXPECT_EQ(JsonWords(out_.str()), sjis);
}

// What the sheets are drawn from reaches the writer: the settings with the sentences in
// code page 932, and one sheet per puzzle, numbered upwards, in the face asked for.
TEST_F(CliRunTest, TheSheetWriterGetsTheSettingsAndOneSheetPerPuzzle) {
    const auto file = Write("sheets.txt", "CAT\nDOG\n");
    std::vector<Worksheet> written;
    WorksheetSettings drawnWith;
    SheetRequest requested;
    // Stands in for the real writer and puts no file on disk. It copies its arguments so they can
    // be checked after RunCli has returned; the empty optional it returns means success.
    const SheetWriter writer = [&](const SheetRequest& r, const std::vector<Worksheet>& sheets, const WorksheetSettings& s) {
        requested = r;
        written = sheets;
        drawnWith = s;
        return std::optional<std::string>();
    };
    ASSERT_EQ(RunCli({"--seed", "3", "--count", "3", "--question", "q.pdf", "--number", "9", "--sentence2", "ぜんぶで５こ",
                      "--no-list", "--font", "IPAMincho", file},
                     out_, err_, writer),
              Completed)
        << err_.str();
    EXPECT_EQ(requested.questionFile, "q.pdf");
    // --sentence1 was not given, so the default sentence must arrive, while the second comes
    // converted from the UTF-8 of the argument.
    EXPECT_EQ(drawnWith.Qsentence1, DefaultQsentence1());
    EXPECT_EQ(drawnWith.Qsentence2, "\x82\xba\x82\xf1\x82\xd4\x82\xc5\x82\x54\x82\xb1");
    EXPECT_EQ(drawnWith.MojiVisible, 1);
    ASSERT_EQ(written.size(), 3u);
    for (std::size_t k = 0; k < written.size(); ++k) {
        // The three sheets are numbered 9, 10 and 11.
        EXPECT_EQ(written[k].PrintNo, 9 + static_cast<int>(k));
        EXPECT_EQ(written[k].GridFontName, "IPAMincho");
        ASSERT_TRUE(written[k].Puzzle);
        EXPECT_NE(out_.str().find(written[k].Puzzle->Rows().front()), std::string::npos) << "sheet " << k << " is puzzle " << k;
    }

    // A text returned by the writer means failure. RunCli adds the program's name and the line end
    // itself, so a writer returns the bare message.
    const SheetWriter failing = [](const SheetRequest&, const std::vector<Worksheet>&, const WorksheetSettings&) {
        return std::optional<std::string>("cannot write 'q.pdf'");
    };
    EXPECT_EQ(RunCli({"--question", "q.pdf", file}, out_, err_, failing), BadUsage);
    // Searches instead of comparing the whole, since direct calls of RunCli leave earlier text in
    // err_.
    EXPECT_NE(err_.str().find("nazorio-cli: cannot write 'q.pdf'\n"), std::string::npos);
}

TEST_F(CliRunTest, FitChoosesTheGridForThePhraseAndTheSheetsGetIt) {
    const auto file = Write("fit.txt", "CAT\nDOG\n");
    WorksheetSettings drawnWith;
    const SheetWriter writer = [&](const SheetRequest&, const std::vector<Worksheet>&, const WorksheetSettings& s) {
        drawnWith = s;
        return std::optional<std::string>();
    };
    ASSERT_EQ(RunCli({"--seed", "1", "--fit", "--phrase", "hi", "--phrase-order", "columns", "--question", "q.pdf", file},
                     out_, err_, writer),
              Completed)
        << err_.str();
    // 6 letters that share none and 2 for the phrase: 8 cells.
    EXPECT_EQ(drawnWith.YokoMasu * drawnWith.TateMasu, 8);
    // The phrase was typed as "hi" and reaches both the sheets and the JSON in capitals, as the
    // alphabet grid holds them.
    EXPECT_EQ(drawnWith.Phrase, "HI");
    EXPECT_NE(out_.str().find("\"phrase\": \"HI\",\n  \"phraseOrder\": \"columns\"\n}"), std::string::npos) << out_.str();
}

TEST_F(CliRunTest, AWordFileIsReadUpToTheLimitAndNoFurther) {
    // How line ends count towards the limit is the word-list text's rule, tested there.
    const std::string atLimit(text::WordFileLimitBytes, 'A');
    std::string words;
    EXPECT_EQ(ReadWordFile(Write("limit.txt", atLimit), words), std::nullopt);
    // Reading exactly as many bytes as the limit allows must succeed with nothing cut off.
    EXPECT_EQ(words.size(), atLimit.size());
    const auto over = Write("over.txt", atLimit + "A");
    EXPECT_EQ(ReadWordFile(over, words), "'" + over +
                                             "' is over the word-list limit of 1048576 bytes (line ends counted as CR LF); "
                                             "a word list is far smaller");
    // An endless file is refused after one byte over the limit, not read to the end.
    const auto endless = ReadWordFile("/dev/zero", words);
    ASSERT_TRUE(endless);
    EXPECT_NE(endless->find("over the word-list limit"), std::string::npos) << *endless;
}

}  // namespace
}  // namespace nazorio::cli
