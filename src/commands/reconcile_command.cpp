/*
 * Runs one reconciliation from the command line: the arguments are checked, the statement file is
 * read, the starting balance is settled, the bank file is matched against the statement and the
 * report is printed. Each stage hands on either its value or an exit status, and the first status
 * ends the run. The bank file is opened only once the statement has been read and a starting
 * balance is known, so a mistake in either leaves it unopened. A dry run and a real run share the
 * same matching and differ in the access asked for and in the marking.
 */
#include "commands/reconcile_command.h"

#include <ostream>

#include "bank/reconciliation_match.h"
#include "commands/bank_statement.h"
#include "commands/command_start.h"
#include "commands/data_folder.h"
#include "commands/reconcile_report.h"
#include "commands/statement_file.h"
#include "commands/statement_match.h"

namespace tallyup {

namespace {
const char* const kName = "reconcile";
const OptionSpec kOptions[] = {kDataOption,         kAccountOption,      kYearOption,
                               kStatementOption,    {"--balance", true}, kColumnsOption,
                               {"--dry-run", false}};
const std::string kUsage =
    std::string(
        "Usage: tallyup reconcile --account N --year YY --statement FILE [--data DIR]\n"
        "                         [--balance AMOUNT] [--columns NAMES] [--dry-run]\n"
        "Balances a bank account's file with the statement file the bank gives, as\n"
        "\"Balance Bank Statement\" does with the checks and deposits typed: the\n"
        "statement's debits with a check number are the cleared checks, its credits\n"
        "the cleared deposits. Only a check or deposit whose amount is the book's is\n"
        "marked cleared, and all of them together or none. The report gives the\n"
        "balance the statement should show, the checks and deposits not found, those\n"
        "cleared before, those whose amount differs (with both amounts), the\n"
        "statement's other debits to enter by hand, the records marked, and last the\n"
        "difference from the statement's closing balance.\n\n") +
    kStatementOptionsHelp +
    "  --data DIR      the folder of the data files (default: the current folder)\n"
    "  --balance AMT   the starting balance (the balance before the statement's first\n"
    "                  transaction); default: the statement's closing balance less\n"
    "                  its transactions; needed for CSV\n"
    "  --dry-run       print the report and the records it would mark; mark nothing\n"
    "  --help          show this text and exit\n";

struct Options {
  StatementOptions files;
  std::optional<std::int64_t> balance;
  bool dryRun = false;
};

// The options checked, or the usage message.
std::variant<Options, std::string> checkedOptions(const CommandOptions& given) {
  auto files = checkedStatementOptions(given);
  if (const auto* message = std::get_if<std::string>(&files)) return *message;
  Options options{std::get<StatementOptions>(std::move(files)), {}, given.has("--dry-run")};
  // Without --balance the optional stays empty, which tells the run to work the starting balance
  // out from the statement. A text that parseAmount rejects gives the message instead, so a
  // mistyped amount never falls back to the statement's balance unnoticed.
  if (const auto balance = given.value("--balance")) {
    options.balance = parseAmount(*balance);
    if (!options.balance) return "--balance is an amount such as 1234.56, not '" + *balance + "'";
  }
  return options;
}

// The pointer is taken from kUsage while this constant is initialised, so kUsage has to stay
// defined above it: objects of one source file are initialised in the order they are defined.
const CommandSpec kCommand{kName, kOptions, kUsage.c_str()};

}  // namespace

int runReconcileCommand(const std::vector<std::string>& arguments, std::ostream& out,
                        std::ostream& err) {
  const auto started = startCommand(kCommand, arguments, out, err, checkedOptions);
  if (const int* status = std::get_if<int>(&started)) return *status;
  const Options& options = std::get<Options>(started);

  const StatementOptions& files = options.files;
  const auto read = readBankStatement(kName, files, "balance", err);
  if (const int* status = std::get_if<int>(&read)) return *status;
  const Statement& statement = std::get<Statement>(read);
  // A typed balance wins even when the statement could supply one. With neither, there is nothing
  // to balance from and the run ends as a usage error.
  const std::optional<std::int64_t> start =
      options.balance ? options.balance : openingBalanceOf(statement);
  if (!start)
    return commandUsageError(err, kName,
                             "the statement gives no closing balance: give the starting "
                             "balance with --balance AMOUNT");

  BankFile file =
      BankFile::open(files.bankPath, options.dryRun ? FileAccess::ReadLocked : FileAccess::Update);
  // The added sentence appears only when the file did open and the problem lies in it.
  if (const std::string problem = recordFileProblem(file.file()); !problem.empty())
    return commandFileError(err, kName, problem + (file.isOpen() ? " No record was cleared." : ""));

  // Declared outside both branches because the report needs the whole match, while
  // markClearedRecords takes back only the record numbers to mark.
  StatementMatch match;
  if (options.dryRun)
    match = matchStatement(file.readAll(), *start, statement);
  else if (!markClearedRecords(file, [&](const std::vector<BankRecord>& records) {
             // The match is made on the records the marking itself hands over, so the numbers
             // returned belong to those same records.
             match = matchStatement(records, *start, statement);
             return match.result.cleared;
           }))
    return commandFileError(
        err, kName, fileProblemText(files.bankPath, file.problem()) + " No record was cleared.");
  // Reached only after the marking succeeded or in a dry run, so the report never lists records as
  // marked when the write failed.
  printReconcileReport(out, {files.bankPath, *start, options.balance.has_value(), options.dryRun},
                       statement, match);
  return 0;
}

}  // namespace tallyup
