// nazorio-cli apart from the process: arguments in, JSON and messages out, exit status back.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/CliOptions.h"
#include "generation/Worksheet.h"
#include "output/Sheet.h"

namespace nazorio::cli {

enum ExitStatus : int { Completed = 0, StoppedWithWarning = 1, BadUsage = 2 };

// Writes the sheet files of a run (WriteRequestedSheets); an error text on failure.
using SheetWriter = std::function<std::optional<std::string>(const SheetRequest&, const std::vector<Worksheet>&,
                                                             const WorksheetSettings&)>;

// `args` without the program name. A run that asks for sheets needs `writeSheets`
// (std::invalid_argument without it).
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const SheetWriter& writeSheets = {});

}  // namespace nazorio::cli
