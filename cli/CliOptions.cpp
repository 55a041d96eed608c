/*
 * Turns the command line into a CliOptions value, or into one line of text naming the first fault
 * found. A single table holds each option's name, value name, help text and a function that checks
 * the value and stores it; the parser looks options up there and the usage text is printed from
 * it. Parsing runs in two stages: each value is checked alone as it is met, then rules that join
 * several options are checked once all are read, because options may come in any order. Until both
 * stages pass, the caller's object is left untouched.
 */
#include "cli/CliOptions.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "puzzle/PuzzleRequest.h"

namespace nazorio::cli {
namespace {

using Apply = std::function<std::optional<std::string>(CliOptions&, std::string_view value)>;

// One row of the option table. The function gets the options being built and the raw value, which
// is an empty string for an option that takes none.
struct OptionEntry {
    std::string_view name;
    std::string_view valueName;  // empty: the option takes no value
    std::string_view help;
    Apply apply;                 // returns an error text, or nothing when the value was taken
};

// Accepts text only if all of it is one number that fits T: "12x", " 12", "+12" and an
// out-of-range number all fail. "12x" still writes 12 into value before failing, so callers parse
// into a local and store it after the check.
template <class T>
bool ParseWhole(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc{} && ptr == end;
}

// Makes the function for --cols or --rows; the member pointer says which field it fills. The name
// is kept as a view, so it must outlive the table, as the string literals passed here do. The
// message spells the range out, so it has to change together with the constants.
Apply Side(int CliOptions::*field, std::string_view name) {
    return [field, name](CliOptions& o, std::string_view v) -> std::optional<std::string> {
        int n = 0;
        if (!ParseWhole(v, n) || n < GridMinCells || n > GridMaxCells)
            return "--" + std::string(name) + " needs a whole number from 1 to 50, not '" + std::string(v) + "'";
        o.*field = n;
        return std::nullopt;
    };
}

std::optional<std::string> ApplyKind(CliOptions& o, std::string_view v) {
    const auto named = std::find(kKindNames.begin(), kKindNames.end(), v);
    if (named == kKindNames.end()) return "--kind must be upper, lower, hiragana, katakana or kanji, not '" + std::string(v) + "'";
    // The position in kKindNames is taken as the enum value, so the names must stay in the order
    // of KindOfCharacter.
    o.kind = static_cast<KindOfCharacter>(named - kKindNames.begin());
    return std::nullopt;
}

std::optional<std::string> ApplyDirections(CliOptions& o, std::string_view v) {
    // Starts from no direction and adds the listed ones. An empty value skips the loop and leaves
    // none allowed, unlike leaving the option out, which keeps the default of all three.
    DirectionSet set{false, false, false};
    while (!v.empty()) {
        const std::size_t comma = v.find(',');
        // Without a comma the count is npos, and substr then takes the rest of the text as the
        // last item.
        const std::string_view item = v.substr(0, comma);
        const auto named = std::find(kDirectionNames.begin(), kDirectionNames.end(), item);
        if (named == kDirectionNames.end())
            return "--directions takes a comma list of tate, naname, yoko; '" + std::string(item) + "' is none of them";
        AllowDirection(set, static_cast<std::size_t>(named - kDirectionNames.begin()));
        if (comma == std::string_view::npos) break;
        v.remove_prefix(comma + 1);
        // Catches a trailing comma, as in "tate,", which would otherwise end the loop and pass. An
        // empty item elsewhere, as in "tate,,yoko", fails the name lookup instead.
        if (v.empty()) return std::string("--directions has an empty item after a comma");
    }
    o.directions = set;
    return std::nullopt;
}

// 0 is refused because the field uses it for "no grade". Whether the kind is kanji cannot be
// judged here, since --kind may still follow.
std::optional<std::string> ApplyGrade(CliOptions& o, std::string_view v) {
    int n = 0;
    if (!ParseWhole(v, n) || n < 1 || n > 6) return "--grade needs a whole number from 1 to 6, not '" + std::string(v) + "'";
    o.grade = n;
    return std::nullopt;
}

std::optional<std::string> ApplySeed(CliOptions& o, std::string_view v) {
    // Parsing into an unsigned type refuses "-1" instead of wrapping it to a huge seed. 0 is a
    // seed like any other, told apart from no seed by the optional field.
    std::uint64_t seed = 0;
    if (!ParseWhole(v, seed)) return "--seed needs a whole number from 0 to 18446744073709551615, not '" + std::string(v) + "'";
    o.seed = seed;
    return std::nullopt;
}

std::optional<std::string> ApplyCount(CliOptions& o, std::string_view v) {
    int n = 0;
    if (!ParseWhole(v, n) || n < 1 || n > MaxCount) return "--count needs a whole number from 1 to 200, not '" + std::string(v) + "'";
    o.count = n;
    return std::nullopt;
}

std::optional<std::string> ApplyPhraseOrder(CliOptions& o, std::string_view v) {
    if (v != "rows" && v != "columns") return "--phrase-order must be rows or columns, not '" + std::string(v) + "'";
    o.phraseOrder = v == "rows" ? PhraseOrder::Rows : PhraseOrder::Columns;
    return std::nullopt;
}

// Ignores the case of ASCII letters without consulting the locale, so "SET.PDF" counts as a PDF.
bool EndsWithPdf(const std::string& path) {
    if (path.size() < 4) return false;
    std::string end = path.substr(path.size() - 4);
    for (char& ch : end) ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
    return end == ".pdf";
}

// What --count asks of the other options: pages only a PDF can hold, numbers that fit.
std::optional<std::string> CheckCount(const CliOptions& o) {
    // No --count is treated as one puzzle, so the PDF rule does not apply and a PNG is allowed.
    const int count = o.count.value_or(1);
    if (count > 1) {
        for (const std::string* file : {&o.sheets.questionFile, &o.sheets.answerFile}) {
            // An empty name means that sheet is not wanted, so it cannot break the rule.
            if (!file->empty() && !EndsWithPdf(*file)) {
                return "--count " + std::to_string(count) + " makes one page per puzzle, and only a PDF holds several: '" +
                       *file + "' must end in .pdf";
            }
        }
    }
    // Checks the last number of the set, widened to 64 bits first so that the sum cannot overflow.
    // Number 2147483647 passes with count 1, but with count 2 the last would be 2147483648 and is
    // refused.
    if (static_cast<std::int64_t>(o.sheets.number) + count - 1 > INT32_MAX) {
        return "--number " + std::to_string(o.sheets.number) + " with --count " + std::to_string(count) +
               " would number puzzles past 2147483647";
    }
    return std::nullopt;
}

std::optional<std::string> ApplyScale(CliOptions& o, std::string_view v) {
    int n = 0;
    if (!ParseWhole(v, n) || n < 1 || n > 20) return "--scale needs a whole number from 1 to 20, not '" + std::string(v) + "'";
    o.sheets.scale = n;
    return std::nullopt;
}

// The 32-bit type alone sets the range, so zero and negative numbers are accepted.
std::optional<std::string> ApplyNumber(CliOptions& o, std::string_view v) {
    std::int32_t n = 0;
    if (!ParseWhole(v, n)) return "--number needs a whole number (32-bit), not '" + std::string(v) + "'";
    o.sheets.number = n;
    return std::nullopt;
}

std::optional<std::string> ApplyPaper(CliOptions& o, std::string_view v) {
    const std::optional<Paper> paper = PaperNamed(v);
    if (!paper) return "--paper must be A4, B5, B4 or A3, not '" + std::string(v) + "'";
    o.sheets.paper = *paper;
    return std::nullopt;
}

// Stores the option's value as it is into a text field of the sheet request.
template <class Field>
Apply SheetText(Field SheetRequest::*field) {
    // Field is deduced as a string or an optional string. For an optional one, an empty value as
    // in "--sentence2=" still counts as given, which differs from leaving the option out.
    return [field](CliOptions& o, std::string_view v) -> std::optional<std::string> {
        o.sheets.*field = std::string(v);
        return std::nullopt;
    };
}

const std::vector<OptionEntry>& Options() {
    // Built on the first call and kept until the program ends, so pointers to its entries stay
    // valid. The order here is the order of the usage text, and names are written without the
    // leading dashes.
    static const std::vector<OptionEntry> kOptions = {
        {"cols", "N", "columns of the grid, 1..50 (default 15)", Side(&CliOptions::cols, "cols")},
        {"rows", "N", "rows of the grid, 1..50 (default 15)", Side(&CliOptions::rows, "rows")},
        {"kind", "KIND", "upper, lower, hiragana, katakana or kanji (default upper)", ApplyKind},
        {"directions", "LIST", "comma list of tate, naname, yoko (default all; empty: none)", ApplyDirections},
        {"grade", "N", "with --kind kanji: fillers only from the kanji taught up to school grade N, 1..6 "
                       "(2020 table); the JSON lists the words' later kanji under \"laterKanji\"", ApplyGrade},
        {"seed", "N", "the random seed; the same seed, words and options give the same puzzle (or set)", ApplySeed},
        {"count", "N", "a class set: N different puzzles, 1..200, one PDF page each, numbered from --number; "
                       "the JSON is then an array", ApplyCount},
        {"phrase", "TEXT", "the answer phrase: the cells no word covers spell it, read as --phrase-order says; "
                           "no fillers", [](CliOptions& o, std::string_view v) -> std::optional<std::string> {
             // The copy is needed: the view refers to a string in the parser that lasts only for
             // the current argument.
             o.phrase = std::string(v);
             return std::nullopt;
         }},
        {"phrase-order", "ORDER", "rows (each row left to right, top first; default) or columns (each column "
                                  "top to bottom, rightmost first)", ApplyPhraseOrder},
        {"fit", "", "choose the smallest grid for the words and --phrase (sides differ by at most 2); "
                    "--cols and --rows are then not used", [](CliOptions& o, std::string_view) -> std::optional<std::string> {
             // Only records the choice. Giving --cols or --rows as well is no error here.
             o.fit = true;
             return std::nullopt;
         }},
        {"question", "FILE", "write the question sheet to FILE (.png or .pdf)", SheetText(&SheetRequest::questionFile)},
        {"answer", "FILE", "write the answer sheet to FILE (.png or .pdf)", SheetText(&SheetRequest::answerFile)},
        {"scale", "N", "PNG size: 320 x 441 times N, 1..20 (default 2)", ApplyScale},
        {"number", "N", "the problem number on the sheets (default 1; with --count, of the first)", ApplyNumber},
        {"sentence1", "TEXT", "the first question sentence (default the window's)", SheetText(&SheetRequest::sentence1)},
        {"sentence2", "TEXT", "the second question sentence (default none)", SheetText(&SheetRequest::sentence2)},
        {"no-list", "", "leave the word list off the sheets", [](CliOptions& o, std::string_view) -> std::optional<std::string> {
             o.sheets.noList = true;
             return std::nullopt;
         }},
        {"font", "FACE", "the face of the grid characters (default ＭＳ ゴシック; e.g. ＭＳ 明朝, BIZ UDGothic, "
                         "BIZ UDMincho, Klee One, or any installed face)", SheetText(&SheetRequest::font)},
        {"paper", "SIZE", "the paper of PDF sheets, portrait: A4, B5, B4 or A3 (B: JIS; default A4)", ApplyPaper},
        {"help", "", "this text", [](CliOptions& o, std::string_view) -> std::optional<std::string> {
             o.help = true;
             return std::nullopt;
         }},
        {"version", "", "the program's name and version", [](CliOptions& o, std::string_view) -> std::optional<std::string> {
             o.version = true;
             return std::nullopt;
         }},
    };
    return kOptions;
}

}  // namespace

std::optional<std::string> ParseCliOptions(const std::vector<std::string>& args, CliOptions& parsed) {
    // All values go into this local, which replaces the caller's object only at the very end. What
    // the caller's object held before is not merged in.
    CliOptions options;
    std::vector<std::string> files;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Anything after "--" is a file name even with a leading dash. A lone "-" and an empty
        // argument count as file names too, being shorter than two characters.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            files.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // The one short option; any other argument with a single dash is refused below.
        if (arg == "-h") {
            options.help = true;
            continue;
        }
        if (arg.rfind("--", 0) != 0) return "unknown option '" + arg + "'";
        const std::size_t equals = arg.find('=');
        // For "--cols=20" the equals sign is at 6, so 6 - 2 = 4 characters from position 2 give
        // "cols".
        const std::string name = arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        const OptionEntry* entry = nullptr;
        for (const auto& o : Options()) {
            if (o.name == name) entry = &o;
        }
        if (entry == nullptr) return "unknown option '--" + name + "'";
        std::string value;
        if (entry->valueName.empty()) {
            if (equals != std::string::npos) return "--" + name + " takes no value";
        } else if (equals != std::string::npos) {
            // Splits at the first equals sign only, so "--phrase=a=b" gives "a=b". "--directions="
            // gives an empty value, which is not the same as a missing one.
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            // Takes the next argument whatever it looks like, so "--number -5" works and "--kind
            // --" reads "--" as the value. Advancing i keeps it from being read again as an option
            // or file.
            value = args[++i];
        } else {
            return "--" + name + " needs a value";
        }
        // Runs in the order given, so a repeated option keeps its last value. The first bad value
        // ends the parsing.
        if (auto error = entry->apply(options, value)) return error;
    }
    // With --help or --version, no word file is needed and the rules between options are skipped.
    // Faults met in the loop above are still reported, even if one of these two was given.
    if (!options.help && !options.version) {
        if (options.grade != 0 && options.kind != KyoikuKanji) return std::string("--grade is for --kind kanji only");
        if (auto error = CheckCount(options)) return error;
        if (files.empty()) return "no word file given";
        // Files are collected in the loop and counted here, so the message can name the first two.
        if (files.size() > 1) return "one word file only, got '" + files[0] + "' and '" + files[1] + "'";
        options.wordFile = files[0];
    }
    parsed = std::move(options);
    return std::nullopt;
}

std::string CliUsage() {
    std::string text = "usage: nazorio-cli [options] WORDFILE\n"
                       "Makes one word-search puzzle (or, with --count, a set) from the words of WORDFILE (one a line)\n"
                       "and prints it as JSON. No word can be read where its answer does not put it, unless the list\n"
                       "itself makes it so; such places are listed under \"extraReadings\".\n"
                       "Exit status: 0 completed, 1 stopped with a warning (the JSON shows the partial grid), 2 bad usage or file.\n";
    for (const auto& o : Options()) {
        std::string head("  --");
        head.append(o.name);
        if (!o.valueName.empty()) head.append(" ").append(o.valueName);
        // Pads to column 22 so the help texts line up. "  --cols N" has 10 characters and grows to
        // 22, while "  --phrase-order ORDER" already has 22 and becomes 24, pushing its text two
        // columns to the right.
        head.resize(std::max<std::size_t>(head.size() + 2, 22), ' ');  // two blanks at least before the text
        text.append(head).append(o.help).append("\n");
    }
    return text;
}

}  // namespace nazorio::cli
