// The answer phrase's grid fit: FitPhrasePuzzle for 13 fruit words and a phrase of 4 to
// 12 hiragana, 200 seeds a length (a new random phrase per seed). Prints per length the
// share of fits that completed, and the median and 95th percentile of the whole fit's
// time (thread CPU time, steadier than wall time on a loaded machine, and wall time).
//
//   phrase_fit_bench [SEEDS [FIRST_LENGTH [LAST_LENGTH]]]
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "generation/Fillers.h"
#include "generation/Generation.h"
#include "generation/RandomSource.h"
#include "platform/Cp932.h"

namespace {

using namespace nazorio;

double Seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5)];
}

}  // namespace

int main(int argc, char** argv) {
    const int seeds = argc > 1 ? std::atoi(argv[1]) : 200;
    const int first = argc > 2 ? std::atoi(argv[2]) : 4;
    const int last = argc > 3 ? std::atoi(argv[3]) : 12;
    WorksheetSettings settings;
    settings.KindOfCharacter = Hiragana;
    for (const char* w : {"りんご", "みかん", "ぶどう", "いちご", "すいか", "もも", "なし", "かき", "うめ", "びわ", "めろん",
                          "ばなな", "れもん"}) {
        settings.WordMemoLines.push_back(*text::Utf8ToCp932(w));
    }
    const std::string_view kana = FillerSet(Hiragana);
    const int kanaCount = static_cast<int>(kana.size() / 2);
    std::printf("length  completed  cpu median  cpu p95  wall median  wall p95  sizes\n");
    for (int length = first; length <= last; ++length) {
        std::vector<double> cpu, wall;
        std::map<std::string, int> sizes;
        int completed = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            SeededRandom phraseRandom(static_cast<std::uint64_t>(1000 * length + seed));
            settings.Phrase.clear();
            for (int k = 0; k < length; ++k) settings.Phrase += kana.substr(2 * static_cast<std::size_t>(phraseRandom.RandomBelow(kanaCount)), 2);
            SeededRandom random(static_cast<std::uint64_t>(seed));
            const double c0 = Seconds(CLOCK_THREAD_CPUTIME_ID), w0 = Seconds(CLOCK_MONOTONIC);
            const FittedPuzzle fitted = FitPhrasePuzzle(settings, random);
            cpu.push_back(Seconds(CLOCK_THREAD_CPUTIME_ID) - c0);
            wall.push_back(Seconds(CLOCK_MONOTONIC) - w0);
            if (fitted.puzzle.Completed()) {
                ++completed;
                ++sizes[std::to_string(fitted.cols) + "x" + std::to_string(fitted.rows)];
            }
        }
        std::string sizeText;
        for (const auto& [size, n] : sizes) sizeText += " " + size + ":" + std::to_string(n);
        std::printf("%6d  %8.1f%%  %7.1f ms  %5.1f ms  %8.1f ms  %6.1f ms %s\n", length, 100.0 * completed / seeds,
                    1e3 * Percentile(cpu, 0.5), 1e3 * Percentile(cpu, 0.95), 1e3 * Percentile(wall, 0.5),
                    1e3 * Percentile(wall, 0.95), sizeText.c_str());
    }
}
