#include "commands/reconcile_command.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>

#include "bank/bank_file.h"
#include "commands/bank_statement.h"
#include "commands/command_start.h"
#include "commands/csv_statement.h"
#include "commands/data_folder.h"
#include "commands/ofx_statement.h"
#include "commands/reconcile_report.h"
#include "commands/statement_match.h"

namespace tallyup {

namespace {
const char* const kName = "reconcile";
const OptionSpec kOptions[] = {kDataOption,           {"--account", true}, {"--year", true},
                               {"--statement", true}, {"--balance", true}, {"--columns", true},
                               {"--dry-run", false}};
const char* const kUsage =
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
    "difference from the statement's closing balance.\n\n"
    "  --account N     the bank account, 1 to 9\n"
    "  --year YY       the two-digit year of the account's file (BANKNYY.DAT)\n"
    "  --statement F   the statement: OFX or QFX, or CSV with a header row\n"
    "  --data DIR      the folder of the data files (default: the current folder)\n"
    "  --balance AMT   the starting balance (the balance before the statement's first\n"
    "                  transaction); default: the statement's closing balance less\n"
    "                  its transactions; needed for CSV\n"
    "  --columns ...   the CSV header names: DATE,AMOUNT,CHECK[,DESCRIPTION] in that\n"
    "                  order (debits negative), or each with its part, as in\n"
    "                  date=Posted,debit=Paid out,credit=Paid in,check=No (the part\n"
    "                  alone for a column of its name: date,debit,credit,check);\n"
    "                  default: the usual names, an amount or a debit and a credit\n"
    "                  column, and a description, payee, name or memo column\n"
    "  --dry-run       print the report and the records it would mark; mark nothing\n"
    "  --help          show this text and exit\n";

bool isDigits(const std::string& text, std::size_t count) {
  if (text.size() != count) return false;
  for (const char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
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
  int year = 0;  // counted from 1900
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
  options.year = yearOfTyped(year).value_or(0);
  options.statementPath = *given.value("--statement");
  if (options.statementPath.empty()) return std::string("--statement needs a file");
  if (const auto balance = given.value("--balance")) {
    options.balance = parseAmount(*balance);
    if (!options.balance) return "--balance is an amount such as 1234.56, not '" + *balance + "'";
  }
  if (const auto columns = given.value("--columns")) {
    options.columns = parseStatementColumns(*columns);
    if (!options.columns)
      return "--columns names the date, amount (or debit and credit) and check columns, not '" +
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

// A statement that cannot balance the bank file: of another kind of account,
// or of another year. Empty when it can.
std::string statementProblem(const Options& options, const Statement& statement) {
  const std::string bankName = std::filesystem::path(options.bankPath).filename().string();
  if (statement.account != StatementAccount::Bank)
    return options.statementPath + " is " + statementAccountText(statement.account) +
           ", not a bank account's: it does not balance " + bankName + ".";
  PackedDate first{}, last{};
  bool inYear = false;
  for (const StatementItem& item : statement.items) {
    if (dayNumber(item.date) == 0) continue;
    if (dayNumber(first) == 0 || dayNumber(item.date) < dayNumber(first)) first = item.date;
    if (dayNumber(item.date) > dayNumber(last)) last = item.date;
    inYear = inYear || unpackDate(item.date).year == options.year;
  }
  if (dayNumber(first) == 0 || inYear) return "";
  return options.statementPath + ": every transaction is dated outside " +
         std::to_string(1900 + options.year) + ", the year of " + bankName + " (" +
         dateText(first) + " to " + dateText(last) + ").";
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
  const Statement& statement = read.statement;
  for (const std::string& note : statement.notes)
    err << "tallyup " << kName << ": " << options.statementPath << ": " << note << "\n";
  if (const std::string problem = statementProblem(options, statement); !problem.empty())
    return commandFileError(err, kName, problem);
  const std::optional<std::int64_t> start =
      options.balance ? options.balance : openingBalanceOf(statement);
  if (!start)
    return commandUsageError(err, kName,
                             "the statement gives no closing balance: give the starting "
                             "balance with --balance AMOUNT");

  BankFile file =
      BankFile::open(options.bankPath, options.dryRun ? FileAccess::Read : FileAccess::Update);
  if (const std::string problem = recordFileProblem(file.file()); !problem.empty())
    return commandFileError(err, kName, problem + (file.isOpen() ? " No record was cleared." : ""));

  StatementMatch match;
  if (options.dryRun)
    match = matchStatement(file.readAll(), *start, statement);
  else if (!markClearedRecords(file, [&](const std::vector<BankRecord>& records) {
             match = matchStatement(records, *start, statement);
             return match.result.cleared;
           }))
    return commandFileError(
        err, kName, fileProblemText(options.bankPath, file.problem()) + " No record was cleared.");
  printReconcileReport(out, {options.bankPath, *start, options.balance.has_value(), options.dryRun},
                       statement, match);
  return 0;
}

}  // namespace tallyup
