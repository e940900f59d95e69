#pragma once
// A bank statement's transactions added to the account's book: those the
// book lacks, each as the entry screen writes what is typed into its form,
// the running balance carried on from the book's last record.
#include <string>
#include <vector>

#include "bank/bank_record.h"
#include "commands/bank_statement.h"

namespace tallyup {

struct ImportedLine {
  StatementItem item;
  std::size_t place = 0;  // on the statement, from 0
  BankRecord record;      // as it is added, its balance carried
};

struct LeftOutLine {
  StatementItem item;
  std::size_t place = 0;
  std::string reason;  // "in the book: check 101, record 2", "dated 12/30/92, not in 1993" ...
};

struct StatementImport {
  std::vector<ImportedLine> added;   // in the order they are added: by date, then statement order
  std::vector<LeftOutLine> leftOut;  // in the statement's order
  std::string refusal;               // nothing may be added, and why (a balance past 32 bits)
};

// The lines of the statement the book does not hold yet, for a bank file of
// the year (counted from 1900). The book holds a check when a record has its
// number (a second line of that number is the same check), and any other
// line when a record of its date and amount is not held by an earlier line:
// two like lines of the statement need two records. A line without a date of
// the year, or without an amount, is left out. An added line is a withdrawal
// or deposit of its date, amount and check number (when the records can hold
// it), its payee the line's name or memo, without budget code, tax code or
// purpose, cleared.
StatementImport importStatement(const std::vector<BankRecord>& records, const Statement& statement,
                                int year);

}  // namespace tallyup
