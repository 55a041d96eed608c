#include "CliRun.h"

#include "CliOptions.h"
#include "Cp932.h"
#include "Json.h"
#include "RandomSource.h"
#include "WordFile.h"

namespace nazorio::cli {
namespace {

// Generation's warnings are kept for the JSON; nothing is shown.
class KeptWarning final : public WarningSink {
public:
    void ShowWarning(const std::string&) override {}
};

std::string JsonTextArray(const std::vector<SjisText>& items, std::size_t count, const char* indent) {
    std::string out = "[";
    for (std::size_t i = 0; i < count; ++i) {
        out += i == 0 ? "\n" : ",\n";
        out += indent + JsonString(text::Cp932ToUtf8(items[i]));
    }
    return out + (count == 0 ? "]" : "\n  ]");
}

}  // namespace

std::string PuzzleJson(const Worksheet& sheet, const GenerationResult& result) {
    std::string out = "{\n  \"grid\": " + JsonTextArray(sheet.MojiTable, sheet.MojiTable.size(), "    ");
    out += ",\n  \"answers\": [";
    const auto placed = static_cast<std::size_t>(result.placedWords);
    for (std::size_t i = 0; i < placed; ++i) {
        const AnswerRecord& r = sheet.AnswerTable[i];
        out += i == 0 ? "\n" : ",\n";
        out += "    {\"word\": " + JsonString(text::Cp932ToUtf8(sheet.ShuffledWords[i])) +
               ", \"startCol\": " + std::to_string(r.StartCol) + ", \"startRow\": " + std::to_string(r.StartRow) +
               ", \"endCol\": " + std::to_string(r.EndCol) + ", \"endRow\": " + std::to_string(r.EndRow) + "}";
    }
    out += placed == 0 ? "]" : "\n  ]";
    out += ",\n  \"words\": " + JsonTextArray(sheet.WordList, sheet.WordList.size(), "    ");
    out += ",\n  \"warning\": " + (result.warning ? JsonString(*result.warning) : std::string("null"));
    out += ",\n  \"attempts\": " + std::to_string(result.attempts) + "\n}\n";
    return out;
}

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
    if (auto error = WriteRequestedSheets(options.sheets, sheet, settings, result.placedWords)) {
        err << "nazorio-cli: " << *error << "\n";
        return BadUsage;
    }
    return result.completed ? Completed : StoppedWithWarning;
}

}  // namespace nazorio::cli
