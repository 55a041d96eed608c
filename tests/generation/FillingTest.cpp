// The filling step against the plain count of readings: no word can be read again
// through a filler unless no filler could avoid it, and the readings that remain are
// exactly the ones generation reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "generation/Fillers.h"
#include "generation/Filling.h"
#include "generation/Generation.h"
#include "tests/support/GridText.h"
#include "tests/support/ReadingCheck.h"
#include "tests/support/RecordCells.h"
#include "tests/support/ScriptedRandom.h"

namespace nazorio {
namespace {

using testing::FixtureSettings;
using testing::GridCell;
using testing::GridToText;
using testing::PlainExtraReadings;
using testing::RecordCells;
using testing::RecordingRandom;
using testing::ScriptedRandom;
using testing::UsesFillerCell;

int EmptyCellsOf(const Puzzle& puzzle, int cols, int rows, KindOfCharacter kind) {
    std::vector<std::vector<bool>> covered(static_cast<std::size_t>(rows), std::vector<bool>(static_cast<std::size_t>(cols)));
    for (const AnswerRecord& r : puzzle.Placements()) {
        for (const GridCell& cell : RecordCells(r, CellBytes(kind))) {
            covered[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.cell)] = true;
        }
    }
    int empty = 0;
    for (const auto& row : covered) empty += static_cast<int>(std::count(row.begin(), row.end(), false));
    return empty;
}

struct Outcome {
    bool completed = false;
    bool redrawn = false;      // some filler was drawn a second time
    int wordCellsOnly = 0;     // remaining readings made of word cells alone
};

// One generation checked against the plain count. Every remaining reading must be made
// of word cells alone unless `fillersMayRemain`.
Outcome Check(const WorksheetSettings& settings, std::uint64_t seed, bool fillersMayRemain = false) {
    RecordingRandom random(seed);
    const Puzzle result = GeneratePuzzle(settings, random);
    Outcome outcome;
    outcome.completed = result.Completed();
    if (!result.Completed()) {
        EXPECT_TRUE(result.ExtraReadings().empty());
        return outcome;
    }
    EXPECT_EQ(result.ExtraReadings(), PlainExtraReadings(result, settings));
    for (const ExtraReading& reading : result.ExtraReadings()) {
        const bool filler = UsesFillerCell(result, settings.KindOfCharacter, reading);
        EXPECT_TRUE(fillersMayRemain || !filler) << "word " << reading.word << " row " << int(reading.place.StartRow);
        outcome.wordCellsOnly += filler ? 0 : 1;
    }
    // A second draw is never over the whole set (the filler it replaces is excluded), and
    // second draws come after all first ones.
    const auto& draws = random.Draws();
    outcome.redrawn = EmptyCellsOf(result, settings.YokoMasu, settings.TateMasu, settings.KindOfCharacter) > 0 &&
                      draws.back().n != FillerCount(settings.KindOfCharacter);
    return outcome;
}

// The lists a teacher is likely to try first; before the repair, a fifth to a third of
// their 15 x 15 puzzles could be read twice.
TEST(Filling, CommonListsLeaveNoSecondReadingThroughAFiller) {
    struct ListCase {
        const char* name;
        KindOfCharacter kind;
        std::vector<std::string> words;
    };
    const ListCase lists[] = {
        {"sample fruit", Hiragana, {"りんご", "みかん", "すいか", "ぶどう", "いちご", "さくらんぼ", "なし", "もも"}},
        {"three-letter English", UpperAlphabet, {"CAT", "DOG", "SUN", "RED", "BUS", "PEN", "CUP", "HAT"}},
        {"kanji of one and two", KyoikuKanji, {"山", "川", "学校", "先生", "日本", "天気"}},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.name);
        const WorksheetSettings settings = FixtureSettings(15, 15, list.kind, list.words);
        int redrawn = 0;
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            const Outcome outcome = Check(settings, seed);
            ASSERT_TRUE(outcome.completed) << seed;
            redrawn += outcome.redrawn ? 1 : 0;
        }
        EXPECT_GT(redrawn, 20);  // the repair was needed, so the check above proved something
    }
}

// Random lists over a few characters of the kind's own filler set, so that fillers
// often spell words: every size from 1 x 1 to 50 x 50, one-cell words, duplicates,
// words inside words, any set of directions.
TEST(Filling, RandomListsLeaveNoSecondReadingThroughAFiller) {
    SeededRandom rng(4242);
    int completed = 0, redrawn = 0, wordCellsOnly = 0;
    for (int round = 0; round < 400; ++round) {
        const auto kind = static_cast<KindOfCharacter>(rng.RandomBelow(5));
        const int width = CellBytes(kind);
        const std::string_view set = FillerSet(kind);
        WorksheetSettings s;
        s.KindOfCharacter = kind;
        const bool large = round % 4 == 0;
        s.YokoMasu = 1 + rng.RandomBelow(large ? 50 : 12);
        s.TateMasu = 1 + rng.RandomBelow(large ? 50 : 12);
        s.AllowedDirections = {rng.RandomBelow(3) != 0, rng.RandomBelow(3) != 0, rng.RandomBelow(3) != 0};
        const int alphabet = 2 + rng.RandomBelow(5);
        const int longest = std::min(std::max(s.YokoMasu, s.TateMasu), 1 + rng.RandomBelow(5));
        const int count = rng.RandomBelow(large ? 40 : 8);
        for (int i = 0; i < count; ++i) {
            const int length = 1 + rng.RandomBelow(longest);
            SjisText word;
            for (int k = 0; k < length; ++k) {
                word += set.substr(static_cast<std::size_t>(rng.RandomBelow(alphabet) * width), static_cast<std::size_t>(width));
            }
            s.WordMemoLines.push_back(word);
        }
        SCOPED_TRACE(::testing::Message() << "round " << round << ": " << s.YokoMasu << " x " << s.TateMasu << " kind "
                                          << int(kind) << ", " << count << " words");
        const Outcome outcome = Check(s, static_cast<std::uint64_t>(round) + 1);
        completed += outcome.completed ? 1 : 0;
        redrawn += outcome.redrawn ? 1 : 0;
        wordCellsOnly += outcome.wordCellsOnly;
    }
    EXPECT_GT(completed, 150);
    EXPECT_GT(redrawn, 50);
    EXPECT_GT(wordCellsOnly, 20);
}

// Every letter is a word of one letter: whatever a filler is, it can be read. The grid
// is still made, each filler reads as exactly one word, and that is what is reported.
TEST(Filling, WhenNoFillerCanAvoidAReadingTheGridIsStillMadeAndTheReadingsReported) {
    std::vector<std::string> letters;
    for (char ch = 'A'; ch <= 'Z'; ++ch) letters.push_back(std::string(1, ch));
    const WorksheetSettings settings = FixtureSettings(6, 6, UpperAlphabet, letters);
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SeededRandom random(seed);
        const Puzzle result = GeneratePuzzle(settings, random);
        ASSERT_TRUE(result.Completed());
        for (const auto& row : result.Rows()) EXPECT_EQ(row.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos);
        EXPECT_EQ(result.ExtraReadings().size(), 36u - 26u);
        EXPECT_EQ(result.ExtraReadings(), PlainExtraReadings(result, settings));
    }

    // Only Z is free, but two Zs side by side spell a word: the repair does what it can.
    std::vector<std::string> crowded(letters.begin(), letters.end() - 1);
    crowded.push_back("ZZ");
    for (std::uint64_t seed = 1; seed <= 20; ++seed) Check(FixtureSettings(7, 7, UpperAlphabet, crowded, {false, false, true}), seed, true);
}

TEST(Filling, AFillerThatSpellsAWordIsDrawnAgainFromTheSameSet) {
    // "AB" across, order 2: row 0 from its right end ("* A B"). The fillers A, A, B, C
    // spell AB again in row 1; the last of them is drawn again among the 25 letters
    // that are not B, and the second of those is C.
    ScriptedRandom random({{1, 0}, {4, 2}, {26, 0}, {26, 0}, {26, 1}, {26, 2}, {25, 1}});
    const Puzzle result = GeneratePuzzle(FixtureSettings(3, 2, UpperAlphabet, {"AB"}, {false, false, true}), random);
    ASSERT_TRUE(result.Completed());
    EXPECT_EQ(GridToText(result.Rows(), 1), (std::vector<std::string>{"A A B", "A C C"}));
    EXPECT_TRUE(result.ExtraReadings().empty());
    EXPECT_EQ(random.Left(), 0u);
}

TEST(Filling, AWordInsideAnotherStaysAndIsReported) {
    // CATS across row 0; CAT (fits only across when just that way is allowed) goes to
    // row 1 (order 0 starts at the middle row). Z fillers spell nothing.
    ScriptedRandom random({{2, 0}, {2, 1}, {4, 2}, {4, 0}});
    for (int i = 0; i < 5; ++i) random.Push(26, 25);
    const Puzzle result =
        GeneratePuzzle(FixtureSettings(4, 3, UpperAlphabet, {"CATS", "CAT"}, {false, false, true}), random);
    ASSERT_TRUE(result.Completed());
    EXPECT_EQ(GridToText(result.Rows(), 1), (std::vector<std::string>{"C A T S", "C A T Z", "Z Z Z Z"}));
    EXPECT_EQ(result.ExtraReadings(), (std::vector<ExtraReading>{{1, {1, 0, 3, 0}}}));
    EXPECT_EQ(random.Left(), 0u);
}

TEST(Filling, RefusesWhatNoGenerationLeaves) {
    SeededRandom random(1);
    std::vector<SjisText> rows(2, "**");
    const std::vector<std::uint64_t> empty(2, 3);
    const std::vector<AnswerRecord> answers(1);
    const std::vector<WordCellsResult> unplaceable{{"", 0, WordProblem::None}};
    EXPECT_THROW(FillGrid(rows, empty, {UpperAlphabet, {}, &unplaceable, &answers, {}}, random), std::invalid_argument);
    const std::vector<WordCellsResult> none;
    std::vector<SjisText> tall(51, "*");
    EXPECT_THROW(FillGrid(tall, std::vector<std::uint64_t>(51, 1), {UpperAlphabet, {}, &none, &answers, {}}, random),
                 std::invalid_argument);
    EXPECT_THROW(FillGrid(rows, std::vector<std::uint64_t>(1, 3), {UpperAlphabet, {}, &none, &answers, {}}, random),
                 std::invalid_argument);
    std::vector<SjisText> kana(2, "****");
    EXPECT_THROW(FillGrid(kana, empty, {Hiragana, {}, &none, &answers, "\x82\xA0\x82"}, random), std::invalid_argument);
    EXPECT_TRUE(FillGrid(rows, empty, {UpperAlphabet, {}, &none, &answers, {}}, random).empty());
    EXPECT_EQ(rows[0].find('*'), std::string::npos);
}

}  // namespace
}  // namespace nazorio
