/*
 * Adds the statement's transactions that an account's book lacks to its file, and reports on them.
 * runImportCommand reads the statement, opens and locks the book, reads its records, and has
 * importStatement decide what to add; the new records then go in under one transaction. A dry run
 * follows the same path to the report, but opens the file for reading and leaves out the hold, the
 * appends and the commit. A failure on the way returns before the report is printed.
 */
#include "commands/import_command.h"

#include <ostream>

#include "bank/reconciliation_match.h"
#include "commands/command_start.h"
#include "commands/data_folder.h"
#include "commands/statement_file.h"
#include "commands/statement_import.h"
#include "runtime/data_file.h"

namespace tallyup {

namespace {
const char* const kName = "import";
const OptionSpec kOptions[] = {kDataOption,      kAccountOption, kYearOption,
                               kStatementOption, kColumnsOption, {"--dry-run", false}};
const std::string kUsage =
    std::string(
        "Usage: tallyup import --account N --year YY --statement FILE [--data DIR]\n"
        "                      [--columns NAMES] [--dry-run]\n"
        "Adds the transactions of the statement file the bank gives that the\n"
        "account's book lacks, as withdrawals and deposits entered by hand would be:\n"
        "the date, the amount, the check number, the payee from the statement's name\n"
        "or memo, no purpose, cleared, and the running balance carried on; all of\n"
        "them together or none. A transaction the book holds already (one with its\n"
        "check number, or of its date and amount) is not added again, so a statement\n"
        "imported twice adds nothing the second time. The report lists what was\n"
        "added and what was left out, and why.\n\n") +
    kStatementOptionsHelp +
    "  --data DIR      the folder of the data files (default: the current folder)\n"
    "  --dry-run       print the report; add nothing\n"
    "  --help          show this text and exit\n";

struct Options {
  StatementOptions files;
  bool dryRun = false;
};

// The options shared with other statement commands are checked by checkedStatementOptions, whose
// message is passed on unchanged; --dry-run is the one added here.
std::variant<Options, std::string> checkedOptions(const CommandOptions& given) {
  auto files = checkedStatementOptions(given);
  if (const auto* message = std::get_if<std::string>(&files)) return *message;
  return Options{std::get<StatementOptions>(std::move(files)), given.has("--dry-run")};
}
// The spec takes a pointer into kUsage, so kUsage has to be defined above this line, as the
// objects of a file are initialised in order, and must not be changed afterwards.
const CommandSpec kCommand{kName, kOptions, kUsage.c_str()};

std::string recordsText(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " record" : " records");
}

// The balance is worked out by the caller, as the one after the last added record. The statement's
// closing balance is printed below it for the reader to compare; the two are not checked against
// each other here.
void printReport(std::ostream& out, const Options& options, const Statement& statement,
                 const StatementImport& result, std::int64_t balance) {
  const std::string& path = options.files.bankPath;
  if (!result.added.empty()) out << (options.dryRun ? "To be added:\n" : "Added:\n");
  for (const ImportedLine& line : result.added)
    out << statementItemLine(line.item) << "  (balance " << balanceText(line.record.balance)
        << ")\n";
  if (!result.leftOut.empty()) out << "Left out:\n";
  for (const LeftOutLine& line : result.leftOut)
    out << statementItemLine(line.item) << "  (" << line.reason << ")\n";
  const std::string added = recordsText(result.added.size());
  // Tested before the dry run, since with nothing to add both kinds of run have the same to say.
  if (result.added.empty())
    out << "Nothing to add to " << path << "; its balance stays $" << balanceText(balance) << ".\n";
  else if (options.dryRun)
    out << "Dry run: " << added << " would be added to " << path << "; its balance would be $"
        << balanceText(balance) << ".\n";
  else
    out << added << " added to " << path << "; its balance is $" << balanceText(balance) << ".\n";
  if (statement.closingBalance)
    out << "The statement's closing balance is $" << balanceText(*statement.closingBalance)
        << ".\n";
}
}  // namespace

int runImportCommand(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& err) {
  const auto started = startCommand(kCommand, arguments, out, err, checkedOptions);
  if (const int* status = std::get_if<int>(&started)) return *status;
  const Options& options = std::get<Options>(started);
  const StatementOptions& files = options.files;

  // The statement is read before the book is opened, so a bad statement ends the command without
  // the book being locked.
  const auto read = readBankStatement(kName, files, "go into", err);
  if (const int* status = std::get_if<int>(&read)) return *status;
  const Statement& statement = std::get<Statement>(read);

  BankFile file =
      BankFile::open(files.bankPath, options.dryRun ? FileAccess::ReadLocked : FileAccess::Update);
  // The assurance that nothing was added is given for a file that opened but is damaged; for one
  // that did not open, the problem alone says enough.
  if (const std::string problem = recordFileProblem(file.file()); !problem.empty())
    return commandFileError(err, kName, problem + (file.isOpen() ? " Nothing was added." : ""));
  // The book as it is under its write lock, held until the records are on the
  // disk: another program's entry in the meantime waits, or is waited for.
  DataTransaction transaction;
  // A dry run stops at the first test and never asks for the hold.
  if (!options.dryRun && !transaction.hold(file))
    return commandFileError(
        err, kName, fileProblemText(files.bankPath, file.problem()) + " Nothing was added.");
  // Asked a second time because another program may have changed the file between the opening and
  // the lock.
  if (const std::string problem = recordFileProblem(file.file()); !problem.empty())
    return commandFileError(err, kName, problem + " Nothing was added.");
  // Read after the lock is taken, so the duplicates are looked for in, and the running balance
  // carried on from, records that no other program is adding to meanwhile.
  const std::vector<BankRecord> records = file.readAll();
  const StatementImport result = importStatement(records, statement, files.year);
  // A refusal applies to the whole import, and comes before the first append.
  if (!result.refusal.empty())
    return commandFileError(err, kName,
                            files.bankPath + ": " + result.refusal + ". Nothing was added.");
  if (!options.dryRun) {
    for (const ImportedLine& line : result.added)
      if (!transaction.append(file, line.record)) break;
    if (!transaction.commit())
      return commandFileError(
          err, kName, fileProblemText(files.bankPath, file.problem()) + " Nothing was added.");
  }
  // The last added record already carries the new running balance, in a dry run too. With nothing
  // added the book's last record gives it, and an empty book counts as 0.
  const std::int64_t balance = !result.added.empty() ? result.added.back().record.balance
                               : !records.empty()    ? records.back().balance
                                                     : 0;
  printReport(out, options, statement, result, balance);
  return 0;
}

}  // namespace tallyup
