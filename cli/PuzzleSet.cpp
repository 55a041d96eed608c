#include "PuzzleSet.h"

#include <algorithm>

namespace nazorio::cli {
namespace {

constexpr int kDistinctTries = 20;

}  // namespace

GenerationResult GenerateDistinct(Worksheet& sheet, const WorksheetSettings& settings, RandomSource& random,
                                  WarningSink& sink, const std::vector<Worksheet>& earlier) {
    GenerationResult result;
    for (int tries = 0; tries < kDistinctTries; ++tries) {
        result = GeneratePuzzle(sheet, settings, random, sink);
        const auto same = [&](const Worksheet& other) { return other.MojiTable == sheet.MojiTable; };
        if (!result.completed || std::none_of(earlier.begin(), earlier.end(), same)) break;
    }
    return result;
}

}  // namespace nazorio::cli
