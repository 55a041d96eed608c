#include "CliRun.h"

#include "CliOptions.h"
#include "PuzzleSet.h"
#include "RandomSource.h"
#include "WordFile.h"

namespace nazorio::cli {
namespace {

// A puzzle's JSON as an element of the set's array: two more spaces in, no line end.
std::string Indented(const std::string& json) {
    std::string out = "  ";
    for (std::size_t i = 0; i + 1 < json.size(); ++i) {
        out += json[i];
        if (json[i] == '\n') out += "  ";
    }
    return out;
}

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

    Worksheet blank;
    if (auto error = ApplySheetRequest(options.sheets, settings, blank)) {
        err << "nazorio-cli: " << *error << "\n";
        return BadUsage;
    }
    SeededRandom random(options.seed.value_or(SeededRandom::SeedFromClock()));
    // One random source for the whole set, so a seed gives the same set, and the first
    // puzzle of a set is the puzzle a run without --count gives.
    std::vector<Worksheet> sheets;
    std::string json;
    bool completed = true;
    for (int k = 0; k < options.count.value_or(1) && completed; ++k) {
        Worksheet sheet = blank;
        sheet.PrintNo = blank.PrintNo + k;
        sheet.Puzzle = GenerateDistinct(settings, random, sheets);
        completed = sheet.Puzzle->Completed();  // a warning ends the set with the puzzle that had it
        const std::string one = PuzzleJson(*sheet.Puzzle);
        json += options.count ? (k == 0 ? "" : ",\n") + Indented(one) : one;
        sheets.push_back(std::move(sheet));
    }
    out << (options.count ? "[\n" + json + "\n]\n" : json);
    if (auto error = WriteRequestedSheets(options.sheets, sheets, settings)) {
        err << "nazorio-cli: " << *error << "\n";
        return BadUsage;
    }
    return completed ? Completed : StoppedWithWarning;
}

}  // namespace nazorio::cli
