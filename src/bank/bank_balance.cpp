/*
 * Decides what a save writes without writing anything itself. readBankBasis takes the records a
 * save depends on, and saveBankTexts turns the typed texts and that basis into either a refusal or
 * the list of records to write. The caller does the writing, and should hold the file's lock from
 * the reading of the basis until then, or the balance may be carried from a stale record.
 */
#include "bank/bank_balance.h"

#include <cstdint>

#include "bank/bank_texts.h"
#include "kit/date_field.h"
#include "runtime/rounding.h"

namespace tallyup {

BankBasis readBankBasis(const DataFile<BankRecord>& file, int corrected) {
  BankBasis basis;
  // A damaged file's balance is kept in its last whole record.
  basis.lastNumber = balanceRecord(file);
  basis.last = file.read(basis.lastNumber);
  basis.corrected = corrected;
  if (corrected > 0) basis.old = file.read(corrected);
  return basis;
}

BankSave saveBankTexts(const std::vector<std::string>& typed, const BankBasis& basis) {
  const std::string type = bankFormText(typed, kTypeField);
  if (type != "W" && type != "D") return BankRefusal{"Transaction Type must be W or D"};
  const std::string status = bankFormText(typed, kStatusField);
  if (status != "O" && status != "C") return BankRefusal{"Status must be O or C"};
  if (const auto problem = dateFieldProblem(bankFormText(typed, kDateField)))
    return BankRefusal{*problem, kDateField};

  BankFormTexts texts = typed;
  // Fields are numbered from 1, so this leaves the texts up to and including the status.
  texts.resize(kStatusField);
  if (type == "W") texts[kAmountField - 1] = withdrawalAmount(texts[kAmountField - 1]);
  // A correction starts from the old record, so its balance stays unless set below.
  BankRecord record = basis.corrected > 0 ? basis.old : BankRecord{};
  if (!fillBankRecord(record, texts)) return BankRefusal{bankTextsProblem(texts)};

  const std::int64_t lastBalance = basis.lastNumber > 0 ? basis.last.balance : 0;
  if (basis.corrected == 0) {
    const std::int64_t balance = lastBalance + record.amount;
    if (!fitsInt32(balance)) return BankRefusal{"The balance would be too large"};
    record.balance = static_cast<std::int32_t>(balance);
    return std::vector<BankWrite>{{0, record}};
  }

  // Correcting -2500 to -3000 gives a change of -500, so a last balance of 100000 becomes 99500.
  const std::int64_t change = std::int64_t{record.amount} - basis.old.amount;
  // A file without a whole record keeps its balance in the record corrected.
  const bool isLast = basis.corrected == basis.lastNumber || basis.lastNumber == 0;
  const std::int64_t balance = (isLast ? basis.old.balance : lastBalance) + change;
  if (!fitsInt32(balance)) return BankRefusal{"The balance would be too large"};
  if (isLast) {
    record.balance = static_cast<std::int32_t>(balance);
    return std::vector<BankWrite>{{basis.corrected, record}};
  }
  std::vector<BankWrite> writes{{basis.corrected, record}};
  // An unchanged amount leaves the last record unwritten.
  if (change != 0) {
    BankRecord last = basis.last;
    last.balance = static_cast<std::int32_t>(balance);
    writes.push_back({basis.lastNumber, last});
  }
  return writes;
}

}  // namespace tallyup
