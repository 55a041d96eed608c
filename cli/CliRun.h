// nazorio-cli apart from the process: arguments in, JSON and messages out, exit status back.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "PuzzleJson.h"

namespace nazorio::cli {

enum ExitStatus : int { Completed = 0, StoppedWithWarning = 1, BadUsage = 2 };

// `args` without the program name.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace nazorio::cli
