/*
 * Runs the fast placement code and a plain reference search on the same random input and requires
 * equal results. For whole generations, the numbers drawn by the fast run are recorded and
 * replayed to the reference. For single calls, each side keeps its own grid and gets the same
 * word, direction and order, and the cells are compared after each call. Fixed seeds make a
 * failing round repeatable, but an added or moved draw changes the inputs that follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generation/Generation.h"
#include "generation/GenerationLoop.h"
#include "generation/Placement.h"
#include "tests/support/PlacementFixture.h"
#include "tests/support/ReferenceSearch.h"
#include "tests/support/ScriptedRandom.h"

namespace nazorio {
namespace {

using testing::Put2ByteMojiWord;
using testing::PutAlphabetWord;
using testing::RecordingRandom;
using testing::ReferenceBackend;
using testing::ReferencePut;
using testing::ScriptedRandom;

// Random words over a small alphabet, so that words often cross and share cells.
std::vector<SjisText> RandomWords(SeededRandom& rng, int count, int minLength, int maxLength, int cellBytes) {
    // Two bytes per entry, so one entry fills one cell when cellBytes is 2. The number of entries
    // has to match the RandomBelow(6) below.
    static const char* const kKana[] = {"\x82\xA0", "\x82\xA2", "\x82\xA4", "\x83\x41", "\x83\x43", "\x88\xA4"};
    std::vector<SjisText> words;
    for (int i = 0; i < count; ++i) {
        // Both bounds are included: for 1 and 12, RandomBelow(12) gives 0 to 11 and the length is
        // 1 to 12. Equal bounds give exactly that length, which the single-call test relies on.
        const int length = minLength + rng.RandomBelow(maxLength - minLength + 1);
        SjisText word;
        for (int k = 0; k < length; ++k) {
            if (cellBytes == 1) word += static_cast<char>('A' + rng.RandomBelow(5));
            else word += kKana[rng.RandomBelow(6)];
        }
        words.push_back(word);
    }
    return words;
}

// Whole generations: the fast driver against the same loop over the plain search,
// given the very numbers the fast one drew.
TEST(Differential, GenerationMatchesThePlainSearchByteForByte) {
    SeededRandom rng(2024);
    int completed = 0, stopped = 0;
    for (int round = 0; round < 300; ++round) {
        WorksheetSettings s;
        s.KindOfCharacter = static_cast<KindOfCharacter>(rng.RandomBelow(5));
        s.YokoMasu = 1 + rng.RandomBelow(round % 3 == 0 ? 50 : 9);
        s.TateMasu = 1 + rng.RandomBelow(round % 3 == 0 ? 50 : 9);
        s.AllowedDirections = {rng.RandomBelow(4) != 0, rng.RandomBelow(4) != 0, rng.RandomBelow(4) != 0};
        // No word outgrows the longer side, though it may outgrow the shorter one: on 9 x 4 with a
        // draw of 11, min(9, 12) allows lengths up to 9.
        const int longest = std::max(1, std::min(std::max(s.YokoMasu, s.TateMasu), 1 + rng.RandomBelow(12)));
        s.WordMemoLines = RandomWords(rng, rng.RandomBelow(round % 3 == 0 ? 60 : 8), 1, longest,
                                      CellBytes(s.KindOfCharacter));
        SCOPED_TRACE(::testing::Message() << "round " << round << ": " << s.YokoMasu << " x " << s.TateMasu << " kind "
                                          << int(s.KindOfCharacter) << ", " << s.WordMemoLines.size() << " words");

        RecordingRandom recorded(static_cast<std::uint64_t>(round) + 1);
        const Puzzle a = GeneratePuzzle(s, recorded);

        ScriptedRandom replay(recorded.Draws());
        ReferenceBackend backend(s.TateMasu, s.YokoMasu, CellBytes(s.KindOfCharacter));
        const Puzzle b = RunGeneration(s, replay, backend);

        // A number left over means the reference asked for fewer draws than the fast run, so the
        // two took different paths.
        ASSERT_EQ(replay.Left(), 0u);
        EXPECT_EQ(a.Attempts(), b.Attempts());
        EXPECT_EQ(a.Warning(), b.Warning());
        ASSERT_EQ(a.Rows(), b.Rows());
        ASSERT_EQ(a.ShuffledWords(), b.ShuffledWords());
        ASSERT_EQ(a.Placements(), b.Placements());
        EXPECT_EQ(a.ExtraReadings(), b.ExtraReadings());
        (a.Completed() ? completed : stopped)++;
    }
    // Both endings must have been compared, or the rounds prove little.
    EXPECT_GT(completed, 50);
    EXPECT_GT(stopped, 20);
}

// Single calls on grids that fill up, including failures and clears between them.
TEST(Differential, SingleCallsMatchThePlainSearch) {
    SeededRandom rng(77);
    for (int round = 0; round < 200; ++round) {
        const int cellBytes = 1 + rng.RandomBelow(2);
        const int R = 1 + rng.RandomBelow(50), C = 1 + rng.RandomBelow(50);
        PlacementGrid grid(R, C, cellBytes);
        std::vector<SjisText> plain(static_cast<std::size_t>(R), SjisText(static_cast<std::size_t>(C * cellBytes), '*'));
        for (int call = 0; call < 120; ++call) {
            if (rng.RandomBelow(40) == 0) {
                grid.Clear();
                for (auto& row : plain) row.assign(row.size(), '*');
            }
            const auto direction = static_cast<HideDirection>(rng.RandomBelow(3));
            // A diagonal word needs a row and a column per cell, so the shorter side limits it: 3
            // x 10 leaves room for 3. Keeping L within room means each word fits an empty grid.
            const int room = direction == Tate ? R : direction == Yoko ? C : std::min(R, C);
            const int L = 1 + rng.RandomBelow(std::min(room, 8));
            const SjisText word = RandomWords(rng, 1, L, L, cellBytes)[0];
            const int order = rng.RandomBelow(4);
            ScriptedRandom a({{4, order}}), b({{4, order}});
            const auto fastResult = cellBytes == 1 ? PutAlphabetWord(grid, word, L, direction, a)
                                                   : Put2ByteMojiWord(grid, word, L, direction, a);
            const auto plainResult = ReferencePut(plain, cellBytes, word, L, direction, b);
            ASSERT_EQ(fastResult, plainResult) << "round " << round << " call " << call;
            std::vector<SjisText> rows;
            grid.WriteRows(rows);
            // Compared after failures too: a call that finds no place must leave the same cells as
            // the reference, or later calls would start from different grids.
            ASSERT_EQ(rows, plain) << "round " << round << " call " << call;
        }
    }
}

}  // namespace
}  // namespace nazorio
