#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Cp932.h"
#include "Fillers.h"
#include "Generation.h"
#include "GridText.h"
#include "ScriptedRandom.h"
#include "WordCells.h"

namespace nazorio {
namespace {

using testing::GridToText;
using testing::ScriptedRandom;
using testing::FixtureSettings;
using testing::Sjis;

class RecordingSink final : public WarningSink {
public:
    void ShowWarning(const std::string& utf8Text) override { shown.push_back(utf8Text); }
    std::vector<std::string> shown;
};

// Each word's cells, read back through its record, spell the word.
void ExpectWordsWhereTheirRecordsSay(const Worksheet& sheet, KindOfCharacter kind) {
    const int width = CellBytes(kind);
    for (int i = 0; i < sheet.WordCount; ++i) {
        const WordCellsResult word = WordCells(sheet.ShuffledWords[static_cast<std::size_t>(i)], kind);
        const AnswerRecord& r = sheet.AnswerTable[static_cast<std::size_t>(i)];
        const int dCol = r.EndCol == r.StartCol ? 0 : width;
        const int dRow = r.EndRow == r.StartRow ? 0 : 1;
        ASSERT_EQ(r.EndCol - r.StartCol, dCol * (word.length - 1)) << "word " << i;
        ASSERT_EQ(r.EndRow - r.StartRow, dRow * (word.length - 1)) << "word " << i;
        for (int k = 0; k < word.length; ++k) {
            const std::string& row = sheet.MojiTable[static_cast<std::size_t>(r.StartRow + dRow * k)];
            const auto at = static_cast<std::size_t>(r.StartCol - 1 + dCol * k);
            EXPECT_EQ(row.substr(at, static_cast<std::size_t>(width)),
                      word.cells.substr(static_cast<std::size_t>(k * width), static_cast<std::size_t>(width)))
                << "word " << i << " cell " << k;
        }
    }
}

struct WarningCase {
    const char* name;
    int cols, rows;
    KindOfCharacter kind;
    std::string word;
    DirectionSet directions;
    std::string warning;
};

TEST(Generation, WordRulesStopWithTheirWarningAndAnEmptyGrid) {
    const DirectionSet none{false, false, false};
    const DirectionSet tateNaname{true, true, false};
    const DirectionSet nanameYoko{false, true, true};
    const WarningCase cases[] = {
        {"longer than both sides", 3, 2, UpperAlphabet, "ABCD", {}, "マスの数の設定を変更しなければ不可能です。"},
        {"only across, yoko unchecked", 4, 2, Hiragana, "ねこいぬ", tateNaname, "隠す方向の「横」にチェックを入れて下さい。"},
        {"only down, tate unchecked", 2, 4, UpperAlphabet, "ABC", nanameYoko, "隠す方向の「縦」にチェックを入れて下さい。"},
        {"fits both ways, none checked", 5, 5, UpperAlphabet, "ABC", none, "隠す方向の指定を１つはして下さい。"},
        {"kana in a Latin grid", 5, 5, UpperAlphabet, "ねこ", {},
         "「ねこ」は英語のマスには隠せません。英字だけの言葉にするか、文字の種類を変更して下さい。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Worksheet sheet;
        RecordingSink sink;
        ScriptedRandom random({{1, 0}});  // the shuffle of one word, and nothing more
        const GenerationResult result = GeneratePuzzle(sheet, FixtureSettings(c.cols, c.rows, c.kind, {c.word}, c.directions), random, sink);
        EXPECT_FALSE(result.completed);
        EXPECT_EQ(result.attempts, 1);
        EXPECT_EQ(result.warning, c.warning);
        EXPECT_EQ(sink.shown, std::vector<std::string>{c.warning});
        ASSERT_EQ(sheet.MojiTable.size(), static_cast<std::size_t>(c.rows));
        for (const auto& row : sheet.MojiTable) {
            EXPECT_EQ(row, std::string(static_cast<std::size_t>(c.cols * CellBytes(c.kind)), '*'));
        }
        EXPECT_EQ(sheet.WordCount, 1);
    }
}

TEST(Generation, WordWithBytesThatAreNoCharacterStopsWithAWarningNamingIt) {
    Worksheet sheet;
    RecordingSink sink;
    WorksheetSettings settings = FixtureSettings(5, 5, Hiragana, {"ねこ"});
    settings.WordMemoLines.push_back("A\x82");  // a lead byte with nothing after it
    ScriptedRandom random({{2, 0}, {2, 1}, {3, 0}, {3, 0}, {3, 0}, {4, 0}});
    const auto result = GeneratePuzzle(sheet, settings, random, sink);
    const std::string text = "「A・」にはマスに入れられない文字があります。言葉を直して下さい。";
    EXPECT_EQ(result.warning, text);
    EXPECT_EQ(sink.shown, std::vector<std::string>{text});
    EXPECT_EQ(result.placedWords, 1);  // ねこ came first and stays
    EXPECT_EQ(random.Left(), 0u);
}

TEST(Generation, WordsThatNeedOneDirectionOnlyUseItWhateverElseIsChecked) {
    // 2 rows, 4 columns: "ABC" fits across only, even with every direction checked.
    Worksheet sheet;
    RecordingSink sink;
    ScriptedRandom random({{1, 0}, {4, 0}, {26, 7}, {26, 7}, {26, 7}, {26, 7}, {26, 7}});
    const auto result = GeneratePuzzle(sheet, FixtureSettings(4, 2, UpperAlphabet, {"ABC"}), random, sink);
    EXPECT_TRUE(result.completed);
    EXPECT_EQ(GridToText(sheet.MojiTable, 1), (std::vector<std::string>{"A B C H", "H H H H"}));
    EXPECT_EQ(random.Left(), 0u);
    EXPECT_TRUE(sink.shown.empty());
}

TEST(Generation, TwoOrThreeDirectionsAreTriedInShuffledOrderUntilOneFits) {
    // 15 x 15 hiragana, a word of 8 characters: trial list Tate, Naname, Yoko shuffled by
    // RandomBelow(3) three times: swap(0,2), swap(1,1), swap(2,2) gives Yoko first.
    Worksheet sheet;
    RecordingSink sink;
    ScriptedRandom random({{1, 0}, {3, 2}, {3, 1}, {3, 2}, {4, 2}});
    for (int i = 0; i < 15 * 15 - 8; ++i) random.Push(82, 0);
    const auto result = GeneratePuzzle(sheet, FixtureSettings(15, 15, Hiragana, {"あいうえおかきく"}), random, sink);
    EXPECT_TRUE(result.completed);
    EXPECT_EQ(sheet.AnswerTable[0], (AnswerRecord{15, 0, 29, 0}));  // across, order 2: right end of row 0
    EXPECT_EQ(random.Left(), 0u);
}

TEST(Generation, SecondAttemptStartsFromAnEmptyGrid) {
    // One column of four cells. Attempt 1 puts "AB" low (rows 2-3) and "BCD" finds no room;
    // attempt 2 puts "AB" high and "BCD" shares its B.
    Worksheet sheet;
    RecordingSink sink;
    ScriptedRandom random({{2, 0}, {2, 1}, {4, 2}, {4, 0}, {4, 0}, {4, 0}});
    const auto result = GeneratePuzzle(sheet, FixtureSettings(1, 4, UpperAlphabet, {"AB", "BCD"}), random, sink);
    EXPECT_TRUE(result.completed);
    EXPECT_EQ(result.attempts, 2);
    EXPECT_EQ(result.placedWords, 2);
    EXPECT_EQ(GridToText(sheet.MojiTable, 1), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(sheet.AnswerTable[0], (AnswerRecord{1, 0, 1, 1}));
    EXPECT_EQ(sheet.AnswerTable[1], (AnswerRecord{1, 1, 1, 3}));
    EXPECT_EQ(random.Left(), 0u);
}

TEST(Generation, AttemptLimitWarningLeavesTheLastAttemptsWords) {
    // Six different letters cannot share four cells.
    Worksheet sheet;
    RecordingSink sink;
    SeededRandom random(7);
    const auto result = GeneratePuzzle(sheet, FixtureSettings(2, 2, LowerAlphabet, {"ab", "cd", "ef"}), random, sink);
    const std::string text =
        "1000回試行しましたが、適切な組み合わせが見つかりませんでした。\r\n\r\nマスの数の設定を変更するか、再試行して下さい。";
    EXPECT_FALSE(result.completed);
    EXPECT_EQ(result.attempts, 1000);
    EXPECT_EQ(result.warning, text);
    EXPECT_EQ(sink.shown, std::vector<std::string>{text});
    // The letters never match, so the words the last attempt placed own two cells each,
    // and those cells are all that is not "*".
    int occupied = 0;
    for (const auto& row : sheet.MojiTable) {
        for (const char b : row) occupied += b != '*';
    }
    EXPECT_TRUE(occupied == 2 || occupied == 4) << occupied;
    EXPECT_EQ(result.placedWords, occupied / 2);
    Worksheet placed = sheet;
    placed.WordCount = result.placedWords;
    ExpectWordsWhereTheirRecordsSay(placed, LowerAlphabet);
}

TEST(Generation, WordRuleAfterOtherWordsKeepsThoseWordsAndEmptyCells) {
    Worksheet sheet;
    RecordingSink sink;
    // Shuffle keeps the order; "AB" goes across row 1 (Mh = 1) before "ABCD" breaks the size rule.
    ScriptedRandom random({{2, 0}, {2, 1}, {4, 0}});
    const auto result =
        GeneratePuzzle(sheet, FixtureSettings(3, 3, UpperAlphabet, {"AB", "ABCD"}, {false, false, true}), random, sink);
    EXPECT_EQ(result.warning, "マスの数の設定を変更しなければ不可能です。");
    EXPECT_EQ(GridToText(sheet.MojiTable, 1), (std::vector<std::string>{"* * *", "A B *", "* * *"}));
    EXPECT_EQ(sheet.AnswerTable[0], (AnswerRecord{1, 1, 2, 1}));
    EXPECT_EQ(result.placedWords, 1);
}

TEST(Generation, WordListKeepsDuplicatesAndBlanksAndSkipsEmptyLines) {
    Worksheet sheet;
    RecordingSink sink;
    SeededRandom random(11);
    const auto result = GeneratePuzzle(sheet, FixtureSettings(6, 6, UpperAlphabet, {"CAT", "", "CAT", "  ", "", "DOG"}), random, sink);
    ASSERT_TRUE(result.completed);
    EXPECT_EQ(sheet.WordList, (std::vector<SjisText>{"CAT", "CAT", "  ", "DOG"}));
    EXPECT_EQ(sheet.WordCount, 4);
    EXPECT_EQ(sheet.ShuffledWords.size(), 4u);
    ExpectWordsWhereTheirRecordsSay(sheet, UpperAlphabet);  // the blanks stand in two cells of the grid
    for (const auto& row : sheet.MojiTable) EXPECT_EQ(row.find('*'), std::string::npos);
}

TEST(Generation, OneCellGridHoldsJustTheWordAndNeedsNoFiller) {
    for (const KindOfCharacter kind : {UpperAlphabet, KyoikuKanji}) {
        Worksheet sheet;
        RecordingSink sink;
        ScriptedRandom random({{1, 0}, {3, 0}, {3, 0}, {3, 0}, {4, 1}});
        const auto result = GeneratePuzzle(sheet, FixtureSettings(1, 1, kind, {kind == UpperAlphabet ? "Q" : "山"}), random, sink);
        EXPECT_TRUE(result.completed);
        EXPECT_EQ(GridToText(sheet.MojiTable, CellBytes(kind)), std::vector<std::string>{kind == UpperAlphabet ? "Q" : "山"});
        EXPECT_EQ(sheet.AnswerTable[0], (AnswerRecord{1, 0, 1, 0}));
        EXPECT_EQ(random.Left(), 0u);
    }
}

TEST(Generation, EmptyWordListGivesAFilledGrid) {
    Worksheet sheet;
    RecordingSink sink;
    ScriptedRandom random({{1006, 0}, {1006, 1005}});
    const auto result = GeneratePuzzle(sheet, FixtureSettings(2, 1, KyoikuKanji, {"", ""}), random, sink);
    EXPECT_TRUE(result.completed);
    EXPECT_EQ(sheet.WordCount, 0);
    EXPECT_EQ(GridToText(sheet.MojiTable, 2), std::vector<std::string>{"愛 話"});
}

TEST(Generation, LargeDoubleByteGridKeepsEveryRecordInsideTheRows) {
    std::vector<std::string> words;
    const std::string kana = "あいうえおかきくけこさしすせそたちつてとなにぬねの";
    for (int i = 0; i < 60; ++i) words.push_back(kana.substr(static_cast<std::size_t>(3 * (i % 10)), 3 * 12));
    Worksheet sheet;
    RecordingSink sink;
    SeededRandom random(3);
    const auto result = GeneratePuzzle(sheet, FixtureSettings(50, 50, Katakana, words), random, sink);
    ASSERT_TRUE(result.completed);
    for (const auto& row : sheet.MojiTable) EXPECT_EQ(row.size(), 100u);
    for (int i = 0; i < sheet.WordCount; ++i) {
        EXPECT_LE(sheet.AnswerTable[static_cast<std::size_t>(i)].EndCol, 99);
        EXPECT_EQ(sheet.AnswerTable[static_cast<std::size_t>(i)].StartCol % 2, 1);
    }
    ExpectWordsWhereTheirRecordsSay(sheet, Katakana);
}

TEST(Generation, MoreThanAHundredWordsGrowTheAnswerTable) {
    std::vector<std::string> words;
    for (int i = 0; i < 150; ++i) words.push_back(std::string(1, static_cast<char>('A' + i % 26)) + static_cast<char>('A' + i / 26));
    Worksheet sheet;
    RecordingSink sink;
    SeededRandom random(5);
    const auto result = GeneratePuzzle(sheet, FixtureSettings(30, 30, UpperAlphabet, words), random, sink);
    ASSERT_TRUE(result.completed);
    EXPECT_GE(sheet.AnswerTable.size(), 150u);
    ExpectWordsWhereTheirRecordsSay(sheet, UpperAlphabet);
}

TEST(Generation, StarInAWordStaysThatWordsCharacter) {
    Worksheet sheet;
    RecordingSink sink;
    ScriptedRandom random({{1, 0}, {4, 0}});  // across row 0; no cell is left to fill
    auto result = GeneratePuzzle(sheet, FixtureSettings(3, 1, UpperAlphabet, {"A*B"}), random, sink);
    EXPECT_TRUE(result.completed);
    EXPECT_EQ(sheet.MojiTable, std::vector<SjisText>{"A*B"});

    // A one-letter word can never take the "*" cell, so no attempt can hold both words.
    SeededRandom seeded(1);
    result = GeneratePuzzle(sheet, FixtureSettings(3, 1, UpperAlphabet, {"A*B", "Z"}), seeded, sink);
    EXPECT_FALSE(result.completed);
    EXPECT_EQ(result.attempts, 1000);
}

TEST(Generation, MixedWidthsGoIntoTheGridAsTheKindsWidthAndTheListStaysAsTyped) {
    Worksheet sheet;
    RecordingSink sink;
    SeededRandom random(9);
    const auto result = GeneratePuzzle(sheet, FixtureSettings(5, 5, Katakana, {"ABC", "ｶﾞｽ"}), random, sink);
    ASSERT_TRUE(result.completed);
    EXPECT_EQ(sheet.WordList, (std::vector<SjisText>{"ABC", Sjis("ｶﾞｽ")}));
    ExpectWordsWhereTheirRecordsSay(sheet, Katakana);  // reads ＡＢＣ and ガス from the grid
    bool found = false;
    for (const auto& row : sheet.MojiTable) found = found || text::Cp932ToUtf8(row).find("ガ") != std::string::npos;
    EXPECT_TRUE(found);
}

TEST(Generation, BadSettingsAndTheWrongDriverAreRefused) {
    Worksheet sheet;
    RecordingSink sink;
    SeededRandom random(1);
    EXPECT_THROW(GeneratePuzzle(sheet, FixtureSettings(0, 5, UpperAlphabet, {}), random, sink), std::invalid_argument);
    EXPECT_THROW(GeneratePuzzle(sheet, FixtureSettings(5, 51, UpperAlphabet, {}), random, sink), std::invalid_argument);
    EXPECT_THROW(MakeAlphabetTable(sheet, FixtureSettings(5, 5, Hiragana, {}), random, sink), std::invalid_argument);
    EXPECT_THROW(Make2ByteMojiTable(sheet, FixtureSettings(5, 5, LowerAlphabet, {}), random, sink), std::invalid_argument);
}

}  // namespace
}  // namespace nazorio
