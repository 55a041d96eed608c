// The options of nazorio-cli, parsed from a table so that an option is one entry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "generation/Worksheet.h"
#include "output/Paper.h"

namespace nazorio::cli {

constexpr int MaxCount = 200;

// What the sheets show and where they go: --question, --answer and the options read
// only when a sheet is drawn.
struct SheetRequest {
    std::string questionFile;  // .png or .pdf; empty: not written
    std::string answerFile;
    int scale = 2;              // PNG size is 320 x 441 times this, 1..20
    std::int32_t number = 1;    // the problem number on the sheet and in the PDF title
    std::optional<std::string> sentence1;  // UTF-8; the window's default when absent
    std::optional<std::string> sentence2;
    bool noList = false;
    std::optional<std::string> font;  // the grid's face, used as given
    Paper paper = Paper::A4;          // a PDF sheet's paper

    bool Wanted() const { return !questionFile.empty() || !answerFile.empty(); }
};

struct CliOptions {
    int cols = 15;  // 1..50
    int rows = 15;  // 1..50
    KindOfCharacter kind = UpperAlphabet;
    DirectionSet directions;  // all three unless --directions says otherwise
    int grade = 0;            // --grade: 1..6 with --kind kanji; 0 none
    std::optional<std::uint64_t> seed;
    std::optional<int> count;  // --count: a class set of 1..200 puzzles, JSON as an array
    std::string phrase;        // --phrase, UTF-8; empty: none
    PhraseOrder phraseOrder = PhraseOrder::Rows;
    bool fit = false;          // --fit: the grid chosen for the phrase
    std::string wordFile;
    bool help = false;
    bool version = false;
    SheetRequest sheets;
};

// `args` without the program name. "--name value" and "--name=value" both work; "--"
// ends the options; exactly one word file is expected unless --help or --version is
// given. Returns one line naming the fault, or nothing when `options` holds them.
std::optional<std::string> ParseCliOptions(const std::vector<std::string>& args, CliOptions& options);

// The usage text, one line per option.
std::string CliUsage();

}  // namespace nazorio::cli
