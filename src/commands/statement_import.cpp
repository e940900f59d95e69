#include "commands/statement_import.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <utility>

#include "bank/bank_balance.h"
#include "commands/export_text.h"
#include "commands/statement_match.h"
#include "runtime/cp437.h"
#include "runtime/rounding.h"

namespace tallyup {

namespace {
// What the book holds: a check by its number, once; a transaction without
// one by its date and amount, a record for each line.
class Book {
 public:
  explicit Book(const std::vector<BankRecord>& records) : records_(records) {
    for (int n = static_cast<int>(records.size()); n >= 1; --n) {
      const BankRecord& r = record(n);
      if (r.checkNumber > 0) checks_[r.checkNumber] = n;
      byDay_[{dayNumber(r.date), r.amount}].push_front(n);
    }
  }

  const BankRecord& record(int n) const { return records_[static_cast<std::size_t>(n - 1)]; }
  // The first record with the check number, or 0.
  int check(std::int16_t number) const {
    const auto found = checks_.find(number);
    return found == checks_.end() ? 0 : found->second;
  }
  // The first record of the line's date and amount that no line took before,
  // taken; or 0.
  int takeDay(const StatementItem& item) {
    std::deque<int>& untaken =
        byDay_[{dayNumber(item.date), static_cast<std::int32_t>(item.cents)}];
    if (untaken.empty()) return 0;
    const int n = untaken.front();
    untaken.pop_front();
    return n;
  }
  // A check added from the statement: a later line with its number is the same check.
  bool addedCheck(std::int16_t number) { return number > 0 && !added_.insert(number).second; }

 private:
  const std::vector<BankRecord>& records_;
  std::map<std::int16_t, int> checks_;
  std::map<std::pair<int, std::int32_t>, std::deque<int>> byDay_;
  std::set<std::int16_t> added_;
};

// Why the book holds the line already; empty when it does not.
std::string heldReason(Book& book, const StatementItem& item, std::int16_t check) {
  if (const int n = book.check(check); n > 0) {
    std::string reason =
        "in the book: check " + std::to_string(check) + ", record " + std::to_string(n);
    if (book.record(n).amount != item.cents)
      reason += ", of " + amountText(book.record(n).amount) + " there";
    return reason;
  }
  if (const int n = book.takeDay(item); n > 0)
    return "in the book: record " + std::to_string(n) + ", of that date and amount";
  if (book.addedCheck(check)) return "check " + std::to_string(check) + " again: it is added once";
  return "";
}

// Why the line cannot go into a bank file of the year; empty when it can.
std::string unfitReason(const StatementItem& item, int year) {
  if (dayNumber(item.date) == 0) return "no date";
  if (unpackDate(item.date).year != year)
    return "dated " + dateText(item.date) + ", not in " + std::to_string(1900 + year);
  if (item.cents == 0) return "no amount";
  if (!fitsInt32(item.cents)) return "too large for a record";
  return "";
}

// The entry form's nine texts for the line: type, budget code, check
// number, date, amount, tax code, payee, purpose, status.
std::vector<std::string> formTexts(const StatementItem& item, std::int16_t check) {
  const DateParts date = unpackDate(item.date);
  return {item.cents < 0 ? "W" : "D",
          "",
          check > 0 ? std::to_string(check) : "",
          std::to_string(date.month) + "/" + std::to_string(date.day) + "/" +
              std::to_string(date.year + 1900),
          amountText(item.cents),
          "",
          pathToCodePage(item.description),
          "",
          "C"};
}
}  // namespace

StatementImport importStatement(const std::vector<BankRecord>& records, const Statement& statement,
                                int year) {
  StatementImport result;
  Book book(records);
  std::vector<std::size_t> toAdd;
  for (std::size_t place = 0; place < statement.items.size(); ++place) {
    const StatementItem& item = statement.items[place];
    std::string reason = unfitReason(item, year);
    if (reason.empty()) reason = heldReason(book, item, statementCheckNumber(item.checkNumber));
    if (reason.empty())
      toAdd.push_back(place);
    else
      result.leftOut.push_back({item, place, std::move(reason)});
  }
  std::stable_sort(toAdd.begin(), toAdd.end(), [&](std::size_t a, std::size_t b) {
    return dayNumber(statement.items[a].date) < dayNumber(statement.items[b].date);
  });

  BankBasis basis;
  basis.lastNumber = static_cast<int>(records.size());
  if (!records.empty()) basis.last = records.back();
  for (const std::size_t place : toAdd) {
    const StatementItem& item = statement.items[place];
    const BankSave save =
        saveBankTexts(formTexts(item, statementCheckNumber(item.checkNumber)), basis);
    if (const auto* refusal = std::get_if<BankRefusal>(&save)) {
      result.added.clear();
      result.refusal = refusal->message + " with the line of " + dateText(item.date) + ", " +
                       amountText(item.cents);
      return result;
    }
    const BankRecord& record = std::get<std::vector<BankWrite>>(save).front().record;
    result.added.push_back({item, place, record});
    basis.last = record;
    ++basis.lastNumber;
  }
  return result;
}

}  // namespace tallyup
