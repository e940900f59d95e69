#pragma once
// Bank statements as CSV files: a header row naming the columns, then one
// transaction a row, a debit's amount negative.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "commands/bank_statement.h"

namespace tallyup {

// The header names of the columns, matched without regard to case. Without a
// description column the first of "description", "payee", "name" and "memo"
// there is used, or none.
struct StatementColumns {
  std::string date = "date";
  std::string amount = "amount";
  std::string check = "check";
  std::string description;
};

// "DATE,AMOUNT,CHECK" or "DATE,AMOUNT,CHECK,DESCRIPTION" as --columns gives it;
// nothing when a name is missing or empty or there are too many.
std::optional<StatementColumns> parseStatementColumns(std::string_view text);

// The statement, or what is wrong with the file ("line 4: ..."). Rows before
// the header row (a bank's account details) are passed over; empty rows too.
// Dates are month/day/year or year-month-day.
std::variant<Statement, std::string> readCsvStatement(std::string_view text,
                                                      const StatementColumns& columns);

}  // namespace tallyup
