#include "business/ledger_postings.h"

#include <algorithm>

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
}  // namespace

GeneralLedger::GeneralLedger(std::vector<int> accounts, const FileCalls& calls)
    : accounts_(std::move(accounts)), slotOfCode_(kCodes, kNotChosen), calls_(&calls) {
  if (accounts_.size() >= kNotChosen) accounts_.resize(kNotChosen - 1);
  postings_.resize(accounts_.size());
  for (Postings& postings : postings_) postings.kept.reserve(kBlock);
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
  const std::size_t credit =
      numbers.creditCode == numbers.debitCode ? accounts_.size() : slot(numbers.creditCode);
  if (debit == accounts_.size() && credit == accounts_.size()) return;
  LedgerEntry entry = numbers;
  std::copy_n(payee.begin(), std::min(payee.size(), entry.payee.size()), entry.payee.begin());
  std::copy_n(remarks.begin(), std::min(remarks.size(), entry.remarks.size()),
              entry.remarks.begin());
  if (debit < accounts_.size()) {
    postings_[debit].totals.debit += entry.amount;
    keep(postings_[debit], entry);
  }
  if (credit < accounts_.size()) {
    postings_[credit].totals.credit += entry.amount;
    keep(postings_[credit], entry);
  }
}

void GeneralLedger::keep(Postings& postings, const LedgerEntry& entry) {
  postings.kept.push_back(entry);
  if (postings.kept.size() < kBlock || !writing_) return;
  if (!scratch_) scratch_ = ScratchFile::create(*calls_);
  const std::optional<std::int64_t> at =
      scratch_ ? scratch_->append(postings.kept.data(), kBlock * sizeof(LedgerEntry))
               : std::nullopt;
  if (!at) {
    writing_ = false;  // from here on everything stays in memory
    return;
  }
  postings.written.push_back(*at);
  postings.kept.clear();
}

bool GeneralLedger::readBlock(std::int64_t offset, std::vector<LedgerEntry>& block) const {
  block.resize(kBlock);
  return scratch_->read(offset, block.data(), kBlock * sizeof(LedgerEntry));
}

bool GeneralLedger::hasPostings(int account) const {
  const std::size_t k = slot(account);
  return k < accounts_.size() && (!postings_[k].written.empty() || !postings_[k].kept.empty());
}

LedgerTotals GeneralLedger::totals(int account) const {
  const std::size_t k = slot(account);
  return k < accounts_.size() ? postings_[k].totals : LedgerTotals{};
}

}  // namespace tallyup
