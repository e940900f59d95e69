#pragma once
// The general ledger's postings: which side of an account a record is on,
// and the postings of the chosen accounts gathered in one pass over the
// journal, so that a ledger of all 40 accounts reads the file once.
#include <array>
#include <cstdint>
#include <vector>

#include "business/journal_record.h"

namespace tallyup {

enum class LedgerSide { None, Debit, Credit };

// A record whose debit and credit codes are both the account is a debit.
LedgerSide ledgerSide(const JournalRecord& record, int account);

// What a ledger line shows of a record.
struct LedgerEntry {
  std::int32_t number = 0;  // record number
  PackedDate date{};
  std::int32_t amount = 0;  // cents
  std::int16_t debitCode = 0;
  std::int16_t creditCode = 0;
  std::array<char, 20> payee{};
  std::array<char, 19> remarks{};  // the first 19 characters
};

struct LedgerTotals {
  std::int64_t debit = 0;  // cents
  std::int64_t credit = 0;

  // An account's totals line is printed unless both totals are 0.
  bool printed() const { return debit != 0 || credit != 0; }
};

class GeneralLedger {
 public:
  // The accounts in the order their sections are printed (at most 255);
  // room is made for the records expected.
  explicit GeneralLedger(std::vector<int> accounts, int expectedRecords = 0);

  // Record number n of the journal, in file order.
  void add(int number, const JournalRecord& record);

  const std::vector<int>& accounts() const { return accounts_; }
  // visit(entry) for the entries of one of the accounts, in file order.
  template <typename Visit>
  void forEachPosting(int account, Visit visit) const {
    const std::size_t k = slot(account);
    if (k == accounts_.size()) return;
    // An account's entries lie far apart in a long journal; asking for the
    // ones a few postings ahead keeps the visit from waiting on memory.
    const std::vector<std::uint32_t>& postings = postings_[k];
    for (std::size_t i = 0; i < postings.size(); ++i) {
      if (i + kPrefetchAhead < postings.size()) {
        const LedgerEntry& ahead = entries_[postings[i + kPrefetchAhead]];
        __builtin_prefetch(&ahead);
        __builtin_prefetch(&ahead.remarks.back());
      }
      visit(entries_[postings[i]]);
    }
  }
  bool hasPostings(int account) const;
  LedgerTotals totals(int account) const;

 private:
  static constexpr std::size_t kPrefetchAhead = 16;
  // Where an account's postings are kept; accounts_.size() for one not chosen.
  std::size_t slot(int account) const;

  std::vector<int> accounts_;
  // The slot of every 16-bit code, so that a record is placed without a search.
  std::vector<std::uint8_t> slotOfCode_;
  std::vector<LedgerEntry> entries_;  // each record once, though it may post to two accounts
  std::vector<std::vector<std::uint32_t>> postings_;  // per account, indexes into entries_
  std::vector<LedgerTotals> totals_;                  // per account, summed as records come
};

}  // namespace tallyup
