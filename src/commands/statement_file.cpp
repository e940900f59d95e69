/*
 * Turns the options naming a bank file and a statement into a parsed statement, or into the reason
 * there is none. checkedStatementOptions runs first and stops at the first bad option; its result
 * goes to readBankStatement, which loads the whole file, hands the text to the OFX or CSV reader
 * and then compares account kind and dates with the bank file. Failures travel as texts until
 * readBankStatement reports them on err and returns an exit status.
 */
#include "commands/statement_file.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>

#include "bank/bank_record.h"
#include "commands/data_folder.h"
#include "commands/ofx_statement.h"

namespace tallyup {

namespace {
enum class StatementFormat { Ofx, Csv };

// The extension outranks the content: a .csv file goes to the CSV reader even if its text starts
// like OFX. Case is ignored, so MARCH.QFX is OFX.
StatementFormat formatOf(const std::filesystem::path& path, std::string_view start) {
  std::string extension = path.extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == ".ofx" || extension == ".qfx") return StatementFormat::Ofx;
  if (extension == ".csv") return StatementFormat::Csv;
  return looksLikeOfx(start) ? StatementFormat::Ofx : StatementFormat::Csv;
}

// At most one of problem and usage is filled, and the statement counts only when both are empty.
struct StatementRead {
  Statement statement;
  std::string problem;  // a bad file
  std::string usage;    // an option that does not fit the file
};

StatementRead readStatementFile(const StatementOptions& options) {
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
    // This can't be tested along with the other options, since the format is known only once the
    // file has been read.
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

// A statement that cannot go with the bank file: of another kind of account,
// or of another year. Empty when it can.
std::string statementProblem(const StatementOptions& options, const Statement& statement,
                             const std::string& doesNot) {
  const std::string bankName = std::filesystem::path(options.bankPath).filename().string();
  if (statement.account != StatementAccount::Bank)
    return options.statementPath + " is " + statementAccountText(statement.account) +
           ", not a bank account's: it does not " + doesNot + " " + bankName + ".";
  // A day number of 0 means no date, so both start out unset and the first dated item fills them.
  PackedDate first{}, last{};
  bool inYear = false;
  for (const StatementItem& item : statement.items) {
    if (dayNumber(item.date) == 0) continue;
    if (dayNumber(first) == 0 || dayNumber(item.date) < dayNumber(first)) first = item.date;
    if (dayNumber(item.date) > dayNumber(last)) last = item.date;
    // One item in the year is enough: for 1993, lines of 12/30/92 and 1/4/93 pass together, while
    // 12/28/92 and 12/30/92 alone are refused. A statement with no dated item passes too.
    inYear = inYear || unpackDate(item.date).year == options.year;
  }
  if (dayNumber(first) == 0 || inYear) return "";
  return options.statementPath + ": every transaction is dated outside " +
         std::to_string(1900 + options.year) + ", the year of " + bankName + " (" +
         dateText(first) + " to " + dateText(last) + ").";
}

}  // namespace

std::variant<StatementOptions, std::string> checkedStatementOptions(const CommandOptions& given) {
  for (const char* needed : {"--account", "--year", "--statement"})
    if (!given.has(needed)) return std::string(needed) + " is needed";
  StatementOptions options;
  const std::string account = *given.value("--account");
  if (!isDigits(account, 1) || account == "0") return "--account is 1 to 9, not '" + account + "'";
  const std::string year = *given.value("--year");
  if (!isDigits(year, 2)) return "--year is two digits, not '" + year + "'";
  options.bankPath = dataFilePath(given.dataFolder(), bankFileName(account, year));
  options.year = yearOfTyped(year).value_or(0);
  options.statementPath = *given.value("--statement");
  if (options.statementPath.empty()) return std::string("--statement needs a file");
  // Without the option, columns stays unset and readStatementFile uses the default ones; a set
  // value is what makes an OFX file a usage error.
  if (const auto columns = given.value("--columns")) {
    options.columns = parseStatementColumns(*columns);
    if (!options.columns)
      return "--columns names the date, amount (or debit and credit) and check columns, not '" +
             *columns + "'";
  }
  return options;
}

std::variant<Statement, int> readBankStatement(const char* command, const StatementOptions& options,
                                               const std::string& doesNot, std::ostream& err) {
  StatementRead read = readStatementFile(options);
  if (!read.usage.empty()) return commandUsageError(err, command, read.usage);
  if (!read.problem.empty()) return commandFileError(err, command, read.problem);
  // The notes come before the test of account and year, so they are shown even when the statement
  // is then refused.
  for (const std::string& note : read.statement.notes)
    err << "tallyup " << command << ": " << options.statementPath << ": " << note << "\n";
  if (const std::string problem = statementProblem(options, read.statement, doesNot);
      !problem.empty())
    return commandFileError(err, command, problem);
  // A member is not moved implicitly on return; without std::move the whole statement would be
  // copied.
  return std::move(read.statement);
}

}  // namespace tallyup
