#pragma once
// The programs' command lines: the arguments turned into what to do, with no
// side effects, and the texts --help and --version print.
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "shell/subcommand.h"

namespace tallyup {

// A program as its command line knows it.
struct ProgramDescription {
  const char* name;       // as the user types it
  const char* purpose;    // one line of the usage text
  bool asksDataLocation;  // takes --data and TALLYUP_DATA
};

inline constexpr ProgramDescription kTallyupProgram{
    "tallyup", "Bank accounts, tax records and home business accounts.", true};
inline constexpr ProgramDescription kTallyup2Program{
    "tallyup2", "Income tax consolidator and estimator, started from tallyup's main menu.", false};
inline constexpr ProgramDescription kTallyup3Program{
    "tallyup3", "Bond and stock portfolios, started from tallyup's main menu.", false};

inline constexpr const char* kDataEnvironmentVariable = "TALLYUP_DATA";

struct CommandLine {
  enum class Action { Run, ShowUsage, ShowVersion, RunSubcommand };
  Action action = Action::Run;
  // The answer to the data location question, when given.
  std::optional<std::string> dataLocation;
  // With RunSubcommand: the command named first, and the arguments after it.
  const Subcommand* subcommand = nullptr;
  std::vector<std::string> subcommandArguments;
};

struct CommandLineError {
  std::string message;  // without the program name
};

// arguments: argv without the program name. dataFromEnvironment: the value of
// TALLYUP_DATA, or null when unset; --data wins over it and an empty value
// counts as unset. A first argument naming one of subcommands runs it with
// the rest, whatever they are: the command parses its own.
std::variant<CommandLine, CommandLineError> parseCommandLine(
    const ProgramDescription& program, const std::vector<std::string>& arguments,
    const char* dataFromEnvironment, std::span<const Subcommand> subcommands = {});

// Lists the subcommands, when the program has any.
std::string usageText(const ProgramDescription& program,
                      std::span<const Subcommand> subcommands = {});
std::string versionText(const ProgramDescription& program);

}  // namespace tallyup
