#include "terminal/program_entry.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "terminal/terminal_main.h"

namespace tallyup {

int runFromCommandLine(const ProgramDescription& program, int argc, char** argv,
                       const std::function<int(App&, const CommandLine&)>& run) {
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const auto parsed = parseCommandLine(program, arguments, std::getenv(kDataEnvironmentVariable));
  if (const auto* error = std::get_if<CommandLineError>(&parsed)) {
    std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", program.name, error->message.c_str(),
                 program.name);
    return 2;
  }
  const CommandLine& line = std::get<CommandLine>(parsed);
  if (line.action == CommandLine::Action::ShowUsage) {
    std::fputs(usageText(program).c_str(), stdout);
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
