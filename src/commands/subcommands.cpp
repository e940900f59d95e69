#include "commands/subcommands.h"

#include "commands/chart_command.h"
#include "commands/export_command.h"
#include "commands/pdf_command.h"
#include "commands/reconcile_command.h"

namespace tallyup {

namespace {
// One row a command.
const Subcommand kSubcommands[] = {
    {"pdf", "the printer file PRINTER.TXT as PDF pages", runPdfCommand},
    {"export", "a year's books as a plain-text journal or CSV files", runExportCommand},
    {"reconcile", "a bank account balanced with the bank's statement file", runReconcileCommand},
    {"chart", "a picture of a year's balances, spending, taxes, business or portfolio",
     runChartCommand},
};
}  // namespace

std::span<const Subcommand> tallyupSubcommands() {
  return kSubcommands;
}

}  // namespace tallyup
