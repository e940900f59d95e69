#pragma once
// What a ledger line shows of a record, and the few bytes it is kept in
// until its account is printed: the record number as the step from the
// account's posting before, the amount and the other account in as few
// bytes as they need, and the payee and remarks as their numbers in tables
// of the texts seen.
#include <array>
#include <cstddef>
#include <cstdint>

#include "business/ledger_text_table.h"
#include "kit/conversions.h"

namespace tallyup {

struct LedgerEntry {
  std::int32_t number = 0;  // record number
  PackedDate date{};
  std::int32_t amount = 0;  // cents
  std::int16_t debitCode = 0;
  std::int16_t creditCode = 0;
  std::array<char, 20> payee{};
  std::array<char, 19> remarks{};  // the first 19 characters
};

class LedgerEntryCodec {
 public:
  // The most bytes an entry takes.
  static constexpr std::size_t kMaxBytes = 64;

  // An entry's texts as numbers in the tables (kNone: written out).
  struct Texts {
    std::uint32_t payee;
    std::uint32_t remarks;
  };
  Texts texts(const LedgerEntry& entry);

  // The entry as a posting of the account (its debit or its credit code),
  // written at `to`, after the account's posting of record `previous`
  // (0 before the first), which becomes the entry's: the end of its bytes.
  std::uint8_t* encode(const LedgerEntry& entry, Texts texts, int account, std::int32_t& previous,
                       std::uint8_t* to) const;
  // The entry written at `from` the same way, into `entry`: the end of its bytes.
  const std::uint8_t* decode(const std::uint8_t* from, int account, std::int32_t& previous,
                             LedgerEntry& entry) const;

 private:
  LedgerTextTable<20> payees_;
  LedgerTextTable<19> remarks_;
};

}  // namespace tallyup
