/*
 * Drives GeneratePuzzle from settings to puzzle and checks its warnings, attempts, rows and
 * placements. ScriptedRandom lists the expected draws as {bound, value} in the order generation
 * asks for them: one per word for the shuffle, then for each word a shuffle of the directions
 * where several are possible and one of bound 4 per search, and last the fillers for empty cells.
 * Changing the order or number of draws in generation therefore breaks these scripts. Tests with
 * SeededRandom check properties instead of a scripted path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generation/Fillers.h"
#include "generation/Generation.h"
#include "generation/GenerationWarning.h"
#include "generation/WordCells.h"
#include "platform/Cp932.h"
#include "tests/support/GridText.h"
#include "tests/support/RecordCells.h"
#include "tests/support/ScriptedRandom.h"

namespace nazorio {
namespace {

using testing::FixtureSettings;
using testing::GridCell;
using testing::GridToText;
using testing::RecordCells;
using testing::ScriptedRandom;
using testing::Sjis;

// Each placed word's cells, read back through its record, spell the word.
void ExpectWordsWhereTheirRecordsSay(const Puzzle& result, KindOfCharacter kind) {
    const auto width = static_cast<std::size_t>(CellBytes(kind));
    for (std::size_t i = 0; i < result.Placements().size(); ++i) {
        // Placements run parallel to ShuffledWords, not to Words. The expected text comes from
        // WordCells because the grid holds the word in the kind's width, which can differ from
        // what was typed.
        const WordCellsResult word = WordCells(result.ShuffledWords()[i], kind);
        const std::vector<GridCell> cells = RecordCells(result.Placements()[i], CellBytes(kind));
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(word.length)) << "word " << i;
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const std::string& row = result.Rows()[static_cast<std::size_t>(cells[k].row)];
            EXPECT_EQ(row.substr(static_cast<std::size_t>(cells[k].cell) * width, width), word.cells.substr(k * width, width))
                << "word " << i << " cell " << k;
        }
    }
}

// The window's texts, written out: the one place a test holds them.
TEST(GenerationWarning, EveryKindHasTheWindowsText) {
    // leftover stands last with a default so that only the PhraseCells rows need to give it. Its
    // sign picks the sentence and its size is printed: 5 reads as five too many, -12 as twelve too
    // few.
    const struct {
        WarningKind kind;
        const char* word;
        const char* text;
        int leftover = 0;
    } cases[] = {
        {WarningKind::GridTooSmall, "", "マスの数の設定を変更しなければ不可能です。"},
        {WarningKind::CheckYoko, "", "隠す方向の「横」にチェックを入れて下さい。"},
        {WarningKind::CheckTate, "", "隠す方向の「縦」にチェックを入れて下さい。"},
        {WarningKind::CheckOne, "", "隠す方向の指定を１つはして下さい。"},
        {WarningKind::AttemptLimit, "",
         "1000回試行しましたが、適切な組み合わせが見つかりませんでした。\r\n\r\nマスの数の設定を変更するか、再試行して下さい。"},
        {WarningKind::NotLatin, "\x82\xcb\x82\xb1",  // ねこ
         "「ねこ」は英語のマスには隠せません。英字だけの言葉にするか、文字の種類を変更して下さい。"},
        {WarningKind::BrokenWord, "A\x82",  // a lead byte with nothing after it shows as "・"
         "「A・」にはマスに入れられない文字があります。言葉を直して下さい。"},
        {WarningKind::PhraseCells, "", "答えの言葉より、のこるマスが5こ多くなります。マスを減らすか、言葉を増やしてください。", 5},
        {WarningKind::PhraseCells, "", "答えの言葉より、のこるマスが12こ少なくなります。マスを増やすか、言葉を減らしてください。", -12},
    };
    for (const auto& c : cases) EXPECT_EQ(WarningText({c.kind, c.word, c.leftover}), c.text) << static_cast<int>(c.kind);
}

struct WarningCase {
    const char* name;
    int cols, rows;
    KindOfCharacter kind;
    std::string word;
    DirectionSet directions;
    WarningKind warning;
};

// Each case breaks a rule that is checked before any search, so the run ends in attempt 1 instead
// of trying again. ABCD fits neither side of 3 x 2, while ねこいぬ fits the 4 columns but not the 2
// rows and so needs yoko.
TEST(Generation, WordRulesStopWithTheirWarningAndAnEmptyGrid) {
    const DirectionSet none{false, false, false};
    const DirectionSet tateNaname{true, true, false};
    const DirectionSet nanameYoko{false, true, true};
    const WarningCase cases[] = {
        {"longer than both sides", 3, 2, UpperAlphabet, "ABCD", {}, WarningKind::GridTooSmall},
        {"only across, yoko unchecked", 4, 2, Hiragana, "ねこいぬ", tateNaname, WarningKind::CheckYoko},
        {"only down, tate unchecked", 2, 4, UpperAlphabet, "ABC", nanameYoko, WarningKind::CheckTate},
        {"fits both ways, none checked", 5, 5, UpperAlphabet, "ABC", none, WarningKind::CheckOne},
        {"kana in a Latin grid", 5, 5, UpperAlphabet, "ねこ", {}, WarningKind::NotLatin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom random({{1, 0}});  // the shuffle of one word, and nothing more
        const Puzzle result = GeneratePuzzle(FixtureSettings(c.cols, c.rows, c.kind, {c.word}, c.directions), random);
        EXPECT_FALSE(result.Completed());
        EXPECT_EQ(result.Attempts(), 1);
        // Only the warnings about one word name it.
        const SjisText named = c.warning == WarningKind::NotLatin ? Sjis(c.word) : SjisText{};
        EXPECT_EQ(result.Warning(), (GenerationWarning{c.warning, named}));
        ASSERT_EQ(result.Rows().size(), static_cast<std::size_t>(c.rows));
        for (const auto& row : result.Rows()) {
            EXPECT_EQ(row, std::string(static_cast<std::size_t>(c.cols * CellBytes(c.kind)), '*'));
        }
        EXPECT_EQ(result.Words().size(), 1u);
        EXPECT_TRUE(result.Placements().empty());
    }
}

TEST(Generation, WordWithBytesThatAreNoCharacterStopsWithAWarningNamingIt) {
    WorksheetSettings settings = FixtureSettings(5, 5, Hiragana, {"ねこ"});
    settings.WordMemoLines.push_back("A\x82");  // a lead byte with nothing after it
    // The first two draws keep the list order. The three of bound 3 and the one of bound 4 all
    // belong to ねこ; the broken word is refused before it draws anything.
    ScriptedRandom random({{2, 0}, {2, 1}, {3, 0}, {3, 0}, {3, 0}, {4, 0}});
    const auto result = GeneratePuzzle(settings, random);
    EXPECT_EQ(result.Warning(), (GenerationWarning{WarningKind::BrokenWord, "A\x82"}));
    EXPECT_EQ(static_cast<int>(result.Placements().size()), 1);  // ねこ came first and stays
    EXPECT_EQ(random.Left(), 0u);
}

TEST(Generation, WordsThatNeedOneDirectionOnlyUseItWhateverElseIsChecked) {
    // 2 rows, 4 columns: "ABC" fits across only, even with every direction checked.
    ScriptedRandom random({{1, 0}, {4, 0}, {26, 7}, {26, 7}, {26, 7}, {26, 7}, {26, 7}});
    // ABC leaves 8 - 3 = 5 cells, hence five filler draws, and value 7 counted from A is H. No
    // draw of bound 3 is scripted, because with a single usable direction there is nothing to
    // shuffle.
    const auto result = GeneratePuzzle(FixtureSettings(4, 2, UpperAlphabet, {"ABC"}), random);
    EXPECT_TRUE(result.Completed());
    EXPECT_EQ(GridToText(result.Rows(), 1), (std::vector<std::string>{"A B C H", "H H H H"}));
    EXPECT_EQ(random.Left(), 0u);
}

TEST(Generation, TwoOrThreeDirectionsAreTriedInShuffledOrderUntilOneFits) {
    // 15 x 15 hiragana, a word of 8 characters: trial list Tate, Naname, Yoko shuffled by
    // RandomBelow(3) three times: swap(0,2), swap(1,1), swap(2,2) gives Yoko first.
    ScriptedRandom random({{1, 0}, {3, 2}, {3, 1}, {3, 2}, {4, 2}});
    // One draw for each of the 225 - 8 = 217 cells left empty. The same filler everywhere cannot
    // spell a word of eight different characters, so no second draw follows.
    for (int i = 0; i < 15 * 15 - 8; ++i) random.Push(82, 0);
    const auto result = GeneratePuzzle(FixtureSettings(15, 15, Hiragana, {"あいうえおかきく"}), random);
    EXPECT_TRUE(result.Completed());
    // Record columns count bytes from 1 and name the first byte of a cell, while rows count from
    // 0. The word fills cells 7 to 14, giving 7 * 2 + 1 = 15 and 14 * 2 + 1 = 29.
    EXPECT_EQ(result.Placements().at(0), (AnswerRecord{15, 0, 29, 0}));  // across, order 2: right end of row 0
    EXPECT_EQ(random.Left(), 0u);
}

TEST(Generation, SecondAttemptStartsFromAnEmptyGrid) {
    // One column of four cells. Attempt 1 puts "AB" low (rows 2-3) and "BCD" finds no room;
    // attempt 2 puts "AB" high and "BCD" shares its B.
    ScriptedRandom random({{2, 0}, {2, 1}, {4, 2}, {4, 0}, {4, 0}, {4, 0}});
    // The words are shuffled once, not per attempt: after the two draws of bound 2, each attempt
    // takes one of bound 4 per word. Had the first attempt's letters stayed, BCD could not go over
    // them. Four letters fill the column, so no filler is drawn.
    const auto result = GeneratePuzzle(FixtureSettings(1, 4, UpperAlphabet, {"AB", "BCD"}), random);
    EXPECT_TRUE(result.Completed());
    EXPECT_EQ(result.Attempts(), 2);
    EXPECT_EQ(static_cast<int>(result.Placements().size()), 2);
    EXPECT_EQ(GridToText(result.Rows(), 1), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(result.Placements().at(0), (AnswerRecord{1, 0, 1, 1}));
    EXPECT_EQ(result.Placements().at(1), (AnswerRecord{1, 1, 1, 3}));
    EXPECT_EQ(random.Left(), 0u);
}

TEST(Generation, AttemptLimitWarningLeavesTheLastAttemptsWords) {
    // Six different letters cannot share four cells.
    SeededRandom random(7);
    const auto result = GeneratePuzzle(FixtureSettings(2, 2, LowerAlphabet, {"ab", "cd", "ef"}), random);
    EXPECT_FALSE(result.Completed());
    EXPECT_EQ(result.Attempts(), 1000);
    EXPECT_EQ(result.Warning(), (GenerationWarning{WarningKind::AttemptLimit, ""}));
    // The letters never match, so the words the last attempt placed own two cells each,
    // and those cells are all that is not "*".
    int occupied = 0;
    for (const auto& row : result.Rows()) {
        for (const char b : row) occupied += b != '*';
    }
    // The first word always fits an empty grid, and after two words no cell is free, so one or two
    // words are the only outcomes.
    EXPECT_TRUE(occupied == 2 || occupied == 4) << occupied;
    EXPECT_EQ(static_cast<int>(result.Placements().size()), occupied / 2);
    ExpectWordsWhereTheirRecordsSay(result, LowerAlphabet);
}

TEST(Generation, WordRuleAfterOtherWordsKeepsThoseWordsAndEmptyCells) {
    // Shuffle keeps the order; "AB" goes across row 1 (Mh = 1) before "ABCD" breaks the size rule.
    ScriptedRandom random({{2, 0}, {2, 1}, {4, 0}});
    // ABCD is longer than both sides, so the run stops at once: no new attempt clears AB away, and
    // the cells still empty get no filler.
    const auto result =
        GeneratePuzzle(FixtureSettings(3, 3, UpperAlphabet, {"AB", "ABCD"}, {false, false, true}), random);
    EXPECT_EQ(result.Warning(), (GenerationWarning{WarningKind::GridTooSmall, ""}));
    EXPECT_EQ(GridToText(result.Rows(), 1), (std::vector<std::string>{"* * *", "A B *", "* * *"}));
    EXPECT_EQ(result.Placements().at(0), (AnswerRecord{1, 1, 2, 1}));
    EXPECT_EQ(static_cast<int>(result.Placements().size()), 1);
}

TEST(Generation, WordListKeepsDuplicatesAndBlanksAndSkipsEmptyLines) {
    SeededRandom random(11);
    const auto result = GeneratePuzzle(FixtureSettings(6, 6, UpperAlphabet, {"CAT", "", "CAT", "  ", "", "DOG"}), random);
    ASSERT_TRUE(result.Completed());
    // Only lines with no bytes are dropped. Two spaces are a word of two cells, and the second CAT
    // gets a placement of its own.
    EXPECT_EQ(result.Words(), (std::vector<SjisText>{"CAT", "CAT", "  ", "DOG"}));
    EXPECT_EQ(result.ShuffledWords().size(), 4u);
    EXPECT_EQ(result.Placements().size(), 4u);
    ExpectWordsWhereTheirRecordsSay(result, UpperAlphabet);  // the blanks stand in two cells of the grid
    for (const auto& row : result.Rows()) EXPECT_EQ(row.find('*'), std::string::npos);
}

TEST(Generation, OneCellGridHoldsJustTheWordAndNeedsNoFiller) {
    for (const KindOfCharacter kind : {UpperAlphabet, KyoikuKanji}) {
        ScriptedRandom random({{1, 0}, {3, 0}, {3, 0}, {3, 0}, {4, 1}});
        const auto result = GeneratePuzzle(FixtureSettings(1, 1, kind, {kind == UpperAlphabet ? "Q" : "山"}), random);
        EXPECT_TRUE(result.Completed());
        EXPECT_EQ(GridToText(result.Rows(), CellBytes(kind)), std::vector<std::string>{kind == UpperAlphabet ? "Q" : "山"});
        EXPECT_EQ(result.Placements().at(0), (AnswerRecord{1, 0, 1, 0}));
        EXPECT_EQ(random.Left(), 0u);
    }
}

TEST(Generation, EmptyWordListGivesAFilledGrid) {
    // With the empty lines dropped there is nothing to shuffle, so the first draws are for
    // fillers. Values 0 and 1005 reach both ends of the 1006-character set.
    ScriptedRandom random({{1006, 0}, {1006, 1005}});
    const auto result = GeneratePuzzle(FixtureSettings(2, 1, KyoikuKanji, {"", ""}), random);
    EXPECT_TRUE(result.Completed());
    EXPECT_TRUE(result.Words().empty());
    EXPECT_TRUE(result.Placements().empty());
    EXPECT_EQ(GridToText(result.Rows(), 2), std::vector<std::string>{"愛 話"});
}

TEST(Generation, LargeDoubleByteGridKeepsEveryRecordInsideTheRows) {
    std::vector<std::string> words;
    const std::string kana = "あいうえおかきくけこさしすせそたちつてとなにぬねの";
    // Offsets are in UTF-8 bytes, three per kana: twelve characters starting at the first to
    // tenth. The last start, 9 + 12 = 21, stays within the 25 kana. Sixty words thus hold ten
    // different ones, six times each.
    for (int i = 0; i < 60; ++i) words.push_back(kana.substr(static_cast<std::size_t>(3 * (i % 10)), 3 * 12));
    SeededRandom random(3);
    const auto result = GeneratePuzzle(FixtureSettings(50, 50, Katakana, words), random);
    ASSERT_TRUE(result.Completed());
    for (const auto& row : result.Rows()) EXPECT_EQ(row.size(), 100u);
    ASSERT_EQ(result.Placements().size(), words.size());
    for (const AnswerRecord& r : result.Placements()) {
        // The last cell, 49, starts at byte 49 * 2 + 1 = 99, and a first byte always has an odd
        // column.
        EXPECT_LE(r.EndCol, 99);
        EXPECT_EQ(r.StartCol % 2, 1);
    }
    ExpectWordsWhereTheirRecordsSay(result, Katakana);
}

TEST(Generation, MoreThanAHundredWordsAreAllPlaced) {
    std::vector<std::string> words;
    // The remainder gives the first letter and the quotient the second, so all 150 differ: 0 is
    // AA, 27 is BB, 149 is TF.
    for (int i = 0; i < 150; ++i) words.push_back(std::string(1, static_cast<char>('A' + i % 26)) + static_cast<char>('A' + i / 26));
    SeededRandom random(5);
    const auto result = GeneratePuzzle(FixtureSettings(30, 30, UpperAlphabet, words), random);
    ASSERT_TRUE(result.Completed());
    EXPECT_EQ(result.Placements().size(), 150u);
    ExpectWordsWhereTheirRecordsSay(result, UpperAlphabet);
}

TEST(Generation, StarInAWordStaysThatWordsCharacter) {
    ScriptedRandom random({{1, 0}, {4, 0}});  // across row 0; no cell is left to fill
    auto result = GeneratePuzzle(FixtureSettings(3, 1, UpperAlphabet, {"A*B"}), random);
    EXPECT_TRUE(result.Completed());
    // Rows also write an empty cell as a star, so this holds only if generation tracks occupied
    // cells apart from the text; a filler would otherwise replace the star.
    EXPECT_EQ(result.Rows(), std::vector<SjisText>{"A*B"});

    // A one-letter word can never take the "*" cell, so no attempt can hold both words.
    SeededRandom seeded(1);
    result = GeneratePuzzle(FixtureSettings(3, 1, UpperAlphabet, {"A*B", "Z"}), seeded);
    EXPECT_FALSE(result.Completed());
    EXPECT_EQ(result.Attempts(), 1000);
}

TEST(Generation, MixedWidthsGoIntoTheGridAsTheKindsWidthAndTheListStaysAsTyped) {
    SeededRandom random(9);
    const auto result = GeneratePuzzle(FixtureSettings(5, 5, Katakana, {"ABC", "ｶﾞｽ"}), random);
    ASSERT_TRUE(result.Completed());
    EXPECT_EQ(result.Words(), (std::vector<SjisText>{"ABC", Sjis("ｶﾞｽ")}));
    ExpectWordsWhereTheirRecordsSay(result, Katakana);  // reads ＡＢＣ and ガス from the grid
    bool found = false;
    for (const auto& row : result.Rows()) found = found || text::Cp932ToUtf8(row).find("ガ") != std::string::npos;
    EXPECT_TRUE(found);
}

TEST(Generation, BadSettingsAreRefused) {
    SeededRandom random(1);
    // Sides run from 1 to 50, so 0 and 51 are the nearest values outside; 50 x 50 is accepted
    // above.
    EXPECT_THROW(GeneratePuzzle(FixtureSettings(0, 5, UpperAlphabet, {}), random), std::invalid_argument);
    EXPECT_THROW(GeneratePuzzle(FixtureSettings(5, 51, UpperAlphabet, {}), random), std::invalid_argument);
}

}  // namespace
}  // namespace nazorio
