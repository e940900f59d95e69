// The matching of cleared checks and deposits as a rule over records, with no
// console and no file.
#include <gtest/gtest.h>

#include "bank/bank_test_file.h"
#include "bank/reconciliation.h"

namespace tallyup {
namespace {

using testing::bankRecord;

// One statement to match: the records in file order, the items listed as cleared and the expected
// outcome. In items the check numbers come first and the deposits, in cents, second; a 0 ends a
// list early.
struct MatchCase {
  std::string name;
  std::vector<BankRecord> records;
  ClearedItems items;
  std::int64_t balance;  // from a starting balance of 1000.00
  // Record numbers counted from 1, not vector indexes: {2, 5} means records[1] and records[4].
  std::vector<int> cleared;
  std::vector<std::int16_t> checksNotFound;
  std::vector<std::int32_t> depositsNotFound;
};

void PrintTo(const MatchCase& c, std::ostream* out) {
  *out << c.name;
}

class Matching : public ::testing::TestWithParam<MatchCase> {};

TEST_P(Matching, FindsTheOpenItemsInListOrder) {
  const MatchCase& c = GetParam();
  // Clearing adds the record's signed amount to the starting balance, so TheStatementExample gives
  // 100000 - 5000 + 20000 = 115000.
  const Reconciliation r = matchClearedItems(c.records, 100000, c.items);
  EXPECT_EQ(r.balance, c.balance);
  EXPECT_EQ(r.cleared, c.cleared);
  EXPECT_EQ(r.checksNotFound, c.checksNotFound);
  EXPECT_EQ(r.depositsNotFound, c.depositsNotFound);
}

// Already cleared, so it cannot match. It takes the place of record 1, which is passed over for
// deposits, and the records of interest start at 2.
const BankRecord kOpening = bankRecord("D", 0, 80000, "C");

// The search for a check number stops at its first record: the cleared 300 hides the open one
// after it. A number listed twice clears once and is then reported as not found. Among the equal
// deposits, record 1 is passed over and the withdrawal of -10000 does not match, so records 2 and
// 4 are taken and the third 10000 is left over: 100000 + 20000 = 120000.
INSTANTIATE_TEST_SUITE_P(
    Cases, Matching,
    ::testing::Values(
        MatchCase{"TheStatementExample",
                  {kOpening, bankRecord("W", 101, -5000, "O"), bankRecord("W", 102, -2500, "C"),
                   bankRecord("W", 103, -1000, "O"), bankRecord("D", 0, 20000, "O")},
                  {{101, 102, 0}, {20000, 0}},
                  115000,
                  {2, 5},
                  {102},
                  {}},
        MatchCase{"OnlyTheFirstRecordOfACheckNumber",
                  {kOpening, bankRecord("W", 300, -1000, "C"), bankRecord("W", 300, -700, "O")},
                  {{300, 0}, {0}},
                  100000,
                  {},
                  {300},
                  {}},
        MatchCase{"ACheckNumberFindsADepositToo",
                  {kOpening, bankRecord("D", 301, 700, "O")},
                  {{301, 0}, {0}},
                  100000 - 700,
                  {2},
                  {},
                  {}},
        MatchCase{"ACheckListedTwiceClearsOnce",
                  {kOpening, bankRecord("W", 5, -100, "O")},
                  {{5, 5, 0}, {0}},
                  100000 - 100,
                  {2},
                  {5},
                  {}},
        MatchCase{"EqualDepositsClearDifferentRecords",
                  {bankRecord("D", 0, 10000, "O"), bankRecord("D", 0, 10000, "O"),
                   bankRecord("W", 5, -10000, "O"), bankRecord("D", 0, 10000, "O")},
                  {{0}, {10000, 10000, 10000, 0}},
                  120000,
                  {2, 4},
                  {},
                  {10000}},
        MatchCase{"RecordOneIsNeverADepositFound",
                  {bankRecord("D", 0, 50000, "O")},
                  {{0}, {50000, 0}},
                  100000,
                  {},
                  {},
                  {50000}},
        MatchCase{"TheListsEndAtTheirFirstZero",
                  {kOpening, bankRecord("W", 1, -10, "O"), bankRecord("D", 0, 99, "O")},
                  {{0, 1}, {0, 99}},
                  100000,
                  {},
                  {},
                  {}},
        MatchCase{"AListWithoutItsZeroIsUsedWhole",
                  {kOpening, bankRecord("W", 1, -10, "O"), bankRecord("D", 0, 99, "O")},
                  {{1}, {99}},
                  100000 - 10 + 99,
                  {2, 3},
                  {},
                  {}}));

// Check 7 is open and listed, yet its record keeps status O: the outcome is in the returned
// Reconciliation alone.
TEST(Matching, LeavesTheRecordsAsTheyWere) {
  const std::vector<BankRecord> records = {kOpening, bankRecord("W", 7, -100, "O")};
  matchClearedItems(records, 0, {{7, 0}, {0}});
  EXPECT_EQ(records[1].status, "O");
}

}  // namespace
}  // namespace tallyup
