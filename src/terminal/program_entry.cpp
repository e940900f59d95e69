#include "terminal/program_entry.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "terminal/terminal_main.h"

namespace tallyup {

namespace {

// An error nothing else caught still ends the command with a line and status 1.
int runSubcommand(const char* programName, const Subcommand& command,
                  const std::vector<std::string>& arguments) {
  try {
    const int status = command.run(arguments, std::cout, std::cerr);
    std::cout.flush();
    return std::cout ? status : 1;
  } catch (const std::exception& error) {
    std::cerr << programName << " " << command.name
              << ": stopped by an unexpected error: " << error.what() << "\n";
    return 1;
  }
}

}  // namespace

int runFromCommandLine(const ProgramDescription& program, int argc, char** argv,
                       const std::function<int(App&, const CommandLine&)>& run,
                       std::span<const Subcommand> subcommands) {
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const auto parsed =
      parseCommandLine(program, arguments, std::getenv(kDataEnvironmentVariable), subcommands);
  if (const auto* error = std::get_if<CommandLineError>(&parsed)) {
    std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", program.name, error->message.c_str(),
                 program.name);
    return 2;
  }
  const CommandLine& line = std::get<CommandLine>(parsed);
  if (line.action == CommandLine::Action::RunSubcommand)
    return runSubcommand(program.name, *line.subcommand, line.subcommandArguments);
  if (line.action == CommandLine::Action::ShowUsage) {
    std::fputs(usageText(program, subcommands).c_str(), stdout);
    return 0;
  }
  if (line.action == CommandLine::Action::ShowVersion) {
    std::fputs(versionText(program).c_str(), stdout);
    return 0;
  }
  // The screen is drawn on standard output and keys are read from standard
  // input; anything else would fill a file with escape codes or wait forever.
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "%s: needs a terminal on standard input and output\n", program.name);
    return 1;
  }
  return runOnTerminal(program.name, [&](App& app) { return run(app, line); });
}

}  // namespace tallyup
