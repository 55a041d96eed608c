/*
 * Tests puzzles whose uncovered cells spell a phrase, from generation through to the warning given
 * when the cell count can't be met. Random settings go through GeneratePuzzle, and each completed
 * puzzle is checked against its records, its phrase and separately computed extra readings. For
 * small grids an exhaustive search of layouts tells which phrase lengths can be met, and the
 * generator's count warnings are held against it. The last tests fix the figures and texts of the
 * warning and the grid size that FitPhrasePuzzle picks. The seeds are fixed, so a change in the
 * order of draws can alter which cases complete.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "generation/Fillers.h"
#include "generation/Generation.h"
#include "generation/GenerationWarning.h"
#include "generation/WordCells.h"
#include "tests/support/GridText.h"
#include "tests/support/ReadingCheck.h"
#include "tests/support/RecordCells.h"

namespace nazorio {
namespace {

using testing::CellText;
using testing::FixtureSettings;
using testing::GridCell;
using testing::GridToText;
using testing::RecordCells;
using testing::Sjis;
using testing::Uncovered;

// What a completed phrase puzzle promises: every record spells its word, the uncovered
// cells in order spell the phrase, and a word read anywhere else lies inside another
// word's place (never on a phrase cell) and is listed as an extra reading.
void ExpectPhrasePuzzle(const Puzzle& puzzle, const WorksheetSettings& settings, const std::string& where) {
    const int width = CellBytes(settings.KindOfCharacter);
    // Records pair by index with ShuffledWords, not with the order of the words in the settings.
    // The sizes must agree before the loop uses one index for both.
    ASSERT_EQ(puzzle.Placements().size(), puzzle.ShuffledWords().size()) << where;
    std::vector<std::vector<GridCell>> placed;
    for (std::size_t i = 0; i < puzzle.Placements().size(); ++i) {
        const WordCellsResult word = WordCells(puzzle.ShuffledWords()[i], settings.KindOfCharacter);
        placed.push_back(RecordCells(puzzle.Placements()[i], width));
        // Stops here on a wrong length, before the cells are read as a word.
        ASSERT_EQ(placed.back().size(), static_cast<std::size_t>(word.length)) << where << " word " << i;
        std::string read;
        for (const GridCell& c : placed.back()) read += CellText(puzzle, c, width);
        EXPECT_EQ(read, word.cells) << where << " word " << i;
    }
    std::string spelled;
    // The order of the cells comes from PhraseOrder, so the same grid spells a different phrase
    // when read by rows or by columns.
    for (const GridCell& c : Uncovered(puzzle, settings.YokoMasu, width, settings.PhraseOrder)) spelled += CellText(puzzle, c, width);
    EXPECT_EQ(spelled, settings.Phrase) << where;
    EXPECT_EQ(puzzle.Phrase(), settings.Phrase) << where;

    const std::vector<ExtraReading> readings = testing::PlainExtraReadings(puzzle, settings);
    // Compares whole vectors with readings worked out by a test helper, so a missing, surplus or
    // reordered reading fails.
    EXPECT_EQ(puzzle.ExtraReadings(), readings) << where;
    for (const ExtraReading& reading : readings) {
        const std::vector<GridCell> cells = RecordCells(reading.place, width);
        // A reading counts as inside when one single placed word covers all of its cells; being
        // covered by two words together is not enough. The test `other != cells` keeps a word
        // lying on exactly the same cells from counting as its container.
        const bool inside = std::any_of(placed.begin(), placed.end(), [&](const std::vector<GridCell>& other) {
            return other != cells && std::all_of(cells.begin(), cells.end(), [&](const GridCell& c) {
                       return std::find(other.begin(), other.end(), c) != other.end();
                   });
        });
        EXPECT_TRUE(inside) << where << ": a second reading of word " << reading.word << " outside every other word";
    }
}

// Each pool must hold ten words, because the test picks with RandomBelow(10) whatever the kind.
struct KindWords {
    KindOfCharacter kind;
    std::vector<std::string> pool;
};

TEST(PhrasePuzzle, UncoveredCellsSpellThePhraseInEveryKindAndOrder) {
    const KindWords kinds[] = {
        {UpperAlphabet, {"CAT", "DOG", "BIRD", "ANT", "OWL", "EMU", "COD", "TOAD", "BEE", "GO"}},
        {LowerAlphabet, {"cat", "dog", "bird", "ant", "owl", "emu", "cod", "toad", "bee", "go"}},
        {Hiragana, {"りんご", "みかん", "ぶどう", "いちご", "すいか", "もも", "なし", "かき", "うめ", "めろん"}},
        {Katakana, {"リンゴ", "ミカン", "メロン", "レモン", "バナナ", "イチゴ", "カキ", "モモ", "ナシ", "ウメ"}},
        {KyoikuKanji, {"山川", "川上", "学校", "校長", "先生", "生活", "花火", "火山", "大学", "学生"}},
    };
    int completed = 0, stopped = 0;
    for (const KindWords& k : kinds) {
        const std::string_view set = FillerSet(k.kind);
        const int width = CellBytes(k.kind);
        const int setSize = static_cast<int>(set.size()) / width;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            // The settings have a generator of their own, apart from the one handed to
            // GeneratePuzzle. The factor keeps its seeds, 7919 and up, away from the 1 to 40 used
            // there.
            SeededRandom make(seed * 7919);
            // Columns run from 3 to 7 and rows stay within two of them, but never below 3: 3
            // columns give 3 to 5 rows, 7 give 5 to 9. cols is initialised first, so the two draws
            // have a fixed order.
            const int cols = 3 + make.RandomBelow(5), rows = std::max(3, cols - 2 + make.RandomBelow(5));
            std::vector<std::string> words;
            // Two to seven words, drawn with repeats, so the same word may be asked for twice.
            for (int n = 2 + make.RandomBelow(6); n > 0; --n) words.push_back(k.pool[static_cast<std::size_t>(make.RandomBelow(10))]);
            // Each direction is allowed two times out of three. Braces evaluate from left to
            // right, which keeps the draws in a fixed order. If all three come out false, the next
            // line allows Yoko so that words can be placed at all.
            DirectionSet directions{make.RandomBelow(3) != 0, make.RandomBelow(3) != 0, make.RandomBelow(3) != 0};
            if (!directions.Tate && !directions.Naname && !directions.Yoko) directions.Yoko = true;
            WorksheetSettings settings = FixtureSettings(cols, rows, k.kind, words, directions);
            settings.PhraseOrder = make.RandomBelow(2) == 0 ? PhraseOrder::Rows : PhraseOrder::Columns;
            int letters = 0;
            for (const SjisText& w : settings.WordMemoLines) letters += WordCells(w, k.kind).length;
            // As many characters as the cells no word would cover, less a little overlap.
            const int length = cols * rows - letters + make.RandomBelow(4);
            // The letters can outnumber the cells, which leaves no room for a phrase; such a seed
            // counts as neither completed nor stopped.
            if (length < 1) continue;
            for (int n = 0; n < length; ++n) {
                settings.Phrase += set.substr(static_cast<std::size_t>(make.RandomBelow(setSize) * width), static_cast<std::size_t>(width));
            }
            SeededRandom random(seed);
            const Puzzle puzzle = GeneratePuzzle(settings, random);
            const std::string where = "kind " + std::to_string(k.kind) + " seed " + std::to_string(seed);
            if (!puzzle.Completed()) {
                ++stopped;
                const WarningKind kind = puzzle.Warning()->kind;
                // Stopping is allowed for these reasons only; any other warning means the
                // generator refused settings it should have tried.
                EXPECT_TRUE(kind == WarningKind::PhraseCells || kind == WarningKind::AttemptLimit ||
                            kind == WarningKind::GridTooSmall || kind == WarningKind::CheckTate || kind == WarningKind::CheckYoko)
                    << where << ": " << WarningText(*puzzle.Warning());
                continue;
            }
            ++completed;
            ExpectPhrasePuzzle(puzzle, settings, where);
        }
    }
    // Both endings were met, and mostly the puzzle is made.
    EXPECT_GT(completed, 100);
    EXPECT_GT(stopped, 0);
}

// Every layout of the words that agrees where words cross, and the cells it covers.
void Unions(const std::vector<WordCellsResult>& words, std::size_t next, int rows, int cols,
            std::vector<std::string>& grid, std::vector<int>& cover, std::set<int>& found) {
    // All words are laid: notes how many cells they cover together. A cell shared by two words
    // counts once, since the test is whether its cover count is above zero.
    if (next == words.size()) {
        found.insert(static_cast<int>(std::count_if(cover.begin(), cover.end(), [](int n) { return n > 0; })));
        return;
    }
    const WordCellsResult& w = words[next];
    // Down, diagonally down to the right, and right: the steps of the three directions a word may
    // take.
    for (const auto& [dr, dc] : {std::pair{1, 0}, std::pair{1, 1}, std::pair{0, 1}}) {
        // The bound lets the last character still fall inside the grid: a word of 3 going down in
        // 4 rows starts at row 0 or 1.
        for (int r = 0; r + (w.length - 1) * dr < rows; ++r) {
            for (int c = 0; c + (w.length - 1) * dc < cols; ++c) {
                bool fits = true;
                for (int k = 0; k < w.length && fits; ++k) {
                    const auto i = static_cast<std::size_t>((r + k * dr) * cols + c + k * dc);
                    // A cell is free when no word covers it, whatever text `grid` still holds
                    // there. Otherwise the characters must agree. The substr of one byte limits
                    // this search to single-byte kinds.
                    fits = cover[i] == 0 || grid[i] == w.cells.substr(static_cast<std::size_t>(k), 1);
                }
                if (!fits) continue;
                for (int k = 0; k < w.length; ++k) {
                    const auto i = static_cast<std::size_t>((r + k * dr) * cols + c + k * dc);
                    // `cover` counts the words over a cell, so the letter is written when the
                    // first one arrives; later words were found to carry the same letter.
                    if (cover[i]++ == 0) grid[i] = w.cells.substr(static_cast<std::size_t>(k), 1);
                }
                Unions(words, next + 1, rows, cols, grid, cover, found);
                // Takes the word back by lowering the counts alone. The letters left in `grid` do
                // no harm, because a count of zero makes them ignored, and cells shared with an
                // earlier word stay covered.
                for (int k = 0; k < w.length; ++k) --cover[static_cast<std::size_t>((r + k * dr) * cols + c + k * dc)];
            }
        }
    }
}

// The count warning only where no layout at all leaves as many cells as the phrase has,
// found by trying every layout of a few short words in a small grid.
TEST(PhrasePuzzle, CountWarningOnlyWhereNoLayoutMeetsTheCount) {
    const std::vector<std::vector<std::string>> lists = {
        {"CAT", "TO", "ACT"}, {"AB", "BA", "AB"}, {"CAT", "DOG", "GOT"}, {"ABC", "CBA", "BB", "AC"}, {"SEE", "EYE", "YES"}};
    int warned = 0, completed = 0;
    for (const auto& list : lists) {
        // Grids start at 2 x 2, where a word like CAT has no place. `unions` then stays empty, so
        // no phrase length may complete.
        for (int cols = 2; cols <= 4; ++cols) {
            for (int rows = 2; rows <= 4; ++rows) {
                WorksheetSettings settings = FixtureSettings(cols, rows, UpperAlphabet, list);
                std::vector<WordCellsResult> words;
                for (const SjisText& w : settings.WordMemoLines) words.push_back(WordCells(w, UpperAlphabet));
                std::vector<std::string> grid(static_cast<std::size_t>(rows * cols));
                std::vector<int> cover(grid.size(), 0);
                std::set<int> unions;
                Unions(words, 0, rows, cols, grid, cover, unions);
                for (int length = 1; length <= cols * rows; ++length) {
                    // No word in the lists has a Z, so the phrase cells can't add a second reading
                    // of a word and spoil a layout.
                    settings.Phrase = std::string(static_cast<std::size_t>(length), 'Z');
                    SeededRandom random(static_cast<std::uint64_t>(length));
                    const Puzzle puzzle = GeneratePuzzle(settings, random);
                    // A phrase of 2 in a 3 x 3 grid needs some layout that covers exactly 7 cells.
                    const bool meetable = unions.count(cols * rows - length) > 0;
                    if (puzzle.Completed()) {
                        ++completed;
                        EXPECT_TRUE(meetable);
                    } else if (puzzle.Warning()->kind == WarningKind::PhraseCells) {
                        // Other warnings, such as a word that doesn't fit, say nothing about the
                        // count and are left out of both totals.
                        ++warned;
                        EXPECT_FALSE(meetable) << list[0] << " " << cols << "x" << rows << " phrase " << length;
                    }
                }
            }
        }
    }
    EXPECT_GT(warned, 20);
    EXPECT_GT(completed, 20);
}

TEST(PhrasePuzzle, CountWarningSaysHowManyCellsItMissedBy) {
    const std::vector<std::string> fruit = {"りんご", "みかん", "ぶどう", "いちご", "すいか", "もも", "なし",
                                            "かき", "うめ", "びわ", "めろん", "ばなな", "れもん"};
    // `leftover` is the number of cells left uncovered less the length of the phrase: positive
    // when too many stay, negative when too few. The text gives the figure without its sign and
    // changes its wording and advice instead. In the last case -1 means 4 cells stay for the 5
    // letters of hello, so 3 of the 24 letters are shared.
    const struct {
        const char* name;
        WorksheetSettings settings;
        const char* phrase;
        int leftover;
        const char* text;
    } cases[] = {
        // 225 cells, 34 characters even apart: 188 more than the 3 of the phrase.
        {"grid too big", FixtureSettings(15, 15, Hiragana, fruit), "あいう", 188,
         "答えの言葉より、のこるマスが188こ多くなります。マスを減らすか、言葉を増やしてください。"},
        // At most 10 cells shared (ん thrice at most twice, か twice, ご い う め も な once): 24 covered, 1 left.
        {"grid too small", FixtureSettings(5, 5, Hiragana, fruit), "あいう", -2,
         "答えの言葉より、のこるマスが2こ少なくなります。マスを増やすか、言葉を減らしてください。"},
        // 24 letters in 25 cells: 4 would have to be shared for 5 to stay, and the search finds no such layout.
        {"no layout found", FixtureSettings(5, 5, LowerAlphabet, {"CAT", "DOG", "BIRD", "FISH", "HORSE", "mouse"}),
         "hello", -1, "答えの言葉より、のこるマスが1こ少なくなります。マスを増やすか、言葉を減らしてください。"},
    };
    for (const auto& c : cases) {
        WorksheetSettings settings = c.settings;
        // Phrases of single-byte kinds are plain ASCII and go in as they are; the others are
        // converted from UTF-8 to CP932.
        settings.Phrase = IsSingleByteKind(settings.KindOfCharacter) ? c.phrase : Sjis(c.phrase);
        SeededRandom random(1);
        const Puzzle puzzle = GeneratePuzzle(settings, random);
        ASSERT_FALSE(puzzle.Completed()) << c.name;
        EXPECT_EQ(*puzzle.Warning(), (GenerationWarning{WarningKind::PhraseCells, {}, c.leftover})) << c.name;
        EXPECT_EQ(WarningText(*puzzle.Warning()), c.text) << c.name;
        // npos means that the row holds nothing but '*'. That must be so for each row when no word
        // was placed, and for no row when words were.
        for (const std::string& row : puzzle.Rows()) EXPECT_EQ(row.find_first_not_of('*') == std::string::npos, puzzle.Placements().empty()) << c.name;
    }
}

TEST(FitPhrasePuzzle, TakesTheSmallestGridTallerFirstThatTheDirectionsAllow) {
    // Four letters and four phrase characters need exactly 8 cells. Both 2 x 4 and 4 x 2 fit that,
    // and the taller one wins although the settings ask for 15 x 15.
    WorksheetSettings settings = FixtureSettings(15, 15, UpperAlphabet, {"ABCD"});
    settings.Phrase = "WXYZ";
    SeededRandom random(1);
    FittedPuzzle fitted = FitPhrasePuzzle(settings, random);
    EXPECT_EQ(fitted.cols, 2);
    EXPECT_EQ(fitted.rows, 4);
    ASSERT_TRUE(fitted.puzzle.Completed());
    const std::vector<std::string> grid = GridToText(fitted.puzzle.Rows(), 1);
    // ABCD fills one of the two columns and the phrase the other. Which side it takes depends on
    // the draws, so both are accepted.
    EXPECT_TRUE(grid == (std::vector<std::string>{"A W", "B X", "C Y", "D Z"}) ||
                grid == (std::vector<std::string>{"W A", "X B", "Y C", "Z D"}));

    // With Yoko alone, ABCD needs four columns, which rules out the 2 x 4 grid and leaves 4
    // columns by 2 rows.
    settings.AllowedDirections = {false, false, true};
    settings.PhraseOrder = PhraseOrder::Columns;
    fitted = FitPhrasePuzzle(settings, random);
    EXPECT_EQ(fitted.cols, 4);
    EXPECT_EQ(fitted.rows, 2);
    ASSERT_TRUE(fitted.puzzle.Completed());
    const std::vector<std::string> wide = GridToText(fitted.puzzle.Rows(), 1);
    // Reading by columns starts at the right edge, so the phrase WXYZ stands in its row as Z Y X
    // W.
    EXPECT_TRUE(wide == (std::vector<std::string>{"A B C D", "Z Y X W"}) || wide == (std::vector<std::string>{"Z Y X W", "A B C D"}));

    // Without a phrase there is no number of cells to fit the grid to, so the call is refused.
    settings.Phrase.clear();
    EXPECT_THROW(FitPhrasePuzzle(settings, random), std::invalid_argument);
}

}  // namespace
}  // namespace nazorio
