// nazorio-cli: puzzles from a word-list file, as JSON on standard output. Writing sheets
// needs Qt, so a run that asks for sheets becomes nazorio-cli-sheets, the same command
// with the sheet writer; a run that only prints JSON loads no Qt library.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CliOptions.h"
#include "cli/CliRun.h"

namespace {

// Beside this program in the build tree; installed, where the install rules put it
// (NAZORIO_SHEETS_FROM_BIN, relative to the program's folder).
std::filesystem::path SheetProgram() {
    std::error_code error;
    const std::filesystem::path here = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    const std::filesystem::path beside = here / "nazorio-cli-sheets";
    if (access(beside.c_str(), X_OK) == 0) return beside;
    return (here / NAZORIO_SHEETS_FROM_BIN / "nazorio-cli-sheets").lexically_normal();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace nazorio::cli;
    const std::vector<std::string> args(argv + 1, argv + argc);
    CliOptions options;
    if (!ParseCliOptions(args, options) && options.sheets.Wanted() && !options.help && !options.version) {
        const std::filesystem::path program = SheetProgram();
        execv(program.c_str(), argv);
        std::cerr << "nazorio-cli: cannot start the sheet writer '" << program.string() << "': " << std::strerror(errno)
                  << "\n";
        return BadUsage;
    }
    return RunCli(args, std::cout, std::cerr);
}
