/*
 * Makes a list of puzzles from one random source, drawing again when a grid repeats an earlier
 * one. The public functions differ in how the first puzzle is made, and CompleteSet adds the rest.
 * The order of draws from the random source fixes the result, so an extra draw anywhere changes
 * every later puzzle.
 */
#include "puzzle/PuzzleSet.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "generation/Generation.h"

namespace nazorio {
namespace {

constexpr int kDistinctTries = 20;

// A puzzle whose grid none of `earlier` has, or the last of kDistinctTries generations.
Puzzle GenerateDistinct(const WorksheetSettings& settings, RandomSource& random, const std::vector<Puzzle>& earlier) {
    for (int tries = 1;; ++tries) {
        Puzzle puzzle = GeneratePuzzle(settings, random);
        const auto same = [&](const Puzzle& other) { return other.Rows() == puzzle.Rows(); };
        // An incomplete puzzle is returned at once, since it ends the set anyway. The last try is
        // accepted even if its grid repeats, which keeps the loop finite when few grids are
        // possible.
        if (tries == kDistinctTries || !puzzle.Completed() || std::none_of(earlier.begin(), earlier.end(), same)) {
            return puzzle;
        }
    }
}

// The set from its first puzzle on.
std::vector<Puzzle> CompleteSet(Puzzle first, const WorksheetSettings& settings, RandomSource& random, int count) {
    std::vector<Puzzle> set;
    set.reserve(static_cast<std::size_t>(count));
    set.push_back(std::move(first));
    // The first puzzle is already in the set, so back() is valid. If that puzzle is incomplete,
    // the set stays at one.
    while (static_cast<int>(set.size()) < count && set.back().Completed()) {
        set.push_back(GenerateDistinct(settings, random, set));
    }
    return set;
}

}  // namespace

std::vector<Puzzle> GeneratePuzzleSet(const WorksheetSettings& settings, RandomSource& random, int count) {
    if (count < 1) throw std::invalid_argument("a class set has at least one puzzle");
    return CompleteSet(GeneratePuzzle(settings, random), settings, random, count);
}

std::vector<Puzzle> FitPuzzleSet(WorksheetSettings& settings, RandomSource& random, int count) {
    if (count < 1) throw std::invalid_argument("a class set has at least one puzzle");
    FittedPuzzle first = FitPhrasePuzzle(settings, random);
    // The chosen size must be stored before CompleteSet runs, because the remaining puzzles are
    // generated from these settings.
    settings.YokoMasu = first.cols;
    settings.TateMasu = first.rows;
    return CompleteSet(std::move(first.puzzle), settings, random, count);
}

std::vector<Puzzle> MakePuzzleSet(WorksheetSettings& settings, bool fit, RandomSource& random, int count) {
    return fit ? FitPuzzleSet(settings, random, count) : GeneratePuzzleSet(settings, random, count);
}

}  // namespace nazorio
