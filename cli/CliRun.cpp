/*
 * Carries one command run from arguments to exit status: options, word file, settings, puzzles,
 * JSON, then sheets if asked for. A stage that can refuse its input hands back an optional error,
 * and the first one ends the run through Fail. The JSON goes out before the sheet writer is
 * called, so a run whose sheets fail has already printed its puzzles. The writer comes in as a
 * callback, which keeps this code free of Qt.
 */
#include "cli/CliRun.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include "BuildInfo.h"
#include "cli/WordFile.h"
#include "generation/RandomSource.h"
#include "platform/Cp932.h"
#include "platform/WordListText.h"
#include "puzzle/PuzzleJson.h"
#include "puzzle/PuzzleRequest.h"
#include "puzzle/PuzzleSet.h"

namespace nazorio::cli {
namespace {

PuzzleRequest RequestOf(const CliOptions& options, std::string words) {
    PuzzleRequest request;
    request.cols = options.cols;
    request.rows = options.rows;
    request.kind = options.kind;
    request.directions = options.directions;
    request.kanjiGrade = options.grade;
    request.listHidden = options.sheets.noList;
    request.sentence1 = options.sheets.sentence1;
    // An absent second sentence becomes an empty one here, so MakeSettings cannot tell the two
    // apart.
    request.sentence2 = options.sheets.sentence2.value_or("");
    request.words = std::move(words);
    request.phrase = options.phrase;
    request.phraseOrder = options.phraseOrder;
    request.fit = options.fit;
    return request;
}

// The command's English for what the request could not take.
std::string RequestErrorText(const RequestError& error, const std::string& wordFile, text::WordFileEncoding encoding) {
    const auto lacking = [&](const std::string& where) {
        return where + " holds " + text::CharToUtf8(error.character) + ", which code page 932 does not have";
    };
    // There is no default label, so a compiler that warns about unhandled enumerators can point at
    // a newly added fault; a value that matches no case falls through to the empty text at the
    // end.
    switch (error.fault) {
    case RequestFault::GridSize: return "--cols and --rows need whole numbers from 1 to 50";
    case RequestFault::Kind: return "--kind must be upper, lower, hiragana, katakana or kanji";
    case RequestFault::Grade: return "--grade needs --kind kanji and a whole number from 1 to 6";
    case RequestFault::Sentence1: return lacking("--sentence1");
    case RequestFault::Sentence2: return lacking("--sentence2");
    case RequestFault::FitWithoutPhrase: return "--fit needs --phrase";
    case RequestFault::Phrase:
        if (error.character == 0xFFFD) return "--phrase is not valid UTF-8 text";
        return "--phrase holds " + text::CharToUtf8(error.character) + " (" + text::CodePointName(error.character) +
               "), which a grid of this --kind cannot hold";
    case RequestFault::PhraseTooLong: return "--phrase has more characters than the grid has cells";
    case RequestFault::WordLine: {
        const std::string where = "'" + wordFile + "' line " + std::to_string(error.line + 1);
        if (error.character == 0xFFFD) {
            // The encoding matters just for the wording: either UTF-16 order gives the UTF-16
            // text, and the other encodings share the UTF-8 one.
            const bool utf16 = encoding == text::WordFileEncoding::Utf16Le || encoding == text::WordFileEncoding::Utf16Be;
            return where + (utf16 ? " is not valid UTF-16 text" : " is not valid UTF-8 text");
        }
        return where + ": the character " + text::CharToUtf8(error.character) + " (" +
               text::CodePointName(error.character) + ") has no code page 932 form; replace it or remove it";
    }
    }
    return {};
}

// Returns the status so that a caller can report and leave in one statement.
int Fail(std::ostream& err, const std::string& message) {
    err << "nazorio-cli: " << message << "\n";
    return BadUsage;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const SheetWriter& writeSheets) {
    CliOptions options;
    if (auto error = ParseCliOptions(args, options)) return Fail(err, *error + " (see nazorio-cli --help)");
    if (options.help) {
        out << CliUsage();
        return Completed;
    }
    if (options.version) {
        out << "nazorio-cli " << kProgramVersion << "\n";
        return Completed;
    }
    // An empty writer is the caller's mistake, not the user's, hence an exception; it is thrown
    // before the file is read or anything is printed.
    if (options.sheets.Wanted() && !writeSheets) throw std::invalid_argument("RunCli: sheets asked for, and no writer");
    std::string words;
    text::WordFileEncoding encoding{};
    if (auto error = ReadWordFile(options.wordFile, words, &encoding)) return Fail(err, *error);
    WorksheetSettings settings;
    // `words` is moved into the request and must not be read after this.
    if (auto error = MakeSettings(RequestOf(options, std::move(words)), settings)) {
        return Fail(err, RequestErrorText(*error, options.wordFile, encoding));
    }

    // One random source for the whole set, so a seed gives the same set, and the first
    // puzzle of a set is the puzzle a run without --count gives.
    SeededRandom random(options.seed.value_or(SeededRandom::SeedFromClock()));
    const int count = options.count.value_or(1);
    std::vector<Puzzle> puzzles = MakePuzzleSet(settings, options.fit, random, count);
    // The presence of --count picks the form, not its value: --count 1 prints a set of one, no
    // --count a single puzzle. front() and back() need a set that is not empty.
    out << (options.count ? PuzzleSetJson(puzzles, settings.KindOfCharacter, settings.KanjiGrade)
                           : PuzzleJson(puzzles.front(), settings.KindOfCharacter, settings.KanjiGrade));
    // Read now, because the loop below moves the puzzles into the worksheets.
    const bool completed = puzzles.back().Completed();

    if (options.sheets.Wanted()) {
        std::vector<Worksheet> sheets(puzzles.size());
        for (std::size_t k = 0; k < sheets.size(); ++k) {
            // Sheets are numbered upwards from the requested number: 5 with three puzzles gives 5,
            // 6 and 7.
            sheets[k].PrintNo = options.sheets.number + static_cast<std::int32_t>(k);
            if (options.sheets.font) sheets[k].GridFontName = *options.sheets.font;
            sheets[k].Puzzle = std::move(puzzles[k]);
        }
        if (auto error = writeSheets(options.sheets, sheets, settings)) return Fail(err, *error);
    }
    return completed ? Completed : StoppedWithWarning;
}

}  // namespace nazorio::cli
