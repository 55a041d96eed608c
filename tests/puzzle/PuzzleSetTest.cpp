/*
 * Checks sets of puzzles drawn from one random source, with and without fitting the grid to a
 * phrase. The tests lean on repeatability: a fresh SeededRandom with the same seed must give the
 * same grids, so a set can be compared with a single puzzle or with a second run. They also cover
 * the sets that cannot go as asked, through lack of variety, a warning, or a count of zero.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "generation/Generation.h"
#include "generation/RandomSource.h"
#include "puzzle/PuzzleSet.h"
#include "tests/support/CodePage.h"

namespace nazorio {
namespace {

WorksheetSettings Settings(int cols, int rows, std::vector<SjisText> words, KindOfCharacter kind = UpperAlphabet) {
    WorksheetSettings settings;
    settings.YokoMasu = cols;
    settings.TateMasu = rows;
    settings.KindOfCharacter = kind;
    settings.WordMemoLines = std::move(words);
    return settings;
}

TEST(PuzzleSet, StartsWithTheSinglePuzzleOfTheSeedAndHoldsDifferentGrids) {
    const WorksheetSettings settings = Settings(6, 6, {"CAT", "DOG", "SUN"});
    SeededRandom single(9);
    const Puzzle first = GeneratePuzzle(settings, single);
    // A new generator is needed for each run: the one above has already been drawn from, and
    // continuing with it would not start at the seed.
    SeededRandom random(9);
    const std::vector<Puzzle> set = GeneratePuzzleSet(settings, random, 4);
    ASSERT_EQ(set.size(), 4u);
    EXPECT_EQ(set[0].Rows(), first.Rows());
    EXPECT_EQ(set[0].Placements(), first.Placements());
    for (std::size_t a = 0; a < set.size(); ++a) {
        EXPECT_TRUE(set[a].Completed());
        // Starting b at a + 1 compares each pair once, which is six pairs for four puzzles.
        for (std::size_t b = a + 1; b < set.size(); ++b) EXPECT_NE(set[a].Rows(), set[b].Rows()) << a << " " << b;
    }
    SeededRandom again(9);
    const std::vector<Puzzle> same = GeneratePuzzleSet(settings, again, 4);
    for (std::size_t k = 0; k < set.size(); ++k) EXPECT_EQ(same[k].Rows(), set[k].Rows()) << k;
}

TEST(PuzzleSet, RepeatsAGridWhenTheSettingsAllowNoOther) {
    // One cell holding the one word: every puzzle is the same, and the set is still whole.
    SeededRandom random(1);
    // Repeats are accepted when nothing else is possible: being asked for three puzzles counts for
    // more than their being different.
    const std::vector<Puzzle> set = GeneratePuzzleSet(Settings(1, 1, {testing::Sjis("ね")}, Hiragana), random, 3);
    ASSERT_EQ(set.size(), 3u);
    for (const Puzzle& puzzle : set) EXPECT_EQ(puzzle.Rows(), std::vector<SjisText>{testing::Sjis("ね")});
}

TEST(PuzzleSet, FitsTheGridOnceAndEveryPuzzleSpellsThePhrase) {
    WorksheetSettings settings = Settings(15, 15, {"CAT", "DOG", "COW", "OWL"});
    settings.Phrase = "HELLO";
    SeededRandom single(3);
    const FittedPuzzle first = FitPhrasePuzzle(settings, single);
    SeededRandom random(3);
    const std::vector<Puzzle> set = FitPuzzleSet(settings, random, 5);
    // FitPuzzleSet writes the size it chose back into the settings, replacing the 15 x 15 they
    // held before.
    EXPECT_EQ(settings.YokoMasu, first.cols);
    EXPECT_EQ(settings.TateMasu, first.rows);
    EXPECT_EQ(set[0].Rows(), first.puzzle.Rows());
    ASSERT_EQ(set.size(), 5u);
    for (const Puzzle& puzzle : set) {
        EXPECT_TRUE(puzzle.Completed());
        EXPECT_EQ(puzzle.Phrase(), "HELLO");
        EXPECT_EQ(puzzle.Rows().size(), static_cast<std::size_t>(first.rows));
        // Row length is in bytes, which equals the number of columns only because these letters
        // take one byte each.
        EXPECT_EQ(puzzle.Rows()[0].size(), static_cast<std::size_t>(first.cols));
    }
}

TEST(PuzzleSet, AWarningEndsTheSetWithThePuzzleThatHadIt) {
    SeededRandom random(5);
    // Seven letters cannot lie along any line of a 3 x 2 grid, so the first puzzle already carries
    // a warning and the other four are not made.
    const std::vector<Puzzle> set = GeneratePuzzleSet(Settings(3, 2, {"ABCDEFG"}), random, 5);
    ASSERT_EQ(set.size(), 1u);
    EXPECT_FALSE(set[0].Completed());
}

TEST(PuzzleSet, HasAtLeastOnePuzzle) {
    SeededRandom random(5);
    EXPECT_THROW(GeneratePuzzleSet(Settings(3, 3, {"CAT"}), random, 0), std::invalid_argument);
}

}  // namespace
}  // namespace nazorio
