/*
 * Sorts the journal's records into the postings of the chosen accounts as they are added. Each
 * record becomes one LedgerEntry, which is encoded into the open block of its debit account, its
 * credit account or both, and the totals grow at the same time. A full block goes to LedgerBlocks
 * and only its Place is remembered. Records must be added in file order, because postings are
 * visited in the order they came.
 */
#include "business/ledger_postings.h"

#include <algorithm>
#include <cstring>

namespace tallyup {

LedgerSide ledgerSide(const JournalRecord& record, int account) {
  if (record.debitCode == account) return LedgerSide::Debit;
  if (record.creditCode == account) return LedgerSide::Credit;
  return LedgerSide::None;
}

namespace {
constexpr int kLowestCode = -32768;
constexpr std::size_t kCodes = 65536;
constexpr std::uint8_t kNotChosen = 255;

// The text cut to the width; the stored texts are never shorter, and are
// copied whole in one go, so that the table's look-up reads them at once.
template <std::size_t Width>
void copyText(std::string_view text, std::array<char, Width>& to) {
  if (text.size() >= Width)
    std::memcpy(to.data(), text.data(), Width);
  else
    std::copy_n(text.begin(), text.size(), to.begin());
}
}  // namespace

GeneralLedger::GeneralLedger(std::vector<int> accounts, const FileCalls& calls,
                             std::size_t memoryBudget)
    : accounts_(std::move(accounts)),
      slotOfCode_(kCodes, kNotChosen),
      blocks_(calls, memoryBudget) {
  // 255 marks a code that is not chosen, so the slots must stay below it: a longer list is cut to
  // 254 accounts.
  if (accounts_.size() >= kNotChosen) accounts_.resize(kNotChosen - 1);
  postings_.resize(accounts_.size());
  // Goes backwards so that the first of two equal accounts wins: in 11, 20, 11 the code 11 gets
  // slot 2 and then slot 0.
  for (std::size_t k = accounts_.size(); k-- > 0;) {
    const long code = long{accounts_[k]} - kLowestCode;
    if (code >= 0 && static_cast<std::size_t>(code) < kCodes)
      slotOfCode_[static_cast<std::size_t>(code)] = static_cast<std::uint8_t>(k);
  }
}

std::size_t GeneralLedger::slot(int account) const {
  const long code = long{account} - kLowestCode;
  if (code < 0 || static_cast<std::size_t>(code) >= kCodes) return accounts_.size();
  const std::uint8_t k = slotOfCode_[static_cast<std::size_t>(code)];
  return k == kNotChosen ? accounts_.size() : k;
}

void GeneralLedger::add(int number, const JournalRecord& record) {
  add({number, record.date, record.amount, record.debitCode, record.creditCode, {}, {}},
      record.payee, record.remarks);
}

void GeneralLedger::add(int number, const JournalRecordView& record) {
  add({number, record.date(), record.amount(), record.debitCode(), record.creditCode(), {}, {}},
      record.payee(), record.remarks());
}

void GeneralLedger::add(const LedgerEntry& numbers, std::string_view payee,
                        std::string_view remarks) {
  const std::size_t debit = slot(numbers.debitCode);
  // A record with the same code on both sides is posted once, as a debit, in agreement with
  // ledgerSide.
  const std::size_t credit =
      numbers.creditCode == numbers.debitCode ? accounts_.size() : slot(numbers.creditCode);
  // Leaves before the texts are looked up, so records of accounts not chosen take no room in the
  // text tables.
  if (debit == accounts_.size() && credit == accounts_.size()) return;
  LedgerEntry entry = numbers;
  copyText(payee, entry.payee);
  copyText(remarks, entry.remarks);
  const LedgerEntryCodec::Texts texts = codec_.texts(entry);
  if (debit < accounts_.size()) {
    postings_[debit].totals.debit += entry.amount;
    keep(debit, entry, texts);
  }
  if (credit < accounts_.size()) {
    postings_[credit].totals.credit += entry.amount;
    keep(credit, entry, texts);
  }
}

void GeneralLedger::keep(std::size_t k, const LedgerEntry& entry, LedgerEntryCodec::Texts texts) {
  Postings& postings = postings_[k];
  if (postings.open.empty()) postings.open.resize(kBlockBytes);
  // Tested with the longest entry before encoding, so a block is put away once more than 8128 of
  // its 8192 bytes are used and no entry is split between blocks. postings.last runs on across
  // blocks, which therefore have to be decoded from the first one on.
  if (postings.used + LedgerEntryCodec::kMaxBytes > kBlockBytes) {
    postings.blocks.push_back(blocks_.put(postings.open.data(), postings.used));
    postings.used = 0;
  }
  std::uint8_t* at = postings.open.data() + postings.used;
  postings.used = static_cast<std::size_t>(
      codec_.encode(entry, texts, accounts_[k], postings.last, at) - postings.open.data());
}

bool GeneralLedger::hasPostings(int account) const {
  const std::size_t k = slot(account);
  return k < accounts_.size() && (!postings_[k].blocks.empty() || postings_[k].used > 0);
}

LedgerTotals GeneralLedger::totals(int account) const {
  const std::size_t k = slot(account);
  return k < accounts_.size() ? postings_[k].totals : LedgerTotals{};
}

}  // namespace tallyup
