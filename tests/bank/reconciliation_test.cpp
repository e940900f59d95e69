/*
 * Drives the bank reconciliation with scripted keys and compares the screen, the returned result
 * and the statuses stored on disk. Input runs in a fixed order: statement balance, check numbers,
 * deposit amounts, with 0 closing a list. Tests of runReconciliation type all of it, tests of
 * enterClearedItems start at the checks, and tests of reconcileBankFile pass cents and finished
 * lists directly. Keys and screen checks must be queued before the call under test, which then
 * works through them.
 */
#include "bank/reconciliation.h"

#include <gtest/gtest.h>

#include "bank/bank_test_file.h"
#include "support/data_files.h"
#include "support/test_machine.h"

namespace tallyup {
namespace {

using testing::bankRecord;
using testing::TestMachine;
using testing::writeBankFile;

struct ReconciliationTest : ::testing::Test {
  TestMachine m;
  std::string path() const { return m.dataPath() + "BANK191.DAT"; }
  ReconciliationTest() { m.app.shared.dataPath = m.dataPath(); }

  // Reads record n through a RecordFile of its own, so the answer comes from the file and not from
  // the test's BankFile object. Records count from 1.
  std::string statusOf(int n) const {
    const RecordFile file(path(), kBankRecordLength);
    return BankRecord::decode(file.read(n)).status;
  }
};

// The balance starts at the typed 1000.00 and moves by the items cleared in this run: 1000.00 -
// 50.00 for check 101 + 200.00 for the deposit = 1150.00. Check 102 already has status C, so it is
// reported as not found and its 25.00 is left out. Check 103 was not typed and stays O.
TEST_F(ReconciliationTest, TheStatementExampleBalancesAndListsTheCheckAlreadyCleared) {
  BankFile file =
      writeBankFile(path(), {bankRecord("D", 0, 80000, "C"), bankRecord("W", 101, -5000, "O"),
                             bankRecord("W", 102, -2500, "C"), bankRecord("W", 103, -1000, "O"),
                             bankRecord("D", 0, 20000, "O")});
  m.console.type("1000\r").type("101\r").type("102\r").type("0\r").type("200\r").type("0\r");
  m.console.check([](const VideoBuffer& v) {
    EXPECT_EQ(v.rowText(14).substr(4, 20), "Balance is: $1150.00");
    EXPECT_EQ(v.rowText(16).substr(4, 23), "Checks Not Found:  102 ");
    EXPECT_EQ(v.rowText(16).substr(27, 50), std::string(50, ' '));
    EXPECT_EQ(v.rowText(17).find("Deposits Not Found"), std::string::npos);
    EXPECT_EQ(v.rowText(24).substr(27, 25), "PRESS ANY KEY TO CONTINUE");
  });
  m.console.key(" ");
  runReconciliation(m.app, file);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_FALSE(file.isOpen());
  EXPECT_EQ(statusOf(2), "C");
  EXPECT_EQ(statusOf(3), "C");
  EXPECT_EQ(statusOf(4), "O");
  EXPECT_EQ(statusOf(5), "C");
}

TEST_F(ReconciliationTest, TheInputScreenShowsItsInstructions) {
  m.console.check([](const VideoBuffer& v) {
    EXPECT_NE(v.rowText(4).find("RECONCILE BANK BALANCE"), std::string::npos);
    const std::string first = "Enter check numbers that have cleared. Enter 0 for the last one.";
    const std::string last = "after each one.  Enter 0 for the last one.";
    EXPECT_EQ(v.rowText(6).substr(4, first.size()), first);
    EXPECT_EQ(v.rowText(12).substr(4, last.size()), last);
    EXPECT_NE(v.rowText(24).find("Enter Check Number(s) <ENTER> "), std::string::npos);
  });
  m.console.type("0\r");
  m.console.check([](const VideoBuffer& v) {
    EXPECT_NE(v.rowText(24).find("Enter Deposit Amount <ENTER> "), std::string::npos);
  });
  m.console.type("0\r");
  enterClearedItems(m.app);
  EXPECT_TRUE(m.console.scriptDone());
}

std::vector<std::int16_t> numbers(int first, int last) {
  std::vector<std::int16_t> list;
  for (int n = first; n <= last; ++n) list.push_back(static_cast<std::int16_t>(n));
  return list;
}

struct CheckInputCase {
  std::string name;
  std::vector<std::string> answers;  // each typed and ended with ENTER
  std::vector<std::int16_t> checks;
  // Set when the list reaches 100 entries; the script must then expect the message and a key to
  // dismiss it before the deposits.
  bool fullMessage;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CheckInputCase.
void PrintTo(const CheckInputCase& c, std::ostream* out) {
  *out << c.name;
}

class CheckInput : public ::testing::TestWithParam<CheckInputCase> {};

TEST_P(CheckInput, StoresNumbersAndRangesUpToTheLimit) {
  TestMachine m;
  const CheckInputCase c = GetParam();
  for (const std::string& answer : c.answers) m.console.type(answer + "\r");
  if (c.fullMessage) {
    m.console.check([](const VideoBuffer& v) {
      EXPECT_NE(v.rowText(22).find("Only the first 100 Checks cleared."), std::string::npos);
    });
    m.console.key(" ");
  }
  m.console.type("0\r");  // the deposits
  const ClearedItems items = enterClearedItems(m.app);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(items.checks, c.checks);
}

std::vector<std::string> singles(int count) {
  std::vector<std::string> answers;
  for (int n = 1; n <= count; ++n) answers.push_back(std::to_string(n));
  answers.push_back("0");
  return answers;
}

std::vector<std::int16_t> withZero(std::vector<std::int16_t> list) {
  list.push_back(0);
  return list;
}

// The limit of 100 counts the closing 0: 99 single numbers plus 0 bring the message, while 1-150
// is cut after 100 and gets no 0. 0-5 stores its six numbers and ends the input by itself, so no
// further 0 is typed or added. 127-123 adds nothing, which leaves the closing 0 alone in the list.
INSTANTIATE_TEST_SUITE_P(
    Answers, CheckInput,
    ::testing::Values(CheckInputCase{"Range", {"123-127", "0"}, withZero(numbers(123, 127)), false},
                      CheckInputCase{"RangeFromZeroEndsTheInput", {"0-5"}, numbers(0, 5), false},
                      CheckInputCase{"DescendingRangeStoresNothing", {"127-123", "0"}, {0}, false},
                      CheckInputCase{"RangeOf150StopsAt100", {"1-150"}, numbers(1, 100), true},
                      CheckInputCase{"NinetyNineSinglesAndTheClosingZero", singles(99),
                                     withZero(numbers(1, 99)), true}));

// No 0 is typed after the amounts, since the hundredth ends the input, and none is stored. Amounts
// become cents: 1.5 is 150 and 100.5 is 10050.
TEST(DepositInput, TheHundredthAmountEndsTheInputWithItsMessage) {
  TestMachine m;
  m.console.type("0\r");
  for (int n = 1; n <= 100; ++n) m.console.type(std::to_string(n) + ".5\r");
  m.console.check([](const VideoBuffer& v) {
    EXPECT_NE(v.rowText(22).find("Only the first 100 deposits cleared."), std::string::npos);
  });
  m.console.key(" ");
  const ClearedItems items = enterClearedItems(m.app);
  EXPECT_TRUE(m.console.scriptDone());
  ASSERT_EQ(items.deposits.size(), 100u);
  EXPECT_EQ(items.deposits.front(), 150);
  EXPECT_EQ(items.deposits.back(), 10050);
}

TEST_F(ReconciliationTest, EqualDepositsClearDifferentRecordsInListOrder) {
  BankFile file =
      writeBankFile(path(), {bankRecord("D", 0, 10000, "O"), bankRecord("D", 0, 10000, "O"),
                             bankRecord("W", 5, -10000, "O"), bankRecord("D", 0, 10000, "O"),
                             bankRecord("D", 0, 10000, "O")});
  // After the file come the statement balance in cents, the checks and the deposits. The single
  // 100.00 takes record 2, the first open deposit after the opening one.
  const Reconciliation once = reconcileBankFile(m.app, file, 0, {{0}, {10000, 0}});
  EXPECT_EQ(once.balance, 10000);
  EXPECT_EQ(statusOf(2), "C");
  EXPECT_EQ(statusOf(4), "O");
  // Record 2 is C by now, so two of the amounts take records 4 and 5 and the third finds nothing.
  // The balance starts again at 0 and gains 2 x 10000.
  const Reconciliation twice = reconcileBankFile(m.app, file, 0, {{0}, {10000, 10000, 10000, 0}});
  EXPECT_EQ(twice.balance, 20000);
  EXPECT_EQ(twice.depositsNotFound, std::vector<std::int32_t>{10000});
  EXPECT_EQ(statusOf(1), "O");  // the opening deposit is never matched
  EXPECT_EQ(statusOf(3), "O");  // a withdrawal of the same amount is no deposit
  EXPECT_EQ(statusOf(4), "C");
  EXPECT_EQ(statusOf(5), "C");
}

TEST_F(ReconciliationTest, ADepositEqualToTheOpeningDepositIsNotFound) {
  BankFile file =
      writeBankFile(path(), {bankRecord("D", 0, 50000, "O"), bankRecord("W", 1, -10, "O")});
  m.console.type("0\r").type("0\r").type("500\r").type("0\r");
  // The 500.00 equals only record 1, which is excluded, so the balance stays at the typed 0. With
  // no missing checks the deposit line stands on row 15.
  m.console.check([](const VideoBuffer& v) {
    EXPECT_EQ(v.rowText(14).substr(4, 17), "Balance is: $0.00");
    EXPECT_EQ(v.rowText(15).substr(4, 29), "Deposits Not Found:    500.00");
  });
  m.console.key(" ");
  runReconciliation(m.app, file);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(statusOf(1), "O");
}

// Number 300 is first found on record 2, which is already C, so the check is reported as not found
// although record 3 is still open. Number 301 leads to an open deposit of 7.00, which is
// subtracted: 100 - 700 = -600 cents.
TEST_F(ReconciliationTest, OnlyTheFirstRecordWithACheckNumberIsLookedAt) {
  BankFile file =
      writeBankFile(path(), {bankRecord("D", 0, 50000, "C"), bankRecord("D", 300, 2000, "C"),
                             bankRecord("W", 300, -1000, "O"), bankRecord("D", 301, 700, "O")});
  const Reconciliation result = reconcileBankFile(m.app, file, 100, {{300, 301, 0}, {0}});
  EXPECT_EQ(result.checksNotFound, std::vector<std::int16_t>{300});
  EXPECT_EQ(result.balance, 100 - 700);  // a deposit found by its number counts as a check
  EXPECT_EQ(statusOf(3), "O");
  EXPECT_EQ(statusOf(4), "C");
}

// The leading 0 ends the list at once. Number 1 is on an open record and 2 to 5 are on none, yet 1
// is not cleared and the others are not reported missing.
TEST_F(ReconciliationTest, AListStartingWithZeroProcessesNoCheck) {
  BankFile file =
      writeBankFile(path(), {bankRecord("D", 0, 50000, "O"), bankRecord("W", 1, -10, "O")});
  const Reconciliation result = reconcileBankFile(m.app, file, 0, {numbers(0, 5), {0}});
  EXPECT_TRUE(result.checksNotFound.empty());
  EXPECT_EQ(statusOf(2), "O");
}

// The typed 12.346 is 1234.6 cents and rounds to 1235, the amount of record 2. Cutting the
// fraction off would give 1234 and no match.
TEST_F(ReconciliationTest, ADepositTypedWithMoreDecimalsIsRoundedToCentsBeforeMatching) {
  BankFile file =
      writeBankFile(path(), {bankRecord("D", 0, 50000, "C"), bankRecord("D", 0, 1235, "O")});
  m.console.type("0\r").type("0\r").type("12.346\r").type("0\r").key(" ");
  runReconciliation(m.app, file);
  EXPECT_EQ(statusOf(2), "C");
  EXPECT_EQ(m.text(14, 5, 22), "Balance is: $12.35");
}

// The sum is 4,000,000,000 cents, past the 2,147,483,647 that a signed 32-bit amount can hold, so
// the balance needs a wider type.
TEST_F(ReconciliationTest, ABalanceBeyondOneRecordsRangeIsShownWhole) {
  BankFile file =
      writeBankFile(path(), {bankRecord("D", 0, 100, "C"), bankRecord("D", 0, 2000000000, "O")});
  m.console.type("20000000\r").type("0\r").type("20000000\r").type("0\r").key(" ");
  runReconciliation(m.app, file);
  EXPECT_EQ(m.text(14, 5, 28), "Balance is: $40000000.00");
}

TEST_F(ReconciliationTest, AFileThatCannotBeWrittenKeepsEveryStatus) {
  writeBankFile(path(), {bankRecord("D", 0, 50000, "C"), bankRecord("W", 101, -5000, "O"),
                         bankRecord("D", 0, 20000, "O")});
  const RecordBytes before = testing::fileBytes(path());
  testing::FailingCalls failing{"BANK191.DAT"};
  failing.syncFails = true;
  const FileCalls calls = failing.calls();
  BankFile file = BankFile::open(path(), FileAccess::Update, calls);
  m.console.check([](const VideoBuffer& v) {
    EXPECT_NE(v.rowText(22).find("BANK191.DAT could not be written. No record was cleared."),
              std::string::npos);
  });
  m.console.key(" ");
  const Reconciliation result = reconcileBankFile(m.app, file, 0, {{101, 0}, {20000, 0}});
  EXPECT_TRUE(m.console.scriptDone());
  // The result still names the matching records. The failed write shows in the message and the
  // unchanged bytes, so cleared alone does not prove that a status was stored.
  EXPECT_EQ(result.cleared, (std::vector<int>{2, 3}));
  EXPECT_EQ(testing::fileBytes(path()), before);
}

}  // namespace
}  // namespace tallyup
