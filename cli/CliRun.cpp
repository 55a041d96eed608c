#include "CliRun.h"

#include "CliOptions.h"
#include "RandomSource.h"
#include "WordFile.h"

namespace nazorio::cli {
namespace {

// Generation's warnings are kept for the JSON; nothing is shown.
class KeptWarning final : public WarningSink {
public:
    void ShowWarning(const std::string&) override {}
};

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const CliParse parsed = ParseCliOptions(args);
    if (!parsed.options) {
        err << "nazorio-cli: " << parsed.error << " (see nazorio-cli --help)\n";
        return BadUsage;
    }
    const CliOptions& options = *parsed.options;
    if (options.help) {
        out << CliUsage();
        return Completed;
    }
    WordLines words = ReadWordFile(options.wordFile);
    if (!words.error.empty()) {
        err << "nazorio-cli: " << words.error << "\n";
        return BadUsage;
    }

    WorksheetSettings settings;
    settings.YokoMasu = options.cols;
    settings.TateMasu = options.rows;
    settings.KindOfCharacter = options.kind;
    settings.AllowedDirections = options.directions;
    settings.WordMemoLines = std::move(words.lines);

    Worksheet sheet;
    if (auto error = ApplySheetRequest(options.sheets, settings, sheet)) {
        err << "nazorio-cli: " << *error << "\n";
        return BadUsage;
    }
    SeededRandom random(options.seed.value_or(SeededRandom::SeedFromClock()));
    KeptWarning sink;
    const GenerationResult result = GeneratePuzzle(sheet, settings, random, sink);
    out << PuzzleJson(sheet, result);
    if (auto error = WriteRequestedSheets(options.sheets, sheet, settings)) {
        err << "nazorio-cli: " << *error << "\n";
        return BadUsage;
    }
    return result.completed ? Completed : StoppedWithWarning;
}

}  // namespace nazorio::cli
