// nazorio-cli-sheets: nazorio-cli with the sheet writer, which nazorio-cli becomes for a
// run that asks for --question or --answer.
#include <iostream>
#include <string>
#include <vector>

#include "cli/CliRun.h"
#include "cli/SheetWriter.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return nazorio::cli::RunCli(args, std::cout, std::cerr, nazorio::cli::WriteRequestedSheets);
}
