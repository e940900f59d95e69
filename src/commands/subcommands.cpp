#include "commands/subcommands.h"

#include "commands/export_command.h"
#include "commands/pdf_command.h"

namespace tallyup {

namespace {
// One row a command.
const Subcommand kSubcommands[] = {
    {"pdf", "the printer file PRINTER.TXT as PDF pages", runPdfCommand},
    {"export", "a year's books as a plain-text journal or CSV files", runExportCommand},
};
}  // namespace

std::span<const Subcommand> tallyupSubcommands() {
  return kSubcommands;
}

}  // namespace tallyup
