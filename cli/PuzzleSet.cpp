/*
 * Generates puzzles until one has a grid that no earlier sheet holds.
 */
#include "PuzzleSet.h"

#include <algorithm>

#include "Generation.h"

namespace nazorio::cli {
namespace {

constexpr int kDistinctTries = 20;

}  // namespace

Puzzle GenerateDistinct(const WorksheetSettings& settings, RandomSource& random, const std::vector<Worksheet>& earlier) {
    for (int tries = 1;; ++tries) {
        Puzzle puzzle = GeneratePuzzle(settings, random);
        const auto same = [&](const Worksheet& other) { return other.Puzzle && other.Puzzle->Rows() == puzzle.Rows(); };
        // The last try is returned even if it repeats a grid, and a puzzle that stopped with a
        // warning is returned at once.
        if (tries == kDistinctTries || !puzzle.Completed() || std::none_of(earlier.begin(), earlier.end(), same)) {
            return puzzle;
        }
    }
}

}  // namespace nazorio::cli
