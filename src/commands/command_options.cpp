/*
 * Parses a command's arguments into a map of options and a list of operands, or into a message for
 * the first one that does not fit. Parsing writes to no stream; the caller hands the message to
 * commandUsageError, which prints it and returns the exit status. value and dataFolder read the
 * map once parsing is done.
 */
#include "commands/command_options.h"

#include <cctype>
#include <ostream>

namespace tallyup {

std::optional<std::string> CommandOptions::value(const std::string& name) const {
  const auto found = given.find(name);
  if (found == given.end()) return std::nullopt;
  return found->second;
}

std::filesystem::path CommandOptions::dataFolder() const {
  const std::string folder = value(kDataOption.name).value_or("");
  // An empty value, as in "--data=", means the current folder too.
  return folder.empty() ? std::filesystem::path(".") : std::filesystem::path(folder);
}

std::variant<CommandOptions, std::string> parseCommandOptions(
    std::span<const OptionSpec> options, const std::vector<std::string>& arguments,
    std::size_t operands) {
  CommandOptions parsed;
  for (std::size_t k = 0; k < arguments.size(); ++k) {
    const std::string& argument = arguments[k];
    // Parsing goes on after the help flag, so a wrong option further along still gives its
    // message.
    if (argument == "--help" || argument == "-h") {
      parsed.help = true;
      continue;
    }
    const std::size_t equals = argument.find('=');
    // Without an equals sign substr takes the whole argument. Only the first one divides:
    // "--out=a=b" is the option "--out" with the value "a=b".
    const std::string name = argument.starts_with("--") ? argument.substr(0, equals) : argument;
    const OptionSpec* spec = nullptr;
    for (const OptionSpec& option : options)
      if (name == option.name) spec = &option;
    // Once the operands are full, a further plain argument falls through to the "unexpected
    // argument" message. A lone "-" counts as an option.
    if (spec == nullptr && !argument.starts_with("-") && parsed.operands.size() < operands) {
      parsed.operands.push_back(argument);
      continue;
    }
    if (spec == nullptr)
      return argument.starts_with("-") ? "unknown option '" + name + "'"
                                       : "unexpected argument '" + argument + "'";
    if (parsed.has(name)) return name + " is given more than once";
    if (!spec->takesValue) {
      if (equals != std::string::npos) return name + " takes no value";
      parsed.given[name] = "";
    } else if (equals != std::string::npos) {
      parsed.given[name] = argument.substr(equals + 1);
    } else if (k + 1 < arguments.size()) {
      // The next argument is the value whatever it looks like, even with dashes, and the step
      // forward keeps it from being parsed again.
      parsed.given[name] = arguments[++k];
    } else {
      return name + " needs a value";
    }
  }
  return parsed;
}

bool isDigits(const std::string& text, std::size_t count) {
  if (text.size() != count) return false;
  // isdigit is undefined for negative values, which a plain char can hold, hence the cast.
  for (const char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

int commandUsageError(std::ostream& err, const char* command, const std::string& message) {
  err << "tallyup " << command << ": " << message << " (try 'tallyup " << command << " --help')\n";
  return kCommandBadUsage;
}

int commandFileError(std::ostream& err, const char* command, const std::string& message) {
  err << "tallyup " << command << ": " << message << "\n";
  return kCommandBadFile;
}

}  // namespace tallyup
