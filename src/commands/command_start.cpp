/*
 * Runs the opening steps that commands share, each ending in a status the command can return.
 * readCommandLine must come first, as checkDataFolder needs the options it parsed.
 */
#include "commands/command_start.h"

#include <ostream>

#include "commands/data_folder.h"

namespace tallyup {

std::variant<CommandOptions, int> readCommandLine(const CommandSpec& spec,
                                                  const std::vector<std::string>& arguments,
                                                  std::ostream& out, std::ostream& err) {
  auto parsed = parseCommandOptions(spec.options, arguments, spec.operands);
  if (const auto* message = std::get_if<std::string>(&parsed))
    return commandUsageError(err, spec.name, *message);
  // Help is answered only when the whole line parsed; a usage error comes before it. The usage
  // text goes to out, not err.
  if (std::get<CommandOptions>(parsed).help) {
    out << spec.usage;
    return 0;
  }
  return std::get<CommandOptions>(std::move(parsed));
}

int checkDataFolder(const CommandSpec& spec, const CommandOptions& given, std::ostream& err) {
  const std::string problem = dataFolderProblem(given.dataFolder());
  // An empty problem means the folder was found.
  return problem.empty() ? 0 : commandFileError(err, spec.name, problem);
}

}  // namespace tallyup
