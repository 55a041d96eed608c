/*
 * Reads the JSON requests for puzzles and for sheets, makes the puzzles and writes the answer. A
 * puzzles request goes from ReadPuzzlesRequest to MakePuzzles, whose result AnswerJson turns into
 * text; a sheet request goes from ReadSheetRequest to SheetSettings, which applies it to settings
 * made earlier. Both readers share ReadObject, driven by a table that pairs each member name with
 * a function storing its value. Throughout, an empty optional means success and a string is the
 * Japanese message to show.
 */
#include "puzzle/RequestJson.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <span>

#include "generation/GenerationWarning.h"
#include "generation/RandomSource.h"
#include "puzzle/Json.h"
#include "puzzle/PuzzleJson.h"
#include "puzzle/PuzzleSet.h"

namespace nazorio {
namespace {

using Type = JsonValue::Type;
using Fault = std::optional<std::string>;

// A field's name as a message quotes it: a hostile name is cut short, at a character's start.
std::string Quoted(std::string_view name) {
    constexpr std::size_t kLongest = 40;
    if (name.size() > kLongest) {
        // name[cut] is the first byte to be dropped. While it is a continuation byte the cut would
        // split a character, so it moves back: with 14 kana of three bytes each, byte 40 lies
        // inside the fourteenth and the cut settles at 39, after 13 whole kana.
        std::size_t cut = kLongest;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
        return "「" + std::string(name.substr(0, cut)) + "…」";
    }
    return "「" + std::string(name) + "」";
}

std::string WrongType(std::string_view name, std::string_view what) {
    return "リクエストの" + Quoted(name) + "は" + std::string(what) + "ではありません";
}

std::string OutOfRange(std::string_view name, std::int64_t low, std::int64_t high) {
    return "リクエストの" + Quoted(name) + "は" + std::to_string(low) + "から" + std::to_string(high) + "までの整数です";
}

// `value` as one of `names` (its index), or the message listing them.
Fault OneOf(std::string_view name, const JsonValue& value, std::span<const std::string_view> names, std::size_t& index) {
    // The list for the message grows while the names are compared, so it is complete exactly when
    // none matched. A value that is not a string matches nothing and gets this same message, and
    // `index` is then left as it was.
    std::string listed;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (value.type == Type::String && value.text == names[i]) {
            index = i;
            return std::nullopt;
        }
        listed += (i == 0 ? "" : "・") + std::string(names[i]);
    }
    return "リクエストの" + Quoted(name) + "は" + listed + "のどれかです";
}

Fault Text(std::string_view name, const JsonValue& value, std::string& out) {
    if (value.type != Type::String) return WrongType(name, "文字列");
    out = value.text;
    return std::nullopt;
}

Fault Flag(std::string_view name, const JsonValue& value, bool& out) {
    if (value.type != Type::Bool) return WrongType(name, "true か false");
    out = value.boolean;
    return std::nullopt;
}

// Judges the number by its spelling, not its value: 15 passes, while 15.0 and 1e1 are refused
// although they are whole.
bool IsWholeNumber(const JsonValue& value) {
    return value.type == Type::Number && value.text.find_first_of(".eE") == std::string::npos;
}

Fault Integer(std::string_view name, const JsonValue& value, std::int64_t low, std::int64_t high, std::int64_t& out) {
    if (!IsWholeNumber(value)) return WrongType(name, "整数");
    const std::optional<std::int64_t> n = JsonInteger(value);
    // The spelling is already known to be whole, so a number JsonInteger gives no value for is
    // reported as out of range, not as the wrong type.
    if (!n || *n < low || *n > high) return OutOfRange(name, low, high);
    out = *n;
    return std::nullopt;
}

// A whole number that MakeSettings judges: any integer passes, saturated into int, so that
// a value far out of range gets the same message as one just out of it.
Fault JudgedLater(std::string_view name, const JsonValue& value, int& out) {
    if (!IsWholeNumber(value)) return WrongType(name, "整数");
    const std::optional<std::int64_t> n = JsonInteger(value);
    constexpr std::int64_t kLow = std::numeric_limits<int>::min();
    constexpr std::int64_t kHigh = std::numeric_limits<int>::max();
    // Without a 64-bit value the sign in the text picks the end of the range. 99999999999 does fit
    // 64 bits and is clamped to 2147483647, which MakeSettings then refuses just as it refuses 51
    // columns.
    out = !n ? (value.text[0] == '-' ? static_cast<int>(kLow) : static_cast<int>(kHigh))
             : static_cast<int>(std::clamp(*n, kLow, kHigh));
    return std::nullopt;
}

// One row of a request table. `read` is a plain function pointer, so the lambdas in the tables
// must capture nothing; that also lets the tables be constexpr.
template <class T>
struct Field {
    std::string_view name;
    Fault (*read)(std::string_view name, const JsonValue& value, T& out);
};

// The object's members through `fields`: each known, at most once, of its type; then
// every field in `required` present.
template <class T>
Fault ReadObject(std::string_view json, std::span<const Field<T>> fields, std::span<const std::string_view> required, T& out) {
    const JsonParseResult parsed = ParseJson(json);
    // The offset counts from 0 and the message counts bytes from 1.
    if (!parsed.value) return "リクエストがJSONとして読めません（" + std::to_string(parsed.errorOffset + 1) + "バイト目）";
    if (parsed.value->type != Type::Object) return std::string("リクエストはJSONのオブジェクトではありません");
    // Runs parallel to `fields`: seen[i] tells whether fields[i] has been read, which serves both
    // the check for duplicates and the one for missing members.
    std::vector<bool> seen(fields.size());
    for (const auto& [name, value] : parsed.value->members) {
        std::size_t i = 0;
        while (i < fields.size() && fields[i].name != name) ++i;
        if (i == fields.size()) return "リクエストの" + Quoted(name) + "という項目は使えません";
        if (seen[i]) return "リクエストに" + Quoted(name) + "が二つあります";
        seen[i] = true;
        // Values go straight into `out` in the order of the JSON text. A fault in a later member
        // therefore leaves the earlier ones stored, and `out` should not be used after a fault.
        if (Fault fault = fields[i].read(name, value, out)) return fault;
    }
    // The search below has no end check, so each name in `required` must also stand in `fields`. A
    // required name without a table row would run past the table.
    for (const std::string_view name : required) {
        std::size_t i = 0;
        while (fields[i].name != name) ++i;
        if (!seen[i]) return "リクエストに" + Quoted(name) + "がありません";
    }
    return std::nullopt;
}

Fault ReadList(std::string_view name, const JsonValue& value, std::optional<bool>& hidden) {
    static constexpr std::array<std::string_view, 2> kList = {"show", "hide"};
    std::size_t index = 0;
    if (Fault fault = OneOf(name, value, kList, index)) return fault;
    // The flag is set on either word, so an empty optional still means that the request did not
    // mention the list.
    hidden = index == 1;
    return std::nullopt;
}

Fault ReadOptionalText(std::string_view name, const JsonValue& value, std::optional<std::string>& out) {
    std::string text;
    if (Fault fault = Text(name, value, text)) return fault;
    out = std::move(text);
    return std::nullopt;
}

// A member missing from the JSON keeps the default that PuzzlesRequest gives it. The grid size and
// the grade are checked here for being whole numbers, and their ranges are left to MakeSettings,
// so that the rules between fields stay in one place.
constexpr Field<PuzzlesRequest> kPuzzlesFields[] = {
    {"kind", [](std::string_view n, const JsonValue& v, PuzzlesRequest& r) -> Fault {
         std::size_t index = 0;
         if (Fault fault = OneOf(n, v, kKindNames, index)) return fault;
         // The index becomes the enum value directly, so kKindNames must keep the order of
         // KindOfCharacter.
         r.puzzle.kind = static_cast<KindOfCharacter>(index);
         return std::nullopt;
     }},
    {"cols", [](std::string_view n, const JsonValue& v, PuzzlesRequest& r) { return JudgedLater(n, v, r.puzzle.cols); }},
    {"rows", [](std::string_view n, const JsonValue& v, PuzzlesRequest& r) { return JudgedLater(n, v, r.puzzle.rows); }},
    {"dirs", [](std::string_view n, const JsonValue& v, PuzzlesRequest& r) -> Fault {
         if (v.type != Type::Array) return WrongType(n, "配列");
         // Starts with every direction off, so the array replaces the default instead of adding to
         // it. ["tate", "yoko"] leaves Naname off, an empty array leaves all three off, and a
         // repeated name changes nothing.
         DirectionSet set{false, false, false};
         for (const JsonValue& item : v.items) {
             std::size_t index = 0;
             if (Fault fault = OneOf(n, item, kDirectionNames, index)) return fault;
             AllowDirection(set, index);
         }
         r.puzzle.directions = set;
         return std::nullopt;
     }},
    {"grade", [](std::string_view n, const JsonValue& v, PuzzlesRequest& r) { return JudgedLater(n, v, r.puzzle.kanjiGrade); }},
    {"seed", [](std::string_view n, const JsonValue& v, PuzzlesRequest& r) -> Fault {
         // The seed travels as a string because it may need all 64 bits, while a JavaScript number
         // is exact only up to 2^53.
         std::string text;
         if (Fault fault = Text(n, v, text)) return fault;
         return ReadSeed(text, r.seed);
     }},
    {"copies", [](std::string_view n, const JsonValue& v, PuzzlesRequest& r) -> Fault {
         if (!IsWholeNumber(v)) return WrongType(n, "整数");
         const std::optional<std::int64_t> copies = JsonInteger(v);
         // A number out of range gets the same message that MakePuzzles gives for a bad count.
         if (!copies || *copies < 1 || *copies > kMaxCopies) return CopiesMessage();
         r.copies = static_cast<int>(*copies);
         return std::nullopt;
     }},
    {"words", [](std::string_view n, const JsonValue& v, PuzzlesRequest& r) { return ReadOptionalText(n, v, r.puzzle.words); }},
    {"phrase", [](std::string_view n, const JsonValue& v, PuzzlesRequest& r) { return Text(n, v, r.puzzle.phrase); }},
    {"order", [](std::string_view n, const JsonValue& v, PuzzlesRequest& r) -> Fault {
         static constexpr std::array<std::string_view, 2> kOrders = {"rows", "columns"};
         std::size_t index = 0;
         if (Fault fault = OneOf(n, v, kOrders, index)) return fault;
         r.puzzle.phraseOrder = index == 0 ? PhraseOrder::Rows : PhraseOrder::Columns;
         return std::nullopt;
     }},
    {"fit", [](std::string_view n, const JsonValue& v, PuzzlesRequest& r) { return Flag(n, v, r.puzzle.fit); }},
    {"s1", [](std::string_view n, const JsonValue& v, PuzzlesRequest& r) { return ReadOptionalText(n, v, r.puzzle.sentence1); }},
    {"s2", [](std::string_view n, const JsonValue& v, PuzzlesRequest& r) { return Text(n, v, r.puzzle.sentence2); }},
    {"list", [](std::string_view n, const JsonValue& v, PuzzlesRequest& r) -> Fault {
         std::optional<bool> hidden;
         if (Fault fault = ReadList(n, v, hidden)) return fault;
         // ReadList has filled `hidden` whenever it reports no fault, so it can be dereferenced
         // here.
         r.puzzle.listHidden = *hidden;
         return std::nullopt;
     }},
};

// Unlike in the table above, both sentences and the list flag are optional here. An absent one has
// to stay distinguishable from an empty text, because SheetSettings then keeps what the earlier
// settings hold.
constexpr Field<SheetRequest> kSheetFields[] = {
    {"puzzle", [](std::string_view n, const JsonValue& v, SheetRequest& r) -> Fault {
         std::int64_t index = 0;
         // The bound is the largest set that can be asked for, not the size of the set actually
         // made, which may be smaller.
         if (Fault fault = Integer(n, v, 0, kMaxCopies - 1, index)) return fault;
         r.puzzle = static_cast<std::size_t>(index);
         return std::nullopt;
     }},
    {"sheet", [](std::string_view n, const JsonValue& v, SheetRequest& r) -> Fault {
         static constexpr std::array<std::string_view, 2> kSheets = {"answers", "questions"};
         std::size_t index = 0;
         if (Fault fault = OneOf(n, v, kSheets, index)) return fault;
         r.answers = index == 0;
         return std::nullopt;
     }},
    {"width", [](std::string_view n, const JsonValue& v, SheetRequest& r) -> Fault {
         std::int64_t width = 0;
         if (Fault fault = Integer(n, v, 1, 65536, width)) return fault;
         r.width = static_cast<int>(width);
         return std::nullopt;
     }},
    {"height", [](std::string_view n, const JsonValue& v, SheetRequest& r) -> Fault {
         std::int64_t height = 0;
         if (Fault fault = Integer(n, v, 1, 65536, height)) return fault;
         r.height = static_cast<int>(height);
         return std::nullopt;
     }},
    {"number", [](std::string_view n, const JsonValue& v, SheetRequest& r) -> Fault {
         std::int64_t number = 0;
         // Limiting the value to the 32-bit range first means that the cast below cannot change
         // it.
         if (Fault fault = Integer(n, v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), number)) {
             return fault;
         }
         r.number = static_cast<std::int32_t>(number);
         return std::nullopt;
     }},
    {"font", [](std::string_view n, const JsonValue& v, SheetRequest& r) { return ReadOptionalText(n, v, r.font); }},
    {"color", [](std::string_view n, const JsonValue& v, SheetRequest& r) -> Fault {
         std::string text;
         if (Fault fault = Text(n, v, text)) return fault;
         std::string_view hex(text);
         if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
         std::uint32_t rgb = 0;
         const auto [ptr, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), rgb, 16);
         // Six digits must be present and all be consumed, with or without the leading #.
         // "#1a2b3c" gives 0x1A2B3C; "fff" fails on its length, and "0x1234" fails because
         // from_chars takes no prefix and stops at the x.
         if (hex.size() != 6 || ec != std::errc{} || ptr != hex.data() + hex.size() || hex.find_first_of("+-") != std::string_view::npos) {
             return "リクエストの" + Quoted(n) + "は #rrggbb の形の色ではありません";
         }
         r.color = rgb;
         return std::nullopt;
     }},
    {"s1", [](std::string_view n, const JsonValue& v, SheetRequest& r) { return ReadOptionalText(n, v, r.sentence1); }},
    {"s2", [](std::string_view n, const JsonValue& v, SheetRequest& r) { return ReadOptionalText(n, v, r.sentence2); }},
    {"list", [](std::string_view n, const JsonValue& v, SheetRequest& r) { return ReadList(n, v, r.listHidden); }},
};

}  // namespace

std::optional<std::string> ReadSeed(std::string_view text, std::uint64_t& seed) {
    const char* end = text.data() + text.size();
    // from_chars skips no spaces and takes no plus sign, and it reads no minus sign into an
    // unsigned type, so " 5", "+5" and "-1" all fail. For "12x" it stores 12 before the end check
    // fails, so `seed` may have changed even when a message is returned.
    const auto [ptr, ec] = std::from_chars(text.data(), end, seed);
    if (text.empty() || ec != std::errc{} || ptr != end) {
        return "リンクのseed「" + std::string(text) + "」は0から18446744073709551615までの整数ではありません";
    }
    return std::nullopt;
}

std::string CopiesMessage() { return "問題の数（ちがう問題）は1から" + std::to_string(kMaxCopies) + "までです"; }

std::optional<std::string> ReadPuzzlesRequest(std::string_view json, PuzzlesRequest& out) {
    static constexpr std::array<std::string_view, 1> kRequired = {"seed"};
    return ReadObject<PuzzlesRequest>(json, kPuzzlesFields, kRequired, out);
}

std::optional<std::string> ReadSheetRequest(std::string_view json, SheetRequest& out) {
    // "puzzle" is not required: a request without it keeps the index that SheetRequest starts
    // with.
    static constexpr std::array<std::string_view, 3> kRequired = {"sheet", "width", "height"};
    return ReadObject<SheetRequest>(json, kSheetFields, kRequired, out);
}

std::optional<std::string> MakePuzzles(const PuzzlesRequest& request, PuzzlesMade& out) {
    // Checked again because a request need not have come through the JSON reader. A count below 1
    // would otherwise make the set functions throw instead of giving a message.
    if (request.copies < 1 || request.copies > kMaxCopies) return CopiesMessage();
    WorksheetSettings settings;
    if (auto error = MakeSettings(request.puzzle, settings)) return RequestErrorMessage(*error);
    SeededRandom random(request.seed);
    // With `fit` this call writes the chosen grid size into `settings`, so they may be moved to
    // `out` only afterwards. The generator is seeded afresh for each call, so the same request
    // gives the same set.
    out.puzzles = MakePuzzleSet(settings, request.puzzle.fit, random, request.copies);
    out.settings = std::move(settings);
    return std::nullopt;
}

const char* WarningKindName(WarningKind kind) {
    switch (kind) {
    case WarningKind::GridTooSmall: return "gridTooSmall";
    case WarningKind::CheckYoko: return "checkYoko";
    case WarningKind::CheckTate: return "checkTate";
    case WarningKind::CheckOne: return "checkOne";
    case WarningKind::AttemptLimit: return "attemptLimit";
    case WarningKind::NotLatin: return "notLatin";
    case WarningKind::BrokenWord: return "brokenWord";
    case WarningKind::PhraseCells: return "phraseCells";
    }
    return "";
}

// Returning data() as a C string works because each view covers a whole string literal, which ends
// in a zero byte. A kind outside the array makes at() throw.
const char* KindName(KindOfCharacter kind) { return kKindNames.at(static_cast<std::size_t>(kind)).data(); }

std::string AnswerJson(const PuzzlesMade& made) {
    const WorksheetSettings& s = made.settings;
    std::string set = PuzzleSetJson(made.puzzles, s.KindOfCharacter, s.KanjiGrade);
    set.pop_back();  // its line end: the object goes on
    std::string warnings;
    // `k` is the puzzle's position in the set, counted from 0 like the "puzzle" index of a sheet
    // request.
    for (std::size_t k = 0; k < made.puzzles.size(); ++k) {
        const auto& warning = made.puzzles[k].Warning();
        if (!warning) continue;
        warnings += std::string(warnings.empty() ? "" : ", ") + "{\"puzzle\": " + std::to_string(k) + ", \"kind\": \"" +
                    WarningKindName(warning->kind) + "\", \"text\": " + JsonString(WarningText(*warning)) + "}";
    }
    // The puzzles of a set are made from the same words, so the first one speaks for them all. The
    // check for an empty set protects front().
    const std::string later = made.puzzles.empty() ? std::string() : LaterKanjiMessage(made.puzzles.front().Words(), s.KanjiGrade);
    // The size comes from the settings and not from the request, so for a fitted phrase the answer
    // gives the grid that was chosen. The enum prints as a number for kindIndex, which matches its
    // place in kKindNames.
    return "{\"puzzles\": " + set + ",\n\"cols\": " + std::to_string(s.YokoMasu) + ", \"rows\": " + std::to_string(s.TateMasu) +
           ", \"kind\": \"" + KindName(s.KindOfCharacter) + "\", \"kindIndex\": " + std::to_string(s.KindOfCharacter) +
           ", \"cellBytes\": " + std::to_string(CellBytes(s.KindOfCharacter)) + ",\n\"warnings\": [" + warnings +
           "],\n\"laterKanji\": " + JsonString(later) + "}\n";
}

std::optional<std::string> SheetSettings(const SheetRequest& sheet, const WorksheetSettings& made, WorksheetSettings& out) {
    // Works on a copy, so `made` can serve further sheets with other sentences, and `out` changes
    // only when both texts could be converted.
    WorksheetSettings settings = made;
    if (auto error = SetSheetText(sheet.sentence1, sheet.sentence2, sheet.listHidden, settings)) return RequestErrorMessage(*error);
    out = std::move(settings);
    return std::nullopt;
}

}  // namespace nazorio
