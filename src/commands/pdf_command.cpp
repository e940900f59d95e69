#include "commands/pdf_command.h"

#include <ostream>

#include "commands/command_options.h"

namespace tallyup {

namespace {
const char* const kName = "pdf";
const OptionSpec kOptions[] = {kDataOption, {"--out", true}, {"--clear", false}};
const char* const kUsage =
    "Usage: tallyup pdf [--data DIR] [--out FILE.pdf] [--clear]\n"
    "The printer file PRINTER.TXT of the data folder as PDF pages, to view, mail or\n"
    "print on a real printer.\n\n"
    "  --data DIR   the folder of the data files (default: the current folder)\n"
    "  --out FILE   the PDF to write (default: PRINTER.PDF in the data folder)\n"
    "  --clear      empty PRINTER.TXT once the PDF is written\n"
    "  --help       show this text and exit\n";
}  // namespace

int runPdfCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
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
