#pragma once
// What every command of tallyup's command line shares: its options parsed
// with no side effects, the data folder, and the one-line endings on the
// standard error stream.
#include <filesystem>
#include <iosfwd>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace tallyup {

inline constexpr int kCommandBadFile = 1;
inline constexpr int kCommandBadUsage = 2;

struct OptionSpec {
  const char* name;  // with its dashes: "--out"
  bool takesValue;   // "--out FILE" or "--out=FILE"; otherwise a flag
};

// --data DIR, which every command takes.
inline constexpr OptionSpec kDataOption{"--data", true};

struct CommandOptions {
  bool help = false;                         // --help or -h
  std::map<std::string, std::string> given;  // option name to its value ("" for a flag)
  std::vector<std::string> operands;         // the arguments that are no options, in order

  bool has(const std::string& name) const { return given.contains(name); }
  std::optional<std::string> value(const std::string& name) const;
  // --data, or the current folder.
  std::filesystem::path dataFolder() const;
};

// An unknown option, an argument past the operands the command takes, an
// option given twice or a value missing is the message, without the
// command's name.
std::variant<CommandOptions, std::string> parseCommandOptions(
    std::span<const OptionSpec> options, const std::vector<std::string>& arguments,
    std::size_t operands = 0);

// Whether the text is exactly count digits ("93" for --year YY).
bool isDigits(const std::string& text, std::size_t count);

// "tallyup COMMAND: message (try 'tallyup COMMAND --help')"; returns kCommandBadUsage.
int commandUsageError(std::ostream& err, const char* command, const std::string& message);
// "tallyup COMMAND: message"; returns kCommandBadFile.
int commandFileError(std::ostream& err, const char* command, const std::string& message);

}  // namespace tallyup
