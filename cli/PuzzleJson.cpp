/*
 * Builds the JSON text by hand, from the worksheet's code page 932 strings and the generation
 * result. The layout is fixed, so equal puzzles give equal text.
 */
#include "PuzzleJson.h"

#include "Cp932.h"
#include "Json.h"

namespace nazorio::cli {
namespace {

// `count` must not exceed items.size(). The separator goes before each item, so no comma trails;
// zero items give "[]" on one line.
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
    // The first placedWords entries of ShuffledWords and AnswerTable belong together by index;
    // words beyond them were not placed and are left out. A negative count would turn into a huge
    // one in this cast.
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

}  // namespace nazorio::cli
