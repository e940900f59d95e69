#include "bank/bank_record.h"

#include "runtime/field_codec.h"

namespace tallyup {

namespace {
constexpr std::size_t kType = 0;
constexpr std::size_t kBudgetCode = 1;
constexpr std::size_t kCheckNumber = 4;
constexpr std::size_t kDate = 6;
constexpr std::size_t kAmount = 8;
constexpr std::size_t kTaxCode = 12;
constexpr std::size_t kPayee = 14;
constexpr std::size_t kPurpose = 34;
constexpr std::size_t kStatus = 54;
constexpr std::size_t kBalance = 55;
constexpr std::size_t kBudgetCodeWidth = 3;
constexpr std::size_t kTextWidth = 20;
}  // namespace

BankRecord BankRecord::decode(const RecordBytes& r) {
  BankRecord record;
  decodeInto(record, r);
  return record;
}

void decodeInto(BankRecord& record, const RecordBytes& r) {
  codec::getText(r, kType, 1, record.type);
  codec::getText(r, kBudgetCode, kBudgetCodeWidth, record.budgetCode);
  record.checkNumber = codec::getInt16(r, kCheckNumber);
  record.date = codec::getDate(r, kDate);
  record.amount = codec::getInt32(r, kAmount);
  record.taxCode = codec::getInt16(r, kTaxCode);
  codec::getText(r, kPayee, kTextWidth, record.payee);
  codec::getText(r, kPurpose, kTextWidth, record.purpose);
  codec::getText(r, kStatus, 1, record.status);
  record.balance = codec::getInt32(r, kBalance);
}

RecordBytes BankRecord::encode() const {
  RecordBytes r(kBankRecordLength, 0);
  codec::putText(r, kType, 1, type);
  codec::putText(r, kBudgetCode, kBudgetCodeWidth, budgetCode);
  codec::putInt16(r, kCheckNumber, checkNumber);
  codec::putDate(r, kDate, date);
  codec::putInt32(r, kAmount, amount);
  codec::putInt16(r, kTaxCode, taxCode);
  codec::putText(r, kPayee, kTextWidth, payee);
  codec::putText(r, kPurpose, kTextWidth, purpose);
  codec::putText(r, kStatus, 1, status);
  codec::putInt32(r, kBalance, balance);
  return r;
}

}  // namespace tallyup
