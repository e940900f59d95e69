/*
 * Turns a program's arguments into one action or an error text, and builds the usage and version
 * texts. A subcommand's name in first place ends the parsing at once; otherwise the whole list is
 * read before an action is chosen, so a bad argument is an error even beside --help. The
 * environment's data folder is looked at last, and only when no option gave one.
 */
#include "shell/command_line.h"

#include <algorithm>

namespace tallyup {

namespace {
const std::string kVersion = TALLYUP_VERSION;
const std::string kDataOption = "--data";
}  // namespace

std::variant<CommandLine, CommandLineError> parseCommandLine(
    const ProgramDescription& program, const std::vector<std::string>& arguments,
    const char* dataFromEnvironment, std::span<const Subcommand> subcommands) {
  CommandLine line;
  if (!arguments.empty()) {
    // Only the first argument can name a subcommand; after an option such as --data DIR the same
    // word is reported as an unknown command.
    for (const Subcommand& command : subcommands) {
      if (arguments.front() != command.name) continue;
      line.action = CommandLine::Action::RunSubcommand;
      // Points into the caller's span, so the subcommands must outlive the returned CommandLine.
      line.subcommand = &command;
      // Handed over unread, a --help among them included; dataLocation stays unset on this path,
      // whatever the environment says.
      line.subcommandArguments.assign(arguments.begin() + 1, arguments.end());
      return line;
    }
  }
  bool usage = false;
  bool version = false;
  for (std::size_t k = 0; k < arguments.size(); ++k) {
    const std::string& argument = arguments[k];
    if (argument == "--help" || argument == "-h") {
      usage = true;
    } else if (argument == "--version") {
      version = true;
    } else if (program.asksDataLocation &&
               (argument == kDataOption || argument.starts_with(kDataOption + "="))) {
      // Covers both spellings, so --data A --data=B is refused too.
      if (line.dataLocation) return CommandLineError{"--data is given more than once"};
      if (argument != kDataOption) {
        // Skips the 6 characters of the option and the "=": "--data=books" gives "books". A bare
        // "--data=" gives an empty location, which still counts as given and keeps the
        // environment's out.
        line.dataLocation = argument.substr(kDataOption.size() + 1);
      } else if (k + 1 < arguments.size()) {
        // The next argument is taken whatever it looks like, and the increment keeps the loop from
        // reading it again as an option.
        line.dataLocation = arguments[++k];
      } else {
        return CommandLineError{"--data needs the folder of the data files"};
      }
    } else if (argument.starts_with("-")) {
      // Also reached by "--database", which has no "=" after "--data", and by --data itself when
      // the program does not ask for a location.
      return CommandLineError{"unknown option '" + argument + "'"};
    } else if (!subcommands.empty()) {
      return CommandLineError{"unknown command '" + argument + "'"};
    } else {
      return CommandLineError{"unexpected argument '" + argument + "'"};
    }
  }
  // Help wins over version in whichever order they came.
  if (usage)
    line.action = CommandLine::Action::ShowUsage;
  else if (version)
    line.action = CommandLine::Action::ShowVersion;
  // An empty variable counts as unset.
  if (!line.dataLocation && program.asksDataLocation && dataFromEnvironment != nullptr &&
      *dataFromEnvironment != '\0')
    line.dataLocation = dataFromEnvironment;
  return line;
}

std::string usageText(const ProgramDescription& program, std::span<const Subcommand> subcommands) {
  const std::string name = program.name;
  std::string text = "Usage: " + name + (program.asksDataLocation ? " [--data DIR]" : "") + "\n";
  if (!subcommands.empty()) text += "       " + name + " COMMAND [OPTION]...\n";
  text += std::string(program.purpose) + "\n\n";
  if (program.asksDataLocation)
    text +=
        "  --data DIR   the folder of the data files, in place of the question at the\n"
        "               start (" +
        std::string(kDataEnvironmentVariable) + "=DIR does the same)\n";
  text +=
      "  --help       show this text and exit\n"
      "  --version    show the version and exit\n";
  if (!subcommands.empty()) {
    text += "\nCommands, which work on the data files without the screens:\n";
    for (const Subcommand& command : subcommands) {
      std::string line = std::string("  ") + command.name;
      // Pads to 15 columns but leaves at least one blank before the summary: a 4-letter name gets
      // 9 blanks, a 13-letter one gets 1.
      line.resize(std::max<std::size_t>(line.size() + 1, 15), ' ');
      text += line + command.summary + "\n";
    }
    text += "'" + name + " COMMAND --help' explains a command.\n";
  }
  return text;
}

std::string versionText(const ProgramDescription& program) {
  return std::string(program.name) + " " + kVersion +
         "\n"
         "Copyright (c) 2026 The TALLYUP developers\n"
         "MIT License: free to use, copy, change and pass on, with no warranty;\n"
         "the LICENSE file beside the README says it in full.\n";
}

}  // namespace tallyup
