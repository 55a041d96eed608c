#include "CliRun.h"

#include <algorithm>
#include <functional>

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

std::string JsonPlace(const SjisText& word, const AnswerRecord& r) {
    return "{\"word\": " + JsonString(text::Cp932ToUtf8(word)) + ", \"startCol\": " + std::to_string(r.StartCol) +
           ", \"startRow\": " + std::to_string(r.StartRow) + ", \"endCol\": " + std::to_string(r.EndCol) +
           ", \"endRow\": " + std::to_string(r.EndRow) + "}";
}

// `count` places, the i-th as place(i), one a line.
std::string JsonPlaces(std::size_t count, const std::function<std::string(std::size_t)>& place) {
    std::string out = "[";
    for (std::size_t i = 0; i < count; ++i) out += (i == 0 ? "\n    " : ",\n    ") + place(i);
    return out + (count == 0 ? "]" : "\n  ]");
}

// A puzzle's JSON as an element of the set's array: two more spaces in, no line end.
std::string Indented(const std::string& json) {
    std::string out = "  ";
    for (std::size_t i = 0; i + 1 < json.size(); ++i) {
        out += json[i];
        if (json[i] == '\n') out += "  ";
    }
    return out;
}

constexpr int kDistinctTries = 20;

// A puzzle whose grid no earlier one of the set has, unless the settings allow no other
// within kDistinctTries generations (a one-cell grid, say).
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

}  // namespace

std::string PuzzleJson(const Worksheet& sheet, const GenerationResult& result) {
    std::string out = "{\n  \"grid\": " + JsonTextArray(sheet.MojiTable, sheet.MojiTable.size(), "    ");
    out += ",\n  \"answers\": " + JsonPlaces(static_cast<std::size_t>(result.placedWords), [&](std::size_t i) {
               return JsonPlace(sheet.ShuffledWords[i], sheet.AnswerTable[i]);
           });
    out += ",\n  \"extraReadings\": " + JsonPlaces(result.extraReadings.size(), [&](std::size_t i) {
               const ExtraReading& e = result.extraReadings[i];
               return JsonPlace(sheet.ShuffledWords[static_cast<std::size_t>(e.word)], e.place);
           });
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

    Worksheet blank;
    if (auto error = ApplySheetRequest(options.sheets, settings, blank)) {
        err << "nazorio-cli: " << *error << "\n";
        return BadUsage;
    }
    SeededRandom random(options.seed.value_or(SeededRandom::SeedFromClock()));
    KeptWarning sink;
    // One random source for the whole set, so a seed gives the same set, and the first
    // puzzle of a set is the puzzle a run without --count gives.
    std::vector<Worksheet> sheets;
    std::vector<int> placedWords;
    std::string json;
    bool completed = true;
    for (int k = 0; k < options.count.value_or(1) && completed; ++k) {
        Worksheet sheet = blank;
        sheet.PrintNo = blank.PrintNo + k;
        const GenerationResult result = GenerateDistinct(sheet, settings, random, sink, sheets);
        completed = result.completed;  // a warning ends the set with the puzzle that had it
        json += options.count ? (k == 0 ? "" : ",\n") + Indented(PuzzleJson(sheet, result)) : PuzzleJson(sheet, result);
        sheets.push_back(std::move(sheet));
        placedWords.push_back(result.placedWords);
    }
    out << (options.count ? "[\n" + json + "\n]\n" : json);
    std::vector<SheetPage> pages;
    for (std::size_t k = 0; k < sheets.size(); ++k) pages.push_back({&sheets[k], placedWords[k]});
    if (auto error = WriteRequestedSheets(options.sheets, pages, settings)) {
        err << "nazorio-cli: " << *error << "\n";
        return BadUsage;
    }
    return completed ? Completed : StoppedWithWarning;
}

}  // namespace nazorio::cli
