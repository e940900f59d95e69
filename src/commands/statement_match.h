#pragma once
// A bank statement matched with the account's file: what the reconciliation
// of the command line marks cleared, and what it shows the user instead.
#include <cstdint>
#include <string_view>
#include <vector>

#include "bank/bank_record.h"
#include "bank/reconciliation_match.h"
#include "commands/bank_statement.h"

namespace tallyup {

// A statement's check number as the records hold it (a positive 16-bit
// number), or 0 for none or one they cannot hold.
std::int16_t statementCheckNumber(std::string_view text);

// A line of the statement and the record it was matched with.
struct MatchedItem {
  StatementItem item;
  std::size_t place = 0;        // its place on the statement, from 0
  int record = 0;               // its number in the file
  std::int32_t bookAmount = 0;  // the record's amount
};

struct StatementMatch {
  // The balance, the checks and deposits not found and the records to mark,
  // as the screen's reconciliation has them.
  Reconciliation result;
  std::vector<MatchedItem> cleared;         // in the order of result.cleared
  std::vector<MatchedItem> alreadyCleared;  // cleared before (a statement given again)
  std::vector<MatchedItem> amountDiffers;   // not marked: the bank's amount is not the book's
  std::vector<StatementItem> unlisted;      // neither check nor deposit: to enter by hand
};

// The statement's lines in its order, each matched as the screen matches what
// is typed, and then by its amount:
// - a debit with a check number of 1 to 32767 is a check: the first record
//   with that number, when its amount is the statement's; listed with both
//   amounts when they differ;
// - a credit is a deposit: a deposit record (never record 1) of exactly its
//   amount, an open one of the statement's date first, then one of that date
//   cleared before, then the first open one, then one cleared before. A credit
//   still not found, and one open deposit of its date that nothing matched,
//   are the same deposit with another amount;
// - the rest (debits without a check number, zero amounts, amounts no record
//   can hold) is for the user.
// An open record found is marked cleared; one cleared before is said so. Both
// go into the balance: it is what the statement shows, less what only the
// user can settle, whichever run of the statement it is. A record is matched
// once: a second line for it is not found.
StatementMatch matchStatement(const std::vector<BankRecord>& records, std::int64_t startingBalance,
                              const Statement& statement);

}  // namespace tallyup
