// The options of nazorio-cli, parsed from a table so that an option is one entry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CliSheets.h"
#include "Worksheet.h"

namespace nazorio::cli {

constexpr int MaxCount = 200;

struct CliOptions {
    int cols = 15;  // 1..50
    int rows = 15;  // 1..50
    KindOfCharacter kind = UpperAlphabet;
    DirectionSet directions;  // all three unless --directions says otherwise
    std::optional<std::uint64_t> seed;
    std::optional<int> count;  // --count: a class set of 1..200 puzzles, JSON as an array
    std::string wordFile;
    bool help = false;
    SheetRequest sheets;  // --question, --answer and what the sheets show
};

struct CliParse {
    std::optional<CliOptions> options;
    std::string error;  // one line, when options is empty
};

// `args` without the program name. "--name value" and "--name=value" both work; "--"
// ends the options; exactly one word file is expected unless --help is given.
CliParse ParseCliOptions(const std::vector<std::string>& args);

// The usage text, one line per option.
std::string CliUsage();

}  // namespace nazorio::cli
