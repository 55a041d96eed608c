/*
 * Writes puzzles as JSON text, and the kanji beyond a school grade as a Japanese message. Puzzle
 * texts are held in code page 932, so each is converted to UTF-8 before it is quoted. PuzzleJson
 * builds one object from small array and place writers, and PuzzleSetJson runs it once per puzzle
 * and indents the result. The line breaks and spaces are built by hand, so the helpers assume the
 * depth at which PuzzleJson uses them.
 */
#include "puzzle/PuzzleJson.h"

#include <functional>

#include "generation/GenerationWarning.h"
#include "generation/KanjiGrades.h"
#include "platform/Cp932.h"
#include "puzzle/Json.h"

namespace nazorio {
namespace {

// `count` must not exceed items.size(), since items are read by index without a check. The closing
// bracket is indented for a member of the outermost object, whatever `indent` is.
std::string JsonTextArray(const std::vector<SjisText>& items, std::size_t count, const char* indent) {
    std::string out = "[";
    for (std::size_t i = 0; i < count; ++i) {
        out += i == 0 ? "\n" : ",\n";
        out += indent + JsonString(text::Cp932ToUtf8(items[i]));
    }
    return out + (count == 0 ? "]" : "\n  ]");
}

// [row, col] of the cell whose first byte is at 1-based `byteCol`.
std::string JsonCell(int row, int byteCol, int cellBytes) {
    std::string cell = std::to_string(row);
    cell += ", ";
    // Turns a 1-based byte column into a 0-based cell: with two-byte cells, byte column 5 gives (5
    // - 1) / 2 = 2, the third cell.
    cell += std::to_string((byteCol - 1) / cellBytes);
    return '[' + cell + ']';
}

std::string JsonPlace(const SjisText& word, const AnswerRecord& r, int cellBytes) {
    return "{\"word\": " + JsonString(text::Cp932ToUtf8(word)) + ", \"startCol\": " + std::to_string(r.StartCol) +
           ", \"startRow\": " + std::to_string(r.StartRow) + ", \"endCol\": " + std::to_string(r.EndCol) +
           ", \"endRow\": " + std::to_string(r.EndRow) + ", \"first\": " + JsonCell(r.StartRow, r.StartCol, cellBytes) +
           ", \"last\": " + JsonCell(r.EndRow, r.EndCol, cellBytes) + "}";
}

// `count` places, the i-th as place(i), one a line.
std::string JsonPlaces(std::size_t count, const std::function<std::string(std::size_t)>& place) {
    std::string out = "[";
    for (std::size_t i = 0; i < count; ++i) out += (i == 0 ? "\n    " : ",\n    ") + place(i);
    return out + (count == 0 ? "]" : "\n  ]");
}

std::string JsonLaterKanji(const std::vector<SjisText>& words, int grade) {
    const std::vector<LaterKanji> later = FindLaterKanji(words, grade);
    return JsonPlaces(later.size(), [&](std::size_t i) {
        // A grade of 0 marks a kanji without a grade in the table and is written as null, so that
        // a reader does not take 0 for a grade.
        return "{\"kanji\": " + JsonString(text::Cp932ToUtf8(later[i].kanji)) +
               ", \"grade\": " + (later[i].grade != 0 ? std::to_string(later[i].grade) : std::string("null")) + "}";
    });
}

}  // namespace

std::string PuzzleJson(const Puzzle& puzzle, KindOfCharacter kind, int kanjiGrade) {
    const auto& words = puzzle.ShuffledWords();
    const int cellBytes = CellBytes(kind);
    std::string out = "{\n  \"grid\": " + JsonTextArray(puzzle.Rows(), puzzle.Rows().size(), "    ");
    out += ",\n  \"answers\": " + JsonPlaces(puzzle.Placements().size(), [&](std::size_t i) {
               // Placements carry no word of their own: the i-th belongs to the i-th shuffled
               // word. Pairing them with Words() would put the wrong word on a place.
               return JsonPlace(words[i], puzzle.Placements()[i], cellBytes);
           });
    out += ",\n  \"extraReadings\": " + JsonPlaces(puzzle.ExtraReadings().size(), [&](std::size_t i) {
               const ExtraReading& e = puzzle.ExtraReadings()[i];
               // An extra reading names its word by index into the same shuffled list, because one
               // word may be read more than once or not at all.
               return JsonPlace(words[static_cast<std::size_t>(e.word)], e.place, cellBytes);
           });
    out += ",\n  \"words\": " + JsonTextArray(puzzle.Words(), puzzle.Words().size(), "    ");
    // Without a grade the key is left out altogether, whereas with a grade and no such kanji it
    // holds an empty array.
    if (kanjiGrade != 0) out += ",\n  \"laterKanji\": " + JsonLaterKanji(puzzle.Words(), kanjiGrade);
    out += ",\n  \"warning\": " + (puzzle.Warning() ? JsonString(WarningText(*puzzle.Warning())) : std::string("null"));
    out += ",\n  \"attempts\": " + std::to_string(puzzle.Attempts());
    if (!puzzle.Phrase().empty()) {
        out += ",\n  \"phrase\": " + JsonString(text::Cp932ToUtf8(puzzle.Phrase()));
        out += ",\n  \"phraseOrder\": " + std::string(puzzle.PhraseOrder() == PhraseOrder::Rows ? "\"rows\"" : "\"columns\"");
    }
    out += "\n}\n";
    return out;
}

std::string PuzzleSetJson(const std::vector<Puzzle>& puzzles, KindOfCharacter kind, int kanjiGrade) {
    std::string out = "[\n";
    for (std::size_t k = 0; k < puzzles.size(); ++k) {
        if (k > 0) out += ",\n";
        // The puzzle's object two spaces further in, without its line end.
        const std::string one = PuzzleJson(puzzles[k], kind, kanjiGrade);
        out += "  ";
        // Stops one short of the end to drop the object's final line feed, which would otherwise
        // gain two spaces and part the object from its comma. Spaces go in after every line feed,
        // so this relies on JsonString escaping those inside a text.
        for (std::size_t i = 0; i + 1 < one.size(); ++i) {
            out += one[i];
            if (one[i] == '\n') out += "  ";
        }
    }
    return out + "\n]\n";
}

std::string LaterKanjiMessage(const std::vector<SjisText>& words, int kanjiGrade) {
    if (kanjiGrade == 0) return {};
    const std::vector<LaterKanji> later = FindLaterKanji(words, kanjiGrade);
    if (later.empty()) return {};
    std::string message = std::to_string(kanjiGrade) + "年までに習わない漢字: ";
    for (std::size_t i = 0; i < later.size(); ++i) {
        if (i > 0) message += "、";
        message += text::Cp932ToUtf8(later[i].kanji) +
                   (later[i].grade != 0 ? "（" + std::to_string(later[i].grade) + "年）" : std::string("（表にない）"));
    }
    return message;
}

}  // namespace nazorio
