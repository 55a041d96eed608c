#include "CliRun.h"

#include <algorithm>
#include <functional>

#include "CliOptions.h"
#include "Generation.h"
#include "Sheet.h"
#include "Cp932.h"
#include "Json.h"
#include "RandomSource.h"
#include "WordFile.h"

namespace nazorio::cli {
namespace {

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
Puzzle GenerateDistinct(const WorksheetSettings& settings, RandomSource& random, const std::vector<Worksheet>& earlier) {
    for (int tries = 1;; ++tries) {
        Puzzle puzzle = GeneratePuzzle(settings, random);
        const auto same = [&](const Worksheet& other) { return other.Puzzle->Rows() == puzzle.Rows(); };
        if (tries == kDistinctTries || !puzzle.Completed() || std::none_of(earlier.begin(), earlier.end(), same)) {
            return puzzle;
        }
    }
}

}  // namespace

std::string PuzzleJson(const Puzzle& puzzle) {
    const auto& words = puzzle.ShuffledWords();
    std::string out = "{\n  \"grid\": " + JsonTextArray(puzzle.Rows(), puzzle.Rows().size(), "    ");
    out += ",\n  \"answers\": " + JsonPlaces(puzzle.Placements().size(), [&](std::size_t i) {
               return JsonPlace(words[i], puzzle.Placements()[i]);
           });
    out += ",\n  \"extraReadings\": " + JsonPlaces(puzzle.ExtraReadings().size(), [&](std::size_t i) {
               const ExtraReading& e = puzzle.ExtraReadings()[i];
               return JsonPlace(words[static_cast<std::size_t>(e.word)], e.place);
           });
    out += ",\n  \"words\": " + JsonTextArray(puzzle.Words(), puzzle.Words().size(), "    ");
    out += ",\n  \"warning\": " + (puzzle.Warning() ? JsonString(*puzzle.Warning()) : std::string("null"));
    out += ",\n  \"attempts\": " + std::to_string(puzzle.Attempts()) + "\n}\n";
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
