#pragma once
// How every command of tallyup's command line begins: the arguments parsed,
// --help answered with the usage text, the command's own check of its
// options, and the data folder found.
#include <iosfwd>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "commands/command_options.h"

namespace tallyup {

struct CommandSpec {
  const char* name;  // as typed after "tallyup"
  std::span<const OptionSpec> options;
  const char* usage;  // the --help text
  // How many arguments that are no options it takes (a folder, ...).
  std::size_t operands = 0;
};

// The parsed options, or the exit status once the command has ended: 0 after
// --help, kCommandBadUsage after the one-line message.
std::variant<CommandOptions, int> readCommandLine(const CommandSpec& spec,
                                                  const std::vector<std::string>& arguments,
                                                  std::ostream& out, std::ostream& err);

// kCommandBadFile after the message when the --data folder is not there;
// 0 when it is.
int checkDataFolder(const CommandSpec& spec, const CommandOptions& given, std::ostream& err);

// The command's options as check(given) makes them (a variant of the
// options and the usage message), or the exit status when the command ends
// before its work. A wrong command line is told before a missing folder.
template <typename Check>
auto startCommand(const CommandSpec& spec, const std::vector<std::string>& arguments,
                  std::ostream& out, std::ostream& err, Check check)
    -> std::variant<
        std::variant_alternative_t<0, std::invoke_result_t<Check, const CommandOptions&>>, int> {
  auto line = readCommandLine(spec, arguments, out, err);
  if (const int* status = std::get_if<int>(&line)) return *status;
  const CommandOptions& given = std::get<CommandOptions>(line);
  auto checked = check(given);
  if (const std::string* message = std::get_if<1>(&checked))
    return commandUsageError(err, spec.name, *message);
  if (const int status = checkDataFolder(spec, given, err); status != 0) return status;
  return std::get<0>(std::move(checked));
}

}  // namespace tallyup
