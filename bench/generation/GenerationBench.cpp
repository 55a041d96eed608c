// Whole generations on the workloads of the targets: (a) a small sheet, (b) a large
// one that completes, (c) the worst case that exhausts every attempt, and a large kanji
// sheet of one- and two-character words, where fillers often spell a word; and a
// second-year kanji sheet, its fillers and words from the kanji of grades 1 and 2.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "generation/Fillers.h"
#include "generation/Generation.h"
#include "generation/GenerationLoop.h"
#include "generation/KanjiGrades.h"
#include "tests/support/ReferenceSearch.h"

namespace nazorio {
namespace {

// Sides are in cells. Word lengths are in characters and run from shortest to longest, both
// included.
struct Workload {
    int cols, rows, words, shortest, longest;
    KindOfCharacter kind;
    int grade = 0;  // KanjiGrade: words and fillers from the kanji up to it
};

constexpr Workload kSmall{15, 15, 10, 4, 7, UpperAlphabet};
constexpr Workload kSmallKana{15, 15, 10, 3, 5, Hiragana};
constexpr Workload kLarge{50, 50, 100, 3, 12, UpperAlphabet};
constexpr Workload kLargeKanji{50, 50, 100, 1, 2, KyoikuKanji};
constexpr Workload kGrade2Kanji{15, 15, 8, 2, 3, KyoikuKanji, 2};
// Lengths of 20 to 40 average 30, so 100 words need about 3000 letters while the grid has 50 x 50
// = 2500 cells. They could fit only by sharing many cells.
constexpr Workload kWorst{50, 50, 100, 20, 40, UpperAlphabet};
constexpr Workload kWorstKana{50, 50, 100, 20, 40, Hiragana};

// Builds the word list from a fixed seed of its own, so a workload has the same words in every run
// and in both the plain and the normal search. Timings stay comparable for that reason.
WorksheetSettings SettingsFor(const Workload& w) {
    SeededRandom rng(12345);
    WorksheetSettings s;
    s.YokoMasu = w.cols;
    s.TateMasu = w.rows;
    s.KindOfCharacter = w.kind;
    s.KanjiGrade = w.grade;
    // Two bytes per character, with no separators, which is what the index arithmetic below relies
    // on.
    const std::string_view kanji = w.grade != 0 ? GradeKanji(w.grade) : FillerSet(KyoikuKanji);
    for (int i = 0; i < w.words; ++i) {
        // The + 1 makes the longest length reachable: for 4 to 7 it draws 0..3 and adds 4.
        const int length = w.shortest + rng.RandomBelow(w.longest - w.shortest + 1);
        SjisText word;
        for (int k = 0; k < length; ++k) {
            if (IsSingleByteKind(w.kind)) {
                word += static_cast<char>('A' + rng.RandomBelow(26));
            } else if (w.kind == KyoikuKanji) {
                // Draws a character index and doubles it, so the cut starts on a lead byte: index
                // 3 takes bytes 6 and 7.
                word += kanji.substr(static_cast<std::size_t>(2 * rng.RandomBelow(static_cast<int>(kanji.size() / 2))), 2);
            } else {
                // The trail byte runs from 0xA0 to 0xA0 + 0x51 = 0xF1, with the lead byte 0x82 put
                // before it. Small and voiced kana lie in that range too.
                const int kana = 0xA0 + rng.RandomBelow(0x52);  // あ..ん
                word += '\x82';
                word += static_cast<char>(kana);
            }
        }
        s.WordMemoLines.push_back(word);
    }
    return s;
}

// Plain runs the same generation over the reference backend, otherwise GeneratePuzzle is timed.
// Both draw from the same sequence of seeds, so a pair of benchmarks on one workload differs in
// the search and not in its input.
template <bool Plain>
void Generate(benchmark::State& state, const Workload& w) {
    // Built before the loop, so that making the words is not timed.
    const WorksheetSettings settings = SettingsFor(w);
    // Starts again at 1 whenever the library calls this function and grows by one an iteration.
    // The mean therefore covers many puzzles rather than one lucky or unlucky seed, but it also
    // depends a little on how many iterations are run.
    std::uint64_t seed = 1;
    int attempts = 0, completed = 0, runs = 0;
    for (auto _ : state) {
        SeededRandom random(seed++);
        const Puzzle result = [&] {
            if constexpr (Plain) {
                // The grid is made anew inside the timed part, so its construction counts towards
                // the plain search's time.
                testing::ReferenceBackend grid(w.rows, w.cols, CellBytes(w.kind));
                return RunGeneration(settings, random, grid);
            } else {
                return GeneratePuzzle(settings, random);
            }
        }();
        // Uses the result, so that the optimizer cannot drop the generation as dead work.
        benchmark::DoNotOptimize(result.Rows().data());
        attempts += result.Attempts();
        completed += result.Completed() ? 1 : 0;
        ++runs;
    }
    // Means per generation. A "completed" of 1.0 says that every run placed all it had to, 0.25
    // that one in four did. The guard avoids a division by zero when no iteration ran.
    state.counters["attempts"] = runs == 0 ? 0.0 : static_cast<double>(attempts) / runs;
    state.counters["completed"] = runs == 0 ? 0.0 : static_cast<double>(completed) / runs;
}

void BM_a_Small15x15(benchmark::State& s) { Generate<false>(s, kSmall); }
void BM_a_Small15x15Hiragana(benchmark::State& s) { Generate<false>(s, kSmallKana); }
void BM_b_Large50x50(benchmark::State& s) { Generate<false>(s, kLarge); }
void BM_b_Large50x50Kanji(benchmark::State& s) { Generate<false>(s, kLargeKanji); }
void BM_a_Grade2Kanji15x15(benchmark::State& s) { Generate<false>(s, kGrade2Kanji); }
void BM_c_Worst50x50(benchmark::State& s) { Generate<false>(s, kWorst); }
void BM_c_Worst50x50Hiragana(benchmark::State& s) { Generate<false>(s, kWorstKana); }
void BM_a_Small15x15_PlainSearch(benchmark::State& s) { Generate<true>(s, kSmall); }
void BM_b_Large50x50_PlainSearch(benchmark::State& s) { Generate<true>(s, kLarge); }
void BM_c_Worst50x50_PlainSearch(benchmark::State& s) { Generate<true>(s, kWorst); }

BENCHMARK(BM_a_Small15x15)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_a_Small15x15Hiragana)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_b_Large50x50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_b_Large50x50Kanji)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_a_Grade2Kanji15x15)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_c_Worst50x50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_c_Worst50x50Hiragana)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_a_Small15x15_PlainSearch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_b_Large50x50_PlainSearch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_c_Worst50x50_PlainSearch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nazorio
