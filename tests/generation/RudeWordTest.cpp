// No listed rude word can be read through a filler, in any of the four ways a pupil reads
// (across, down, both downward diagonals), whatever ways the words are hidden; the
// teacher's own cells stay as typed, and no word of the list is readable twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "generation/Fillers.h"
#include "generation/Generation.h"
#include "generation/RudeWords.h"
#include "generation/WordCells.h"
#include "tests/support/CodePage.h"
#include "tests/support/GridText.h"
#include "tests/support/ReadingCheck.h"
#include "tests/support/RecordCells.h"
#include "tests/support/ScriptedRandom.h"

namespace nazorio {
namespace {

using testing::FixtureSettings;
using testing::GridCell;
using testing::PlainExtraReadings;
using testing::RecordCells;
using testing::RecordingRandom;
using testing::Sjis;
using testing::UsesFillerCell;

using Covered = std::vector<std::vector<bool>>;

Covered WordCellsOf(const Puzzle& puzzle, int cols, KindOfCharacter kind) {
    Covered covered(puzzle.Rows().size(), std::vector<bool>(static_cast<std::size_t>(cols)));
    for (const AnswerRecord& r : puzzle.Placements()) {
        for (const GridCell& cell : RecordCells(r, CellBytes(kind))) covered[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.cell)] = true;
    }
    return covered;
}

std::string Folded(std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// The listed words spelled in `rows` with at least one cell that `covered` leaves out, in
// the four ways, cell by cell; Latin in either case.
std::vector<std::string> RudeWordsThroughFillers(const std::vector<SjisText>& rows, const Covered& covered, KindOfCharacter kind) {
    const int width = CellBytes(kind);
    const int R = static_cast<int>(rows.size()), C = static_cast<int>(rows[0].size()) / width;
    const auto cell = [&](int r, int c) {
        const std::string bytes = rows[static_cast<std::size_t>(r)].substr(static_cast<std::size_t>(c * width), static_cast<std::size_t>(width));
        return width == 1 ? Folded(bytes) : bytes;
    };
    std::vector<std::string> found;
    for (const std::string_view listed : RudeWords()) {
        const WordCellsResult word = WordCells(listed, kind);
        if (word.problem != WordProblem::None) continue;  // kana in a Latin kind
        for (const auto& [dr, dc] : {std::pair{0, 1}, {1, 0}, {1, 1}, {1, -1}}) {
            for (int r = 0; r < R; ++r) {
                for (int c = 0; c < C; ++c) {
                    const int endRow = r + (word.length - 1) * dr, endCol = c + (word.length - 1) * dc;
                    if (endRow >= R || endCol < 0 || endCol >= C) continue;
                    bool spells = true, filler = false;
                    for (int k = 0; k < word.length && spells; ++k) {
                        spells = cell(r + k * dr, c + k * dc) == word.cells.substr(static_cast<std::size_t>(k * width), static_cast<std::size_t>(width));
                        filler = filler || !covered[static_cast<std::size_t>(r + k * dr)][static_cast<std::size_t>(c + k * dc)];
                    }
                    if (spells && filler) found.push_back(std::string(listed) + " at " + std::to_string(r) + "," + std::to_string(c));
                }
            }
        }
    }
    return found;
}

// The grid as the first draws filled it, before any repair: each empty cell, from the top
// and the left, took the next draw over the whole set (the first such draw starts the fill).
std::vector<SjisText> FirstFill(const Puzzle& puzzle, const Covered& covered, KindOfCharacter kind, const std::vector<testing::Draw>& draws) {
    const int width = CellBytes(kind);
    std::vector<SjisText> rows = puzzle.Rows();
    auto draw = std::find_if(draws.begin(), draws.end(), [&](const testing::Draw& d) { return d.n == FillerCount(kind); });
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < covered[r].size(); ++c) {
            if (covered[r][c]) continue;
            EXPECT_NE(draw, draws.end());
            if (draw == draws.end()) return rows;
            rows[r].replace(c * static_cast<std::size_t>(width), static_cast<std::size_t>(width),
                            FillerSet(kind).substr(static_cast<std::size_t>(draw->value * width), static_cast<std::size_t>(width)));
            ++draw;
        }
    }
    return rows;
}

TEST(RudeWords, NoneIsSpelledThroughAFillerAndEveryWordIsReadOnce) {
    // Words holding the first characters of listed ones (and, in the Latin kinds, one in
    // the other case), so that small grids often complete a listed word with fillers.
    // A kanji filler completes one only as one kanji of 1,006 next to a teacher's kana.
    struct KindCase {
        KindOfCharacter kind;
        std::vector<std::string> words;
        std::uint64_t seeds;
    };
    const KindCase kinds[] = {
        {UpperAlphabet, {"AS", "FU", "cu"}, 600},
        {LowerAlphabet, {"as", "se", "FA"}, 600},
        {Hiragana, {"しか", "ばら", "うし"}, 300},
        {Katakana, {"シカ", "バラ", "ウシ"}, 300},
        {KyoikuKanji, {"ねねね", "すすす", "変"}, 2000},
    };
    for (const KindCase& k : kinds) {
        SCOPED_TRACE(static_cast<int>(k.kind));
        int completed = 0, spelledAtFirst = 0;
        for (std::uint64_t seed = 1; seed <= k.seeds; ++seed) {
            SeededRandom pick(seed);
            const int size = 3 + pick.RandomBelow(3);
            DirectionSet ways{pick.RandomBelow(2) == 0, pick.RandomBelow(2) == 0, pick.RandomBelow(2) == 0};
            if (!ways.Tate && !ways.Naname && !ways.Yoko) ways.Yoko = true;
            const WorksheetSettings settings = FixtureSettings(size, size, k.kind, k.words, ways);
            RecordingRandom random(seed);
            const Puzzle puzzle = GeneratePuzzle(settings, random);
            if (!puzzle.Completed()) continue;
            ++completed;
            SCOPED_TRACE(::testing::Message() << "seed " << seed << ", " << size << " x " << size);
            const Covered covered = WordCellsOf(puzzle, size, k.kind);
            EXPECT_EQ(RudeWordsThroughFillers(puzzle.Rows(), covered, k.kind), std::vector<std::string>{});
            // The reading repair's promise still holds after the draws for rude words.
            EXPECT_EQ(puzzle.ExtraReadings(), PlainExtraReadings(puzzle, settings));
            for (const ExtraReading& reading : puzzle.ExtraReadings()) EXPECT_FALSE(UsesFillerCell(puzzle, k.kind, reading));
            if (!RudeWordsThroughFillers(FirstFill(puzzle, covered, k.kind, random.Draws()), covered, k.kind).empty()) ++spelledAtFirst;
        }
        EXPECT_GT(completed, static_cast<int>(k.seeds) * 4 / 5);
        EXPECT_GT(spelledAtFirst, 10);  // the first draws often spelled one, so the checks above proved something
    }
}

// Listed words that the teacher's own cells spell stay: "ASS" typed as a word, and "ASS"
// made of the words "AS" and "S" side by side.
TEST(RudeWords, TheTeachersOwnCellsStay) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SeededRandom random(seed);
        const Puzzle puzzle = GeneratePuzzle(FixtureSettings(3, 3, UpperAlphabet, {"ASS"}), random);
        ASSERT_TRUE(puzzle.Completed());
        const std::vector<GridCell> cells = RecordCells(puzzle.Placements()[0], 1);
        std::string spelled;
        for (const GridCell& c : cells) spelled += puzzle.Rows()[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.cell)];
        EXPECT_EQ(spelled, "ASS");
        EXPECT_EQ(RudeWordsThroughFillers(puzzle.Rows(), WordCellsOf(puzzle, 3, UpperAlphabet), UpperAlphabet), std::vector<std::string>{});
    }
    int joined = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SeededRandom random(seed);
        const Puzzle puzzle = GeneratePuzzle(FixtureSettings(3, 1, UpperAlphabet, {"AS", "S"}, {false, false, true}), random);
        ASSERT_TRUE(puzzle.Completed());
        joined += puzzle.Rows()[0] == "ASS" ? 1 : 0;
    }
    EXPECT_GT(joined, 0);
}

TEST(RudeWords, TheListHoldsEachFormAndLatinInLowerCase) {
    const std::vector<std::string_view> words = RudeWords();
    for (const char* utf8 : {"しね", "シネ", "ばか", "バカ", "うんこ", "ウンコ", "fuck"}) {
        EXPECT_NE(std::find(words.begin(), words.end(), Sjis(utf8)), words.end()) << utf8;
    }
    for (const std::string_view w : words) {
        if (static_cast<unsigned char>(w[0]) < 0x80) {
            EXPECT_EQ(Folded(std::string(w)), w);
        }
    }
}

}  // namespace
}  // namespace nazorio
