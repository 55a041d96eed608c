// The headless command's options from a fuzzed argument list (arguments separated by
// NUL bytes): every list gives options within their ranges or one line of error.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/CliOptions.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace nazorio::cli;
    const std::string all(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args;
    for (std::size_t start = 0; start <= all.size() && args.size() < 64;) {
        const std::size_t end = std::min(all.find('\0', start), all.size());
        args.push_back(all.substr(start, end - start));
        start = end + 1;
    }

    CliOptions o;
    const std::optional<std::string> error = ParseCliOptions(args, o);
    if (error) {
        FUZZ_CHECK(!error->empty(), "an error says something");
        // Arguments are echoed in the message; the message itself adds no line break.
        std::size_t breaks = 0, argBreaks = 0;
        for (char c : *error) breaks += c == '\n';
        for (const auto& a : args)
            for (char c : a) argBreaks += c == '\n';
        FUZZ_CHECK(breaks <= argBreaks, "an error is one line");
        return 0;
    }
    FUZZ_CHECK(o.cols >= 1 && o.cols <= 50 && o.rows >= 1 && o.rows <= 50, "grid size within 1..50");
    FUZZ_CHECK(o.kind >= 0 && o.kind <= 4, "a known kind");
    FUZZ_CHECK(o.grade >= 0 && o.grade <= 6 && (o.grade == 0 || o.kind == 4 || o.help || o.version),
               "a grade within 1..6, with the kanji kind only");
    FUZZ_CHECK(o.sheets.scale >= 1 && o.sheets.scale <= 20, "scale within 1..20");
    FUZZ_CHECK(std::any_of(nazorio::PaperNames.begin(), nazorio::PaperNames.end(),
                           [&](const nazorio::PaperName& p) { return p.paper == o.sheets.paper; }),
               "a known paper");
    FUZZ_CHECK(o.help || o.version || std::find(args.begin(), args.end(), o.wordFile) != args.end(),
               "the word file is one of the arguments");
    return 0;
}
