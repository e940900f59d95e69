/*
 * Checks saveBankTexts with tables of cases: each gives the texts typed into the form and the
 * state of the file, and expects either the records to write or a refusal. Amounts and balances
 * are whole cents, negative for money going out. A new transaction takes the last balance plus its
 * own amount; a correction moves the last balance by the new amount less the old one.
 */
#include "bank/bank_balance.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "bank/bank_test_file.h"

namespace tallyup {
namespace {

using testing::bankRecord;

constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();

// The form's nine texts: type, budget code, check, date, amount, tax code,
// payee, purpose, status.
std::vector<std::string> typed(const std::string& type, const std::string& amount,
                               const std::string& status = "O",
                               const std::string& date = "03/07/91") {
  return {type, "HOM", "", date, amount, "", "Payee", "Purpose", status};
}

BankRecord withBalance(BankRecord record, std::int32_t balance) {
  record.balance = balance;
  return record;
}

// A file of four records: the opening deposit of 1,000.00, a check of 25.00,
// a refund of 25.00 and a check of 10.00; the last balance is 990.00.
const BankRecord kCheck = withBalance(bankRecord("W", 101, -2500, "O"), 97500);
const BankRecord kLast = withBalance(bankRecord("W", 102, -1000, "O"), 99000);

// The third value is the number of the record being corrected; 0 with an empty record means a new
// transaction.
BankBasis newTransactionAfter(const BankRecord& last, int lastNumber = 4) {
  return {lastNumber, last, 0, {}};
}
BankBasis correctionOf(int n, const BankRecord& old, const BankRecord& last = kLast) {
  return {4, last, n, old};
}

// The part of a BankWrite that the cases compare. Number 0 stands for a new record; the other
// fields of the record are not checked.
struct Written {
  int number;
  std::int32_t amount;
  std::int32_t balance;
  bool operator==(const Written&) const = default;
};

struct SaveCase {
  const char* name;
  std::vector<std::string> typed;
  BankBasis basis;
  std::vector<Written> writes;  // none when refused
  std::string refusal = {};
  // Counted from 1 in the order of the form's texts, so the date is 4; the other refusals here
  // expect 0.
  int field = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in SaveCase's namespace; a
// failure then shows the case's name rather than its bytes.
void PrintTo(const SaveCase& c, std::ostream* out) {
  *out << c.name;
}

class SaveBankTexts : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaveBankTexts, GivesTheRecordsToWriteOrTheRefusal) {
  const SaveCase& c = GetParam();
  const BankSave saved = saveBankTexts(c.typed, c.basis);
  if (!c.refusal.empty()) {
    ASSERT_TRUE(std::holds_alternative<BankRefusal>(saved));
    EXPECT_EQ(std::get<BankRefusal>(saved).message, c.refusal);
    EXPECT_EQ(std::get<BankRefusal>(saved).field, c.field);
    return;
  }
  // The streamed message is evaluated only on failure, when there is a refusal to read; otherwise
  // std::get would throw.
  ASSERT_TRUE(std::holds_alternative<std::vector<BankWrite>>(saved))
      << std::get<BankRefusal>(saved).message;
  std::vector<Written> writes;
  for (const BankWrite& w : std::get<std::vector<BankWrite>>(saved))
    writes.push_back({w.number, w.record.amount, w.record.balance});
  EXPECT_EQ(writes, c.writes);
}

// A minus typed with W changes nothing, so -30 takes 3000 from 99000, while D keeps it and -25
// leaves 96500. At the upper limit, kMost - 100 plus 1.00 is exactly kMost and passes, and 1.01 is
// one cent too many. 21474836.48 is 2147483648 cents, one above kMost, so the amount itself is
// refused.
INSTANTIATE_TEST_SUITE_P(
    NewTransactions, SaveBankTexts,
    ::testing::Values(
        SaveCase{"FirstOfANewFileStartsFromZero", typed("W", "25.00"), {}, {{0, -2500, -2500}}},
        SaveCase{"DepositAddsToTheLastBalance",
                 typed("D", "25"),
                 newTransactionAfter(kLast),
                 {{0, 2500, 101500}}},
        SaveCase{"WithdrawalIsSignedOnce",
                 typed("W", "-30"),
                 newTransactionAfter(kLast),
                 {{0, -3000, 96000}}},
        SaveCase{"DepositTypedWithAMinusGoesOut",
                 typed("D", "-25"),
                 newTransactionAfter(kLast),
                 {{0, -2500, 96500}}},
        SaveCase{"BalanceUpTo32Bits",
                 typed("D", "1.00"),
                 newTransactionAfter(withBalance(kLast, kMost - 100)),
                 {{0, 100, kMost}}},
        SaveCase{"BalancePast32Bits",
                 typed("D", "1.01"),
                 newTransactionAfter(withBalance(kLast, kMost - 100)),
                 {},
                 "The balance would be too large"},
        SaveCase{"BalanceBelow32Bits",
                 typed("W", "0.01"),
                 newTransactionAfter(withBalance(kLast, kLeast)),
                 {},
                 "The balance would be too large"},
        SaveCase{"AmountPast32Bits",
                 typed("D", "21474836.48"),
                 newTransactionAfter(kLast),
                 {},
                 "Amount is too large"}));

// InTheMiddle turns -2500 into -3000, so the last balance falls by 500, from 99000 to 98500.
// DepositBecomesWithdrawal goes from 2500 to -2500, a fall of 5000, to 94000. With the amount
// unchanged the difference is 0 and the last record is not written at all. Without a whole record,
// 100 + (500 - 100) gives 500.
INSTANTIATE_TEST_SUITE_P(
    Corrections, SaveBankTexts,
    ::testing::Values(
        // The balances in between stay; only the last record's moves.
        SaveCase{"InTheMiddle",
                 typed("W", "30.00"),
                 correctionOf(2, kCheck),
                 {{2, -3000, 97500}, {4, -1000, 98500}}},
        SaveCase{"DepositBecomesWithdrawal",
                 typed("W", "25.00"),
                 correctionOf(3, withBalance(bankRecord("D", 0, 2500, "O"), 100000)),
                 {{3, -2500, 100000}, {4, -1000, 94000}}},
        SaveCase{"TheLastRecordItselfIsWrittenOnce",
                 typed("W", "20.00"),
                 correctionOf(4, kLast),
                 {{4, -2000, 98000}}},
        SaveCase{"OnlyThePayeeLeavesTheBalance",
                 typed("W", "25.00"),
                 correctionOf(2, kCheck),
                 {{2, -2500, 97500}}},
        // A file without a whole record: the record corrected carries the balance.
        SaveCase{"OfAFileWithoutAWholeRecord",
                 typed("D", "5"),
                 {0, {}, 1, withBalance(bankRecord("D", 0, 100, "O"), 100)},
                 {{1, 500, 500}}},
        SaveCase{"LastBalancePast32Bits",
                 typed("D", "2.00"),
                 correctionOf(3, withBalance(bankRecord("D", 0, 100, "O"), 100),
                              withBalance(kLast, kMost)),
                 {},
                 "The balance would be too large"}));

// The basis is empty in these cases, so the typed texts alone cause the refusal.
INSTANTIATE_TEST_SUITE_P(
    Refusals, SaveBankTexts,
    ::testing::Values(
        SaveCase{"TypeNotWOrD", typed("X", "1"), {}, {}, "Transaction Type must be W or D"},
        SaveCase{"EmptyType", typed("", "1"), {}, {}, "Transaction Type must be W or D"},
        SaveCase{"StatusNotOOrC", typed("D", "1", "X"), {}, {}, "Status must be O or C"},
        SaveCase{"YearThatWouldBeCut",
                 typed("D", "1", "O", "03/07/2091"),
                 {},
                 {},
                 "The year must have two digits or be 1901 to 2079",
                 4}));

}  // namespace
}  // namespace tallyup
