/*
 * Pairs statement lines with book records in two passes and adds up the balance they lead to.
 * BookRecords indexes the records by check number and by deposit amount, and its taken flags,
 * shared by both passes, keep a record from being matched twice. The first pass settles checks and
 * deposits of equal amount; the second tries the credits left over against open deposits of the
 * same day.
 */
#include "commands/statement_match.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <map>
#include <optional>
#include <string_view>

#include "runtime/rounding.h"

namespace tallyup {

namespace {
// Two missing dates compare equal, so the day number is tested first to keep undated items from
// sharing a day.
bool sameDay(const PackedDate& a, const PackedDate& b) {
  return dayNumber(a) != 0 && a == b;
}

class BookRecords {
 public:
  explicit BookRecords(const std::vector<BankRecord>& records) : records_(records) {
    // Records are numbered from 1; the extra slot lets the number index the flags directly.
    taken_.assign(records.size() + 1, false);
    // Going backwards leaves the lowest record under each check number: with check 101 in records
    // 3 and 7, 3 is written last and stays. The deposit lists come out descending and are reversed
    // below.
    for (int n = count(); n >= 1; --n) {
      const BankRecord& r = record(n);
      firstWithCheck_[r.checkNumber] = n;
      if (n >= 2 && r.type == "D") deposits_[r.amount].push_back(n);
    }
    for (auto& [amount, numbers] : deposits_) std::reverse(numbers.begin(), numbers.end());
  }

  int count() const { return static_cast<int>(records_.size()); }
  const BankRecord& record(int n) const { return records_[static_cast<std::size_t>(n - 1)]; }
  bool isOpen(int n) const { return record(n).status == "O"; }
  bool taken(int n) const { return taken_[static_cast<std::size_t>(n)]; }
  void take(int n) { taken_[static_cast<std::size_t>(n)] = true; }

  // The first record with the number, or 0.
  int check(std::int16_t number) const {
    const auto found = firstWithCheck_.find(number);
    return found == firstWithCheck_.end() ? 0 : found->second;
  }

  // The deposit of exactly the amount that the item clears (open) or was
  // cleared by before (not open); 0 when there is none.
  int deposit(const StatementItem& item) const {
    // The cast loses nothing as long as the caller has tested the amount with fitsInt32, as
    // matchStatement does.
    const auto found = deposits_.find(static_cast<std::int32_t>(item.cents));
    if (found == deposits_.end()) return 0;
    const auto first = [&](auto wanted) {
      for (const int n : found->second)
        if (!taken(n) && wanted(n)) return n;
      return 0;
    };
    // The date outranks the open status: for a credit of 3/5, a cleared record 6 of 3/5 is chosen
    // over an open record 4 of 3/2.
    const auto onItsDay = [&](int n) { return sameDay(record(n).date, item.date); };
    if (int n = first([&](int k) { return onItsDay(k) && isOpen(k); })) return n;
    if (int n = first([&](int k) { return onItsDay(k); })) return n;
    if (int n = first([&](int k) { return isOpen(k); })) return n;
    return first([](int) { return true; });
  }

  // The one open deposit of the item's day nothing has matched, or 0.
  int otherAmountOnItsDay(const StatementItem& item) const {
    int found = 0;
    for (int n = 2; n <= count(); ++n) {
      const BankRecord& r = record(n);
      if (r.type != "D" || !isOpen(n) || taken(n) || !sameDay(r.date, item.date)) continue;
      // With two candidates nothing tells which one is meant, so neither is given.
      if (found != 0) return 0;
      found = n;
    }
    return found;
  }

 private:
  const std::vector<BankRecord>& records_;
  std::vector<bool> taken_;
  std::map<std::int16_t, int> firstWithCheck_;
  std::map<std::int32_t, std::vector<int>> deposits_;
};
}  // namespace

std::int16_t statementCheckNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty()) return 0;
  long number = 0;
  for (const char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
    number = number * 10 + (c - '0');
    // Tested after each digit, so number can't overflow however long the text is.
    if (number > std::numeric_limits<std::int16_t>::max()) return 0;
  }
  return static_cast<std::int16_t>(number);
}

StatementMatch matchStatement(const std::vector<BankRecord>& records, std::int64_t startingBalance,
                              const Statement& statement) {
  BookRecords book(records);
  StatementMatch match;
  match.result.balance = startingBalance;
  const auto matched = [&](std::size_t place, int n) {
    book.take(n);
    return MatchedItem{statement.items[place], place, n, book.record(n).amount};
  };
  std::vector<std::size_t> depositsLeft;
  for (std::size_t k = 0; k < statement.items.size(); ++k) {
    const StatementItem& item = statement.items[k];
    const std::int16_t number = statementCheckNumber(item.checkNumber);
    int n = 0;
    if (item.cents < 0 && number != 0) {
      n = book.check(number);
      // Only the first record with the number is tried, so a second line for check 101 is reported
      // as not found.
      if (n == 0 || book.taken(n)) {
        match.result.checksNotFound.push_back(number);
        continue;
      }
      // The record is taken but neither marked nor added to the balance.
      if (book.record(n).amount != item.cents) {
        match.amountDiffers.push_back(matched(k, n));
        continue;
      }
    } else if (item.cents > 0 && fitsInt32(item.cents)) {
      n = book.deposit(item);
      if (n == 0) {
        depositsLeft.push_back(k);
        continue;
      }
    } else {
      match.unlisted.push_back(item);
      continue;
    }
    // Added before the open test, so records cleared earlier count as well: 1000.00 with a deposit
    // of 200.00 and a check of -50.00 gives 1150.00.
    match.result.balance += book.record(n).amount;
    if (!book.isOpen(n)) {
      match.alreadyCleared.push_back(matched(k, n));
      continue;
    }
    match.cleared.push_back(matched(k, n));
    match.result.cleared.push_back(n);
  }
  // Only once every amount has found its own record.
  for (const std::size_t k : depositsLeft) {
    // Were this done in the first pass, a credit of 80.00 could take the day's open 75.00 deposit
    // before the statement's own 75.00 line reached it.
    const StatementItem& item = statement.items[k];
    if (const int n = book.otherAmountOnItsDay(item))
      match.amountDiffers.push_back(matched(k, n));
    else
      match.result.depositsNotFound.push_back(static_cast<std::int32_t>(item.cents));
  }
  // The second pass appended its deposits after the checks; sorting by place restores the
  // statement's order.
  std::stable_sort(match.amountDiffers.begin(), match.amountDiffers.end(),
                   [](const MatchedItem& a, const MatchedItem& b) { return a.place < b.place; });
  return match;
}

}  // namespace tallyup
