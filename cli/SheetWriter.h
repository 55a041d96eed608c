// The question and answer sheets that nazorio-cli writes beside its JSON: the only part
// of the command that needs Qt, linked into nazorio-cli-sheets alone.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/CliOptions.h"
#include "generation/Worksheet.h"
#include "output/Sheet.h"

namespace nazorio::cli {

// Writes the requested files: a PNG of the one sheet, or a PDF with one page per sheet
// in order (a PNG of several is refused). Starts a QGuiApplication when none is running
// (on the offscreen platform when there is no display). Returns an error text on failure.
std::optional<std::string> WriteRequestedSheets(const SheetRequest& request, const std::vector<Worksheet>& sheets,
                                                const WorksheetSettings& settings);

}  // namespace nazorio::cli
