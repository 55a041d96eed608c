// nazorio-cli: one puzzle from a word-list file, as JSON on standard output.
#include <iostream>
#include <string>
#include <vector>

#include "CliRun.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return nazorio::cli::RunCli(args, std::cout, std::cerr);
}
