/*
 * Checks how journal records become postings of the chosen accounts: which side a record falls on,
 * the order and totals of what GeneralLedger gathers, and what it keeps of the texts. add() takes
 * a record with its number, counted from 1, and forEachPosting() hands the entries back in that
 * order. The later tests feed in one long journal, some with small memory budgets or a scratch
 * file that stops taking writes, and expect the same postings each time.
 */
#include "business/ledger_postings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "support/data_files.h"

namespace tallyup {
namespace {

JournalRecord ledgerRecord(int debit, int credit, std::int32_t cents,
                           const std::string& remarks = "") {
  JournalRecord r;
  r.debitCode = static_cast<std::int16_t>(debit);
  r.creditCode = static_cast<std::int16_t>(credit);
  r.amount = cents;
  r.payee = "Payee of the posting";
  r.remarks = remarks;
  return r;
}

TEST(LedgerSide, DebitFirstThenCredit) {
  EXPECT_EQ(ledgerSide(ledgerRecord(1, 11, 1), 1), LedgerSide::Debit);
  EXPECT_EQ(ledgerSide(ledgerRecord(1, 11, 1), 11), LedgerSide::Credit);
  EXPECT_EQ(ledgerSide(ledgerRecord(1, 11, 1), 2), LedgerSide::None);
  EXPECT_EQ(ledgerSide(ledgerRecord(5, 5, 1), 5), LedgerSide::Debit);
}

std::vector<int> numbers(const GeneralLedger& ledger, int account) {
  std::vector<int> result;
  ledger.forEachPosting(account, [&](const LedgerEntry& e) { result.push_back(e.number); });
  return result;
}

TEST(GeneralLedger, GathersEachAccountsPostingsInFileOrder) {
  GeneralLedger ledger({1, 11, 16, 40});
  // Record 3 touches none of the chosen accounts and leaves no posting; record 6 counts for
  // account 1 by its credit, although 99 is not chosen.
  const std::vector<JournalRecord> journal = {
      ledgerRecord(1, 11, 25000), ledgerRecord(16, 1, 10000), ledgerRecord(2, 3, 500),
      ledgerRecord(11, 11, 700),  ledgerRecord(1, 40, 300),   ledgerRecord(99, 1, 1)};
  for (std::size_t k = 0; k < journal.size(); ++k) ledger.add(static_cast<int>(k) + 1, journal[k]);
  EXPECT_EQ(numbers(ledger, 1), (std::vector<int>{1, 2, 5, 6}));
  EXPECT_EQ(numbers(ledger, 11), (std::vector<int>{1, 4}));  // once though on both sides
  EXPECT_EQ(numbers(ledger, 16), (std::vector<int>{2}));
  EXPECT_EQ(numbers(ledger, 40), (std::vector<int>{5}));
  EXPECT_FALSE(ledger.hasPostings(2));  // not chosen

  const LedgerTotals cash = ledger.totals(1);
  // Records 1 and 5 debit account 1 with 25000 + 300; records 2 and 6 credit it with 10000 + 1.
  EXPECT_EQ(cash.debit, 25300);
  EXPECT_EQ(cash.credit, 10001);
  const LedgerTotals fees = ledger.totals(11);
  // Record 4 has 11 on both sides and counts as a debit only, so its 700 is not in the credits.
  EXPECT_EQ(fees.debit, 700);
  EXPECT_EQ(fees.credit, 25000);
}

TEST(GeneralLedger, TheTotalsArePrintedUnlessBothAreZero) {
  // The totals are {debit, credit} and are not set off against each other: 250 and 100 stay as
  // they are. In the last case debits of 250 and -250 add up to 0, so nothing is printed although
  // there are two postings.
  const struct {
    const char* what;
    std::vector<JournalRecord> journal;
    LedgerTotals totals;
    bool printed;
  } cases[] = {
      {"debits only", {ledgerRecord(1, 11, 250), ledgerRecord(1, 12, 50)}, {300, 0}, true},
      {"credits only", {ledgerRecord(16, 1, 100)}, {0, 100}, true},
      {"both", {ledgerRecord(1, 11, 250), ledgerRecord(16, 1, 100)}, {250, 100}, true},
      {"amounts of 0", {ledgerRecord(1, 11, 0), ledgerRecord(16, 1, 0)}, {0, 0}, false},
      {"debits and credits that cancel",
       {ledgerRecord(1, 11, 250), ledgerRecord(1, 11, -250)},
       {0, 0},
       false},
  };
  for (const auto& c : cases) {
    GeneralLedger ledger({1});
    for (std::size_t k = 0; k < c.journal.size(); ++k)
      ledger.add(static_cast<int>(k) + 1, c.journal[k]);
    const LedgerTotals totals = ledger.totals(1);
    EXPECT_TRUE(ledger.hasPostings(1)) << c.what;
    EXPECT_EQ(totals.debit, c.totals.debit) << c.what;
    EXPECT_EQ(totals.credit, c.totals.credit) << c.what;
    EXPECT_EQ(totals.printed(), c.printed) << c.what;
  }
}

TEST(GeneralLedger, AnyCodeCanBeChosenAlone) {
  // 0 and a negative code are accounts like the others. Record 1 touches none of the four, so only
  // number 2 may come back.
  for (const int account : {0, 99, -5, 32767}) {
    GeneralLedger ledger({account});
    ledger.add(1, ledgerRecord(1, 11, 100));
    ledger.add(2, ledgerRecord(account, 1, 100));
    EXPECT_EQ(numbers(ledger, account), (std::vector<int>{2})) << account;
  }
  GeneralLedger outside({70000});
  outside.add(1, ledgerRecord(4464, 1, 100));  // 70000 as 16 bits would be 4464
  EXPECT_FALSE(outside.hasPostings(70000));
}

TEST(GeneralLedger, KeepsThePayeeAndTheFirst19CharactersOfTheRemarks) {
  GeneralLedger ledger({1});
  ledger.add(1, ledgerRecord(1, 11, 100, "Remarks of forty characters, not more!!"));
  std::vector<LedgerEntry> entries;
  ledger.forEachPosting(1, [&](const LedgerEntry& e) { entries.push_back(e); });
  ASSERT_EQ(entries.size(), 1u);
  const LedgerEntry& e = entries[0];
  EXPECT_EQ(std::string(e.payee.begin(), e.payee.end()), "Payee of the posting");
  EXPECT_EQ(std::string(e.remarks.begin(), e.remarks.end()), "Remarks of forty ch");
}

// Three accounts of a long journal, every record posting to two of them
// (record n debits 2 when n is a multiple of 3, else 1, and credits 2 when n
// is odd, else 3): the numbers of account 2's postings.
std::vector<int> longJournal(GeneralLedger& ledger) {
  std::vector<int> account2;
  for (int n = 1; n <= 3000; ++n) {
    const bool debits2 = n % 3 == 0, credits2 = n % 2 == 1;
    // Amount and remarks both repeat n, so a posting read back can be checked against its own
    // number. Record 3 has account 2 on both sides and is noted once.
    ledger.add(n, ledgerRecord(debits2 ? 2 : 1, credits2 ? 2 : 3, n, std::to_string(n)));
    if (debits2 || credits2) account2.push_back(n);
  }
  return account2;
}

TEST(GeneralLedger, ALongJournalComesBackWholeAndInOrderWhetherTheScratchFileTakesItOrNot) {
  // -1 stands for no limit and becomes 1 << 30.
  for (const int writes : {-1, 0, 5}) {  // every write, none, the first five
    testing::WritesThatStop stop{writes < 0 ? 1 << 30 : writes};
    const FileCalls calls = stop.calls();
    // Declared last, the ledger is destroyed while stop and calls still exist.
    GeneralLedger ledger({1, 2, 3}, calls);
    const std::vector<int> account2 = longJournal(ledger);
    EXPECT_EQ(numbers(ledger, 2), account2) << writes;
    // Account 1 is debited by the 2000 numbers that are not multiples of 3, account 3 credited by
    // the 1500 even ones.
    EXPECT_EQ(numbers(ledger, 1).size(), 2000u) << writes;
    EXPECT_EQ(numbers(ledger, 3).size(), 1500u) << writes;
    // Debits of the multiples of 3, credits of the odd numbers that are not.
    std::int64_t debit = 0, credit = 0;
    // Record 9 is odd and a multiple of 3: it counts as a debit, so the credits leave it out. The
    // sums are 1501500 and 1500000.
    for (int n = 3; n <= 3000; n += 3) debit += n;
    for (int n = 1; n <= 3000; n += 2) credit += n % 3 == 0 ? 0 : n;
    EXPECT_EQ(ledger.totals(2).debit, debit) << writes;
    EXPECT_EQ(ledger.totals(2).credit, credit) << writes;
  }
}

TEST(GeneralLedger, PostingsPastTheMemoryBudgetGoToTheScratchFileOrStayWhenItFails) {
  // The full budget must lead to no write at all, a smaller one to at least one try. Where the
  // file takes only 1 or 2 writes, what it refuses has to stay in memory, and the postings must
  // still come back in order.
  const struct {
    std::size_t budget;
    int writes;  // that the scratch file takes
  } cases[] = {
      {GeneralLedger::kMemoryBudget, 1 << 30},  // a short journal needs no file
      {0, 1 << 30},
      {0, 0},
      {0, 1},
      {20000, 1 << 30},
      {20000, 2},
  };
  for (const auto& c : cases) {
    testing::WritesThatStop stop{c.writes};
    const FileCalls calls = stop.calls();
    GeneralLedger ledger({1, 2, 3}, calls, c.budget);
    const std::vector<int> account2 = longJournal(ledger);
    // A refused write lowers left too: with 0 writes allowed, one try leaves it below 0, and that
    // is how the row {0, 0} counts as tried.
    const bool scratchTried = stop.left < c.writes;
    EXPECT_EQ(scratchTried, c.budget < GeneralLedger::kMemoryBudget) << c.budget << " " << c.writes;
    std::vector<int> back;
    // A failed write is no failed reading: the result is true for every row, since no posting was
    // lost.
    EXPECT_TRUE(ledger.forEachPosting(2, [&](const LedgerEntry& e) {
      // Read up to the first zero byte; the number has at most 4 digits, so the 19 characters have
      // room for one.
      EXPECT_EQ(std::string(e.remarks.data()), std::to_string(e.number));
      back.push_back(e.number);
    }));
    EXPECT_EQ(back, account2) << c.budget << " " << c.writes;
    EXPECT_EQ(numbers(ledger, 3).size(), 1500u) << c.budget << " " << c.writes;
  }
}

// A visitor may keep a pointer to the entry of the visit before: the ledger must not overwrite it
// while handing out the next one, even when that comes from another block. Entries further back
// are not checked.
TEST(GeneralLedger, TheEntryVisitedBeforeStaysAsItWasAcrossBlocks) {
  GeneralLedger ledger({1, 2, 3});
  longJournal(ledger);
  const LedgerEntry* before = nullptr;
  int beforeNumber = 0, checked = 0;
  EXPECT_TRUE(ledger.forEachPosting(2, [&](const LedgerEntry& e) {
    if (before) {
      EXPECT_EQ(before->number, beforeNumber);
      EXPECT_EQ(std::string(before->remarks.data()), std::to_string(beforeNumber));
      ++checked;
    }
    before = &e;
    beforeNumber = e.number;
  }));
  // Account 2 has 2000 postings, which makes 1999 comparisons; the bound catches a loop that
  // hardly ran.
  EXPECT_GT(checked, 1000);
  EXPECT_EQ(before->number, beforeNumber);  // and after the last visit
}

}  // namespace
}  // namespace tallyup
