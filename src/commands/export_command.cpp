#include "commands/export_command.h"

#include <ostream>

#include "commands/command_options.h"

namespace tallyup {

namespace {
const char* const kName = "export";
const OptionSpec kOptions[] = {kDataOption, {"--year", true}, {"--format", true}, {"--out", true}};
const char* const kUsage =
    "Usage: tallyup export --year YY [--data DIR] [--format journal|csv] [--out FILE]\n"
    "A year's books in the formats today's accounting tools read.\n\n"
    "  --year YY        the year, as its last two digits\n"
    "  --data DIR       the folder of the data files (default: the current folder)\n"
    "  --format journal a plain-text journal, as hledger and ledger read (default)\n"
    "  --format csv     one CSV file a kind of record, with a header row\n"
    "  --out FILE       the journal to write (default: the standard output); with csv,\n"
    "                   the folder for the CSV files (default: the current folder)\n"
    "  --help           show this text and exit\n";
}  // namespace

int runExportCommand(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& err) {
  const auto parsed = parseCommandOptions(kOptions, arguments);
  if (const auto* message = std::get_if<std::string>(&parsed))
    return commandUsageError(err, kName, *message);
  const CommandOptions& options = std::get<CommandOptions>(parsed);
  if (options.help) {
    out << kUsage;
    return 0;
  }
  return commandFileError(err, kName, "not built yet");
}

}  // namespace tallyup
