#include "commands/reconcile_command.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>

#include "bank/bank_file.h"
#include "bank/reconciliation.h"
#include "commands/bank_statement.h"
#include "commands/command_start.h"
#include "commands/csv_statement.h"
#include "commands/data_folder.h"
#include "commands/ofx_statement.h"
#include "commands/statement_lists.h"
#include "runtime/number_text.h"

namespace tallyup {

namespace {
const char* const kName = "reconcile";
const OptionSpec kOptions[] = {kDataOption,           {"--account", true}, {"--year", true},
                               {"--statement", true}, {"--balance", true}, {"--columns", true},
                               {"--dry-run", false}};
const char* const kUsage =
    "Usage: tallyup reconcile --account N --year YY --statement FILE [--data DIR]\n"
    "                         [--balance AMOUNT] [--columns DATE,AMOUNT,CHECK[,TEXT]]\n"
    "                         [--dry-run]\n"
    "Balances a bank account's file with the statement file the bank gives, as\n"
    "\"Balance Bank Statement\" does with the checks and deposits typed: the\n"
    "statement's debits with a check number are the cleared checks, its credits\n"
    "the cleared deposits. The transactions found are marked cleared, all together\n"
    "or none, and the balance the statement should show is printed with the checks\n"
    "and deposits not found and the statement's other debits, to enter by hand.\n\n"
    "  --account N     the bank account, 1 to 9\n"
    "  --year YY       the two-digit year of the account's file (BANKNYY.DAT)\n"
    "  --statement F   the statement: OFX or QFX, or CSV with a header row\n"
    "  --data DIR      the folder of the data files (default: the current folder)\n"
    "  --balance AMT   the starting balance (the balance before the statement's first\n"
    "                  transaction); default for OFX: the statement's closing\n"
    "                  balance less its transactions; needed for CSV\n"
    "  --columns ...   the CSV header names of the date, amount (debits negative)\n"
    "                  and check number columns, and of a description column\n"
    "                  (default: date,amount,check and a description, payee, name\n"
    "                  or memo column when there is one)\n"
    "  --dry-run       print the report but mark nothing cleared\n"
    "  --help          show this text and exit\n";

bool isDigits(const std::string& text, std::size_t count) {
  if (text.size() != count) return false;
  for (const char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string moneyText(std::int64_t cents) {
  return "$" + balanceText(cents);
}

// What a statement may hold that should not reach the terminal as it is.
std::string printable(std::string text) {
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
  return text;
}

std::string itemLine(const StatementItem& item) {
  std::string line = "  " + dateText(item.date) + " " + printUsingCents("#,###,###.##", item.cents);
  if (!item.checkNumber.empty()) line += "  check " + printable(item.checkNumber);
  if (!item.description.empty()) line += "  " + printable(item.description);
  return line;
}

enum class StatementFormat { Ofx, Csv };

StatementFormat formatOf(const std::filesystem::path& path, std::string_view start) {
  std::string extension = path.extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == ".ofx" || extension == ".qfx") return StatementFormat::Ofx;
  if (extension == ".csv") return StatementFormat::Csv;
  return looksLikeOfx(start) ? StatementFormat::Ofx : StatementFormat::Csv;
}

struct Options {
  std::string bankPath;
  std::string statementPath;
  std::optional<std::int64_t> balance;
  std::optional<StatementColumns> columns;
  bool dryRun = false;
};

// The options checked, or the usage message.
std::variant<Options, std::string> checkedOptions(const CommandOptions& given) {
  for (const char* needed : {"--account", "--year", "--statement"})
    if (!given.has(needed)) return std::string(needed) + " is needed";
  Options options;
  const std::string account = *given.value("--account");
  if (!isDigits(account, 1) || account == "0") return "--account is 1 to 9, not '" + account + "'";
  const std::string year = *given.value("--year");
  if (!isDigits(year, 2)) return "--year is two digits, not '" + year + "'";
  options.bankPath = dataFilePath(given.dataFolder(), "BANK" + account + year + ".DAT");
  options.statementPath = *given.value("--statement");
  if (options.statementPath.empty()) return std::string("--statement needs a file");
  if (const auto balance = given.value("--balance")) {
    options.balance = parseAmount(*balance);
    if (!options.balance) return "--balance is an amount such as 1234.56, not '" + *balance + "'";
  }
  if (const auto columns = given.value("--columns")) {
    options.columns = parseStatementColumns(*columns);
    if (!options.columns)
      return "--columns names the date, amount and check columns (and a description), not '" +
             *columns + "'";
  }
  options.dryRun = given.has("--dry-run");
  return options;
}

struct StatementRead {
  Statement statement;
  std::string problem;  // a bad file
  std::string usage;    // an option that does not fit the file
};

StatementRead readStatement(const Options& options) {
  const std::string& path = options.statementPath;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error))
    return {
        {}, path + (std::filesystem::exists(path, error) ? " is not a file." : " not found."), {}};
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return {{}, path + " could not be read.", {}};
  std::variant<Statement, std::string> read;
  std::string after = ": ";  // the CSV problems start with their line
  if (formatOf(path, std::string_view(text).substr(0, 4096)) == StatementFormat::Ofx) {
    if (options.columns) return {{}, {}, "--columns is for CSV statements"};
    read = readOfxStatement(text);
    after = " ";
  } else {
    read = readCsvStatement(text, options.columns.value_or(StatementColumns{}));
  }
  if (const auto* problem = std::get_if<std::string>(&read))
    return {{}, path + after + *problem + ".", {}};
  return {std::get<Statement>(read), {}, {}};
}

void printReport(std::ostream& out, const Options& options, const Statement& statement,
                 const StatementLists& lists, std::int64_t start, const Reconciliation& result) {
  out << "Starting balance: " << moneyText(start)
      << (options.balance ? "\n" : " (the statement's closing balance less its transactions)\n");
  if (statement.closingBalance)
    out << "The statement's closing balance: " << moneyText(*statement.closingBalance) << "\n";
  out << balanceLine(result) << "\n";
  if (!result.checksNotFound.empty()) out << checksNotFoundLine(result) << "\n";
  if (!result.depositsNotFound.empty()) out << depositsNotFoundLine(result) << "\n";
  if (!lists.unlisted.empty()) {
    out << "On the statement, not checks or deposits, to enter by hand:\n";
    for (const StatementItem& item : lists.unlisted) out << itemLine(item) << "\n";
  }
  const std::size_t cleared = result.cleared.size();
  const std::string records = std::to_string(cleared) + (cleared == 1 ? " record" : " records");
  if (options.dryRun)
    out << "Dry run: " << records << " of " << options.bankPath << " would be marked cleared.\n";
  else
    out << records << " of " << options.bankPath << " marked cleared.\n";
}
const CommandSpec kCommand{kName, kOptions, kUsage};

}  // namespace

int runReconcileCommand(const std::vector<std::string>& arguments, std::ostream& out,
                        std::ostream& err) {
  const auto started = startCommand(kCommand, arguments, out, err, checkedOptions);
  if (const int* status = std::get_if<int>(&started)) return *status;
  const Options& options = std::get<Options>(started);

  const StatementRead read = readStatement(options);
  if (!read.usage.empty()) return commandUsageError(err, kName, read.usage);
  if (!read.problem.empty()) return commandFileError(err, kName, read.problem);
  const std::optional<std::int64_t> start =
      options.balance ? options.balance : openingBalanceOf(read.statement);
  if (!start)
    return commandUsageError(err, kName,
                             "the statement gives no closing balance: give the starting "
                             "balance with --balance AMOUNT");

  BankFile file =
      BankFile::open(options.bankPath, options.dryRun ? FileAccess::Read : FileAccess::Update);
  if (const std::string problem = recordFileProblem(file.file()); !problem.empty())
    return commandFileError(err, kName, problem + (file.isOpen() ? " No record was cleared." : ""));

  const StatementLists lists = clearedItemsOf(read.statement);
  std::vector<BankRecord> records = file.readAll();
  const Reconciliation result = matchClearedItems(records, *start, lists.items);
  if (!options.dryRun && !markClearedRecords(file, std::move(records), result.cleared))
    return commandFileError(
        err, kName, fileProblemText(options.bankPath, file.problem()) + " No record was cleared.");
  printReport(out, options, read.statement, lists, *start, result);
  return 0;
}

}  // namespace tallyup
