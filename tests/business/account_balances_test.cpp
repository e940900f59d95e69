/*
 * Checks how journal postings move account balances and which records a balance filter lets in,
 * with posting() building the records for both. The class of an account code decides the direction
 * of a posting, so the posting table rests on the code ranges: codes 7 to 15 grow with credits,
 * the others from 1 to 40 with debits.
 */
#include "business/account_balances.h"

#include <gtest/gtest.h>

#include <vector>

#include "business/account_codes.h"

namespace tallyup {
namespace {

// Left out, the date is an empty PackedDate and the project is 0, which the filter cases below
// treat as no date and as overhead.
JournalRecord posting(int debit, int credit, std::int32_t cents, PackedDate date = {},
                      int project = 0) {
  JournalRecord r;
  r.debitCode = static_cast<std::int16_t>(debit);
  r.creditCode = static_cast<std::int16_t>(credit);
  r.amount = cents;
  r.date = date;
  r.project = static_cast<std::int16_t>(project);
  return r;
}

TEST(AccountCodes, ClassesFollowTheCodeRanges) {
  // The table holds both ends of each class range, where a shifted limit would show.
  const std::vector<std::pair<int, AccountClass>> cases = {
      {1, AccountClass::CurrentAssets},
      {3, AccountClass::CurrentAssets},
      {4, AccountClass::LongTermAssets},
      {6, AccountClass::LongTermAssets},
      {7, AccountClass::CurrentLiabilities},
      {8, AccountClass::CurrentLiabilities},
      {9, AccountClass::LongTermLiabilities},
      {10, AccountClass::Proprietor},
      {11, AccountClass::Income},
      {15, AccountClass::Income},
      {16, AccountClass::Expenses},
      {40, AccountClass::Expenses},
  };
  for (const auto& [code, kind] : cases) EXPECT_EQ(accountClass(code), kind) << code;
  for (int code = 1; code <= 40; ++code)
    EXPECT_EQ(growsWithCredits(code), code >= 7 && code <= 15) << code;
}

struct PostingCase {
  int debit;
  int credit;
  std::int32_t cents;
  std::vector<std::pair<int, std::int64_t>> expected;  // the balances that are not 0
};

// A debit raises a code that grows with debits and lowers one that grows with credits; a credit
// does the reverse. Debit 7, credit 1 for 2000 therefore takes 2000 off both. A code outside 1 to
// 40 drops the whole posting: with 41 and 11, account 11 stays at 0 too.
TEST(AccountBalances, EachSideGrowsOrFallsByItsClass) {
  const std::vector<PostingCase> cases = {
      {1, 11, 50000, {{1, 50000}, {11, 50000}}},     // fees received in cash
      {16, 1, 5000, {{16, 5000}, {1, -5000}}},       // advertising paid
      {1, 10, 100000, {{1, 100000}, {10, 100000}}},  // owner's deposit
      {7, 1, 2000, {{7, -2000}, {1, -2000}}},        // a payable settled
      {4, 9, 30000, {{4, 30000}, {9, 30000}}},       // equipment on a long-term loan
      {15, 14, 700, {{15, -700}, {14, 700}}},        // income to income
      {3, 3, 900, {}},                               // both sides on one asset cancel
      {12, 12, 900, {}},                             // and on one income code
      {1, 0, 900, {}},                               // a code outside 1 to 40: left out
      {41, 11, 900, {}},
      {-3, 99, 900, {}},
  };
  for (const PostingCase& c : cases) {
    AccountBalances balances{};
    postJournalRecord(balances, posting(c.debit, c.credit, c.cents));
    AccountBalances expected{};
    // The array is indexed by the account code itself. Comparing it whole also catches a change to
    // an account the case does not name.
    for (const auto& [code, cents] : c.expected) expected[static_cast<std::size_t>(code)] = cents;
    EXPECT_EQ(balances, expected) << c.debit << "/" << c.credit;
  }
}

TEST(AccountBalances, SumsPassThe32BitRange) {
  AccountBalances balances{};
  for (int k = 0; k < 3; ++k) postJournalRecord(balances, posting(1, 11, INT32_MAX));
  // The sum is 6,442,450,941. The factor is widened to 64 bits first, because the product in int
  // would overflow.
  EXPECT_EQ(balances[1], 3 * std::int64_t{INT32_MAX});
  EXPECT_EQ(balances[11], 3 * std::int64_t{INT32_MAX});
}

struct FilterCase {
  const char* what;
  BalanceFilter filter;
  JournalRecord record;
  bool admitted;
};

// Both ends of a period are included. A missing first date sets no lower bound, and a missing
// project admits every project, while project 0 admits overhead alone. An empty date sorts before
// 1/1/91: it fails the period of that year but passes when the first date is absent or itself
// empty.
TEST(BalanceFilter, DatesAndProjects) {
  const PackedDate jan1st91 = packDate(1, 1, 91);
  const PackedDate dec31st91 = packDate(12, 31, 91);
  const BalanceFilter year91{jan1st91, dec31st91, std::nullopt};
  const std::vector<FilterCase> cases = {
      {"last day", year91, posting(1, 11, 1, dec31st91), true},
      {"first day", year91, posting(1, 11, 1, jan1st91), true},
      {"the next year", year91, posting(1, 11, 1, packDate(1, 1, 92)), false},
      {"the year before", year91, posting(1, 11, 1, packDate(12, 31, 90)), false},
      {"no date in a period", year91, posting(1, 11, 1, PackedDate{}), false},
      // The high byte decides first: 0x81 0x00 is after 0x80 0xFF.
      {"across the high byte",
       {PackedDate{0x80, 0xFF}, PackedDate{0x81, 0x00}, std::nullopt},
       posting(1, 11, 1, PackedDate{0x81, 0x00}),
       true},
      {"no date from the start",
       {std::nullopt, dec31st91, std::nullopt},
       posting(1, 11, 1, PackedDate{}),
       true},
      {"zero first date",
       {PackedDate{}, dec31st91, std::nullopt},
       posting(1, 11, 1, PackedDate{}),
       true},
      {"the project", {std::nullopt, dec31st91, 2}, posting(1, 11, 1, jan1st91, 2), true},
      {"another project", {std::nullopt, dec31st91, 2}, posting(1, 11, 1, jan1st91, 1), false},
      {"overhead", {std::nullopt, dec31st91, 0}, posting(1, 11, 1, jan1st91, 0), true},
      {"all projects", year91, posting(1, 11, 1, jan1st91, 7), true},
  };
  for (const FilterCase& c : cases) EXPECT_EQ(c.filter.admits(c.record), c.admitted) << c.what;
}

}  // namespace
}  // namespace tallyup
