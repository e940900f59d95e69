/*
 * Matches cleared checks and deposits against the bank records, marks the matched records in the
 * file and words the result for the screen. matchClearedItems works in memory and returns record
 * numbers counted from 1; markClearedRecords reads the file, calls the match and writes the new
 * statuses in one transaction. OpenItems tracks what is still open, so an item listed twice cannot
 * clear the same record twice.
 */
#include "bank/reconciliation_match.h"

#include <cstdlib>

#include "kit/conversions.h"
#include "runtime/number_text.h"
#include "runtime/rounding.h"

namespace tallyup {

namespace {
// The records being matched, with the statuses the matching has changed.
class OpenItems {
 public:
  explicit OpenItems(const std::vector<BankRecord>& records) : records_(records) {
    open_.reserve(records.size());
    for (const BankRecord& r : records) open_.push_back(r.status == "O");
    // Only the first record with a number is ever looked at.
    for (int n = count(); n >= 1; --n) firstWithCheck_[slot(record(n).checkNumber)] = n;
  }

  int count() const { return static_cast<int>(records_.size()); }
  const BankRecord& record(int n) const { return records_[static_cast<std::size_t>(n - 1)]; }

  // The record a cleared check clears, or 0.
  int findCheck(std::int16_t number) const {
    // If records 3 and 8 both carry check 120, the slot holds 3. Once 3 is cleared, a second 120
    // is not found, even with 8 still open.
    const int n = firstWithCheck_[slot(number)];
    return n != 0 && isOpen(n) ? n : 0;
  }

  // The first open deposit of exactly the amount, never record 1; or 0.
  int findDeposit(std::int32_t cents) const {
    // Each search starts over, so of two open deposits of the same amount the first entry clears
    // the earlier record and the second entry the later one.
    for (int n = 2; n <= count(); ++n) {
      const BankRecord& r = record(n);
      if (r.type == "D" && r.amount == cents && isOpen(n)) return n;
    }
    return 0;
  }

  void clear(int n) { open_[static_cast<std::size_t>(n - 1)] = false; }

 private:
  // Shifts the 16-bit range to indexes 0 to 65535, so negative check numbers have a slot too.
  static std::size_t slot(std::int16_t number) { return static_cast<std::size_t>(number + 32768); }
  bool isOpen(int n) const { return open_[static_cast<std::size_t>(n - 1)]; }

  // Held by reference: the records must outlive this object and keep their size.
  const std::vector<BankRecord>& records_;
  std::vector<bool> open_;
  // 0 marks a number no record has, which works because record numbers start at 1.
  std::vector<int> firstWithCheck_ = std::vector<int>(65536, 0);
};

}  // namespace

Reconciliation matchClearedItems(const std::vector<BankRecord>& records,
                                 std::int64_t startingBalance, const ClearedItems& items) {
  OpenItems open(records);
  Reconciliation result{startingBalance, {}, {}, {}};
  auto clearFound = [&](int n) {
    if (n == 0) return false;
    open.clear(n);
    result.cleared.push_back(n);
    return true;
  };
  for (const std::int16_t number : items.checks) {
    // A 0 ends the list wherever it stands; entries after it are ignored.
    if (number == 0) break;
    const int n = open.findCheck(number);
    // The absolute value makes a check lower the balance whatever its stored sign: from 10000
    // cents, an amount of -2500 leaves 7500.
    if (clearFound(n))
      result.balance -= std::llabs(open.record(n).amount);
    else
      result.checksNotFound.push_back(number);
  }
  for (const std::int32_t cents : items.deposits) {
    if (cents == 0) break;
    const int n = open.findDeposit(cents);
    if (clearFound(n))
      result.balance += std::llabs(open.record(n).amount);
    else
      result.depositsNotFound.push_back(cents);
  }
  return result;
}

bool markClearedRecords(BankFile& file, const ClearedRecordsMatch& match) {
  DataTransaction marking;
  const bool held = marking.hold(file);
  std::vector<BankRecord> records = file.readAll();
  // The match comes before the test of held, so the caller gets its result even when nothing can
  // be written.
  const std::vector<int> cleared = match(records);
  if (!held) return false;
  for (const int n : cleared) {
    BankRecord& r = records[static_cast<std::size_t>(n - 1)];
    r.status = "C";
    // A failed write returns without reaching commit, which keeps the marking all or nothing.
    if (!marking.write(file, n, r)) return false;
  }
  return marking.commit();
}

std::string balanceText(std::int64_t cents) {
  if (fitsInt32(cents)) return centsText(static_cast<std::int32_t>(cents));
  // Division drops the sign of small parts, so it is added separately: -3000000005 cents gives
  // part 5 and the text "-30000000.05".
  const long long part = std::llabs(cents % 100);
  return (cents < 0 ? "-" : "") + std::to_string(std::llabs(cents / 100)) + "." +
         (part < 10 ? "0" : "") + std::to_string(part);
}

std::string balanceLine(const Reconciliation& result) {
  return "Balance is: $" + balanceText(result.balance);
}

std::string checksNotFoundLine(const Reconciliation& result) {
  if (result.checksNotFound.empty()) return "";
  std::string line = "Checks Not Found: ";
  for (const std::int16_t number : result.checksNotFound) line += printedNumber(number);
  return line;
}

std::string depositsNotFoundLine(const Reconciliation& result) {
  if (result.depositsNotFound.empty()) return "";
  std::string line = "Deposits Not Found: ";
  for (const std::int32_t cents : result.depositsNotFound)
    line += printUsingCents("##,###.##", cents);
  return line;
}

}  // namespace tallyup
