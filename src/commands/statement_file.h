#pragma once
// A bank's statement file given to a command with the account's bank file:
// the options that name them, the file read by its format (OFX, QFX or CSV),
// and a statement that cannot go with the bank file.
#include <iosfwd>
#include <optional>
#include <string>
#include <variant>

#include "commands/bank_statement.h"
#include "commands/command_options.h"
#include "commands/csv_statement.h"

namespace tallyup {

// --account, --year, --statement and --columns, which such a command takes.
inline constexpr OptionSpec kAccountOption{"--account", true};
inline constexpr OptionSpec kYearOption{"--year", true};
inline constexpr OptionSpec kStatementOption{"--statement", true};
inline constexpr OptionSpec kColumnsOption{"--columns", true};

// Their lines of a usage text.
inline constexpr char kStatementOptionsHelp[] =
    "  --account N     the bank account, 1 to 9\n"
    "  --year YY       the two-digit year of the account's file (BANKNYY.DAT)\n"
    "  --statement F   the statement: OFX or QFX, or CSV with a header row\n"
    "  --columns ...   the CSV header names: DATE,AMOUNT,CHECK[,DESCRIPTION] in that\n"
    "                  order (debits negative), or each with its part, as in\n"
    "                  date=Posted,debit=Paid out,credit=Paid in,check=No (the part\n"
    "                  alone for a column of its name: date,debit,credit,check);\n"
    "                  default: the usual names, an amount or a debit and a credit\n"
    "                  column, and a description, payee, name or memo column\n";

struct StatementOptions {
  std::string bankPath;  // in the data folder
  int year = 0;          // of the bank file, counted from 1900
  std::string statementPath;
  std::optional<StatementColumns> columns;
};

// The options checked, or the usage message.
std::variant<StatementOptions, std::string> checkedStatementOptions(const CommandOptions& given);

// The statement of the file for the bank file, the notes of its reader told
// on err; or the exit status after the one-line message: a statement that
// cannot be read, or one of another kind of account ("... it does not " +
// doesNot + " BANK191.DAT.") or of another year. It is read by the file's
// extension (.ofx, .qfx, .csv), else by how it starts.
std::variant<Statement, int> readBankStatement(const char* command, const StatementOptions& options,
                                               const std::string& doesNot, std::ostream& err);

}  // namespace tallyup
