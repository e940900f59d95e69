#pragma once
// Bank statements as CSV files: a header row naming the columns, then one
// transaction a row, its amount in one column (a debit's negative) or in a
// debit and a credit column.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "commands/bank_statement.h"

namespace tallyup {

// The header names of the columns, matched without regard to case; an empty
// name is looked for under the usual names ("date", "posting date" ...;
// "amount", or "debit" or "withdrawal" and "credit" or "deposit"; "check",
// "check number" ...; "description", "payee", "name", "memo"). With a debit
// or credit name the amounts are in the two columns.
struct StatementColumns {
  std::string date;
  std::string amount;
  std::string debit;
  std::string credit;
  std::string check;
  std::string description;
};

// The names as --columns gives them: "DATE,AMOUNT,CHECK[,DESCRIPTION]" in
// that order, or each with its part ("date=Posted,debit=Paid out,...", where
// a part's own word stands for itself: "date,debit,credit,check"). Nothing
// for an empty name, an unknown part or a part given twice, an amount beside
// a debit or credit, or a positional list of other than three or four names.
std::optional<StatementColumns> parseStatementColumns(std::string_view text);

// The statement, or what is wrong with the file ("line 4: ..."). Rows before
// the header row (a bank's account details) and empty rows are passed over,
// and so are the rows after the last transaction that hold no date (a total),
// each with a note. Dates are month/day/year or year-month-day.
std::variant<Statement, std::string> readCsvStatement(std::string_view text,
                                                      const StatementColumns& columns);

}  // namespace tallyup
