/*
 * Holds the fixed table that ties each command's word to its description and to the function that
 * runs it, and hands it out as a read-only span.
 */
#include "commands/subcommands.h"

#include "commands/backup_command.h"
#include "commands/chart_command.h"
#include "commands/demo_command.h"
#include "commands/export_command.h"
#include "commands/import_command.h"
#include "commands/pdf_command.h"
#include "commands/reconcile_command.h"

namespace tallyup {

namespace {
// One row a command.
const Subcommand kSubcommands[] = {
    {"pdf", "the printer file PRINTER.TXT as PDF pages", runPdfCommand},
    {"export", "a year's books as a plain-text journal or CSV files", runExportCommand},
    {"reconcile", "a bank account balanced with the bank's statement file", runReconcileCommand},
    {"import", "a statement's transactions the bank account's book lacks, added", runImportCommand},
    {"chart", "pictures of a year's books: balances, spending, taxes and more", runChartCommand},
    {"backup", "every data file in a dated archive, read back and checked", runBackupCommand},
    {"demo", "a sample year to try the programs on, in a new data folder", runDemoCommand},
};
}  // namespace

// The span points into the table, which has static storage, so it stays valid for the whole run;
// its length follows the number of rows.
std::span<const Subcommand> tallyupSubcommands() {
  return kSubcommands;
}

}  // namespace tallyup
