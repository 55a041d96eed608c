// nazorio-cli apart from the process: arguments in, JSON and messages out, exit status back.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "Puzzle.h"

namespace nazorio::cli {

enum ExitStatus : int { Completed = 0, StoppedWithWarning = 1, BadUsage = 2 };

// The puzzle as one JSON object: grid, answers (the placed words, in ShuffledWords
// order), extraReadings, words (in memo order), warning (text or null), attempts.
std::string PuzzleJson(const Puzzle& puzzle);

// `args` without the program name.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace nazorio::cli
