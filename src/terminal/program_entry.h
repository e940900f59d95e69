#pragma once
// What every program's main() does: the command line first, then the program
// on the user's terminal.
#include <functional>

#include "kit/app.h"
#include "shell/command_line.h"

namespace tallyup {

// --help and --version print and return 0 without touching the terminal. A
// bad command line is told on the standard error stream, returning 2; so is a
// standard input or output that is not a terminal, returning 1. Otherwise
// returns the status of run. A subcommand runs on the standard streams and
// never starts the terminal.
int runFromCommandLine(const ProgramDescription& program, int argc, char** argv,
                       const std::function<int(App&, const CommandLine&)>& run,
                       std::span<const Subcommand> subcommands = {});

}  // namespace tallyup
