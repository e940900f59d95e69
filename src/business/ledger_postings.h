#pragma once
// The general ledger's postings: which side of an account a record is on,
// and the postings of the chosen accounts gathered in one pass over the
// journal, so that a ledger of all 40 accounts reads the file once, in a
// memory that does not grow with the journal.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "business/journal_record.h"
#include "runtime/file_calls.h"
#include "runtime/scratch_file.h"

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
static_assert(std::is_trivially_copyable_v<LedgerEntry>, "written to the scratch file as bytes");

struct LedgerTotals {
  std::int64_t debit = 0;  // cents
  std::int64_t credit = 0;

  // An account's totals line is printed unless both totals are 0.
  bool printed() const { return debit != 0 || credit != 0; }
};

class GeneralLedger {
 public:
  // The accounts in the order their sections are printed (at most 255). An
  // account's postings go to a scratch file made through calls a block at a
  // time, so that the ledger's memory stays the same however long the
  // journal; where the scratch file cannot be written they stay in memory.
  explicit GeneralLedger(std::vector<int> accounts, const FileCalls& calls = systemFileCalls());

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
    std::size_t which = 0;
    for (const std::int64_t offset : postings.written) {
      // Two buffers taken in turn, so that the entry visited before stays.
      std::vector<LedgerEntry>& block = readBack_[which ^= 1];
      if (!readBlock(offset, block)) return false;
      for (const LedgerEntry& entry : block) visit(entry);
    }
    for (const LedgerEntry& entry : postings.kept) visit(entry);
    return true;
  }
  bool hasPostings(int account) const;
  LedgerTotals totals(int account) const;

 private:
  static constexpr std::size_t kBlock = 256;  // entries written at a time

  struct Postings {
    std::vector<std::int64_t> written;  // where each block is in the scratch file
    std::vector<LedgerEntry> kept;      // those after them
    LedgerTotals totals;                // summed as records come
  };

  // Where an account's postings are kept; accounts_.size() for one not chosen.
  std::size_t slot(int account) const;
  // The record's entry kept for its accounts, when one of them is chosen.
  void add(const LedgerEntry& entry, std::string_view payee, std::string_view remarks);
  void keep(Postings& postings, const LedgerEntry& entry);
  bool readBlock(std::int64_t offset, std::vector<LedgerEntry>& block) const;

  std::vector<int> accounts_;
  // The slot of every 16-bit code, so that a record is placed without a search.
  std::vector<std::uint8_t> slotOfCode_;
  std::vector<Postings> postings_;  // per account
  const FileCalls* calls_;
  std::optional<ScratchFile> scratch_;
  bool writing_ = true;  // until the scratch file fails
  mutable std::array<std::vector<LedgerEntry>, 2> readBack_;
};

}  // namespace tallyup
