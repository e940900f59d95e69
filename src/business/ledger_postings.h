#pragma once
// The general ledger's postings: which side of an account a record is on,
// and the postings of the chosen accounts gathered in one pass over the
// journal, so that a ledger of all 40 accounts reads the file once, in a
// memory that does not grow with the journal.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "business/journal_record.h"
#include "business/ledger_blocks.h"
#include "business/ledger_entry.h"
#include "runtime/file_calls.h"

namespace tallyup {

enum class LedgerSide { None, Debit, Credit };

// A record whose debit and credit codes are both the account is a debit.
LedgerSide ledgerSide(const JournalRecord& record, int account);

struct LedgerTotals {
  std::int64_t debit = 0;  // cents
  std::int64_t credit = 0;

  // An account's totals line is printed unless both totals are 0.
  bool printed() const { return debit != 0 || credit != 0; }
};

class GeneralLedger {
 public:
  // Postings kept in memory before any go to the scratch file.
  static constexpr std::size_t kMemoryBudget = std::size_t{2} << 20;

  // The accounts in the order their sections are printed (at most 255). An
  // account's postings go a block at a time to memory up to the budget and
  // then to a scratch file made through the calls, so that the ledger's
  // memory stays the same however long the journal; where the scratch file
  // cannot be written they stay in memory.
  explicit GeneralLedger(std::vector<int> accounts, const FileCalls& calls = systemFileCalls(),
                         std::size_t memoryBudget = kMemoryBudget);

  // Record number n of the journal, in file order.
  void add(int number, const JournalRecord& record);
  void add(int number, const JournalRecordView& record);

  const std::vector<int>& accounts() const { return accounts_; }
  // visit(entry) for the entries of one of the accounts, in file order; the
  // entry visited last stays as it is until the next call. False when the
  // scratch file could not be read back: the visits stopped there.
  template <typename Visit>
  bool forEachPosting(int account, Visit visit) const {
    const std::size_t k = slot(account);
    if (k == accounts_.size()) return true;
    const Postings& postings = postings_[k];
    std::int32_t number = 0;
    const auto visitBlock = [&](const std::uint8_t* at, std::size_t size) {
      for (const std::uint8_t* end = at + size; at < end;) {
        // Two entries taken in turn, so that the one visited before stays.
        LedgerEntry& entry = visited_[which_ ^= 1];
        at = codec_.decode(at, accounts_[k], number, entry);
        visit(entry);
      }
    };
    for (const LedgerBlocks::Place& place : postings.blocks) {
      const std::uint8_t* bytes = blocks_.bytes(place, readBack_);
      if (bytes == nullptr) return false;
      visitBlock(bytes, place.size);
    }
    visitBlock(postings.open.data(), postings.used);
    return true;
  }
  bool hasPostings(int account) const;
  LedgerTotals totals(int account) const;

 private:
  static constexpr std::size_t kBlockBytes = 8192;

  struct Postings {
    std::vector<LedgerBlocks::Place> blocks;  // put away, in file order
    std::vector<std::uint8_t> open;           // the block being filled
    std::size_t used = 0;                     // of open
    std::int32_t last = 0;                    // the record number of the last posting
    LedgerTotals totals;                      // summed as records come
  };

  // Where an account's postings are kept; accounts_.size() for one not chosen.
  std::size_t slot(int account) const;
  // The record's entry kept for its accounts, when one of them is chosen.
  void add(const LedgerEntry& entry, std::string_view payee, std::string_view remarks);
  void keep(std::size_t k, const LedgerEntry& entry, LedgerEntryCodec::Texts texts);

  std::vector<int> accounts_;
  // The slot of every 16-bit code, so that a record is placed without a search.
  std::vector<std::uint8_t> slotOfCode_;
  std::vector<Postings> postings_;  // per account
  LedgerEntryCodec codec_;
  LedgerBlocks blocks_;
  mutable std::vector<std::uint8_t> readBack_;
  mutable std::array<LedgerEntry, 2> visited_;
  mutable std::size_t which_ = 0;
};

}  // namespace tallyup
