/*
 * Converts a bank record between its stored bytes and the BankRecord struct. Decoding reads
 * through BankRecordView and encoding writes at the same view's offsets, so both directions follow
 * one layout.
 */
#include "bank/bank_record.h"

#include "runtime/field_codec.h"

namespace tallyup {

namespace {
using F = BankRecordView;
}  // namespace

BankRecord BankRecord::decode(const RecordBytes& r) {
  BankRecord record;
  decodeInto(record, r);
  return record;
}

// The view's texts point into r, so assign copies them and the record stays valid after the bytes
// are reused.
void decodeInto(BankRecord& record, const RecordBytes& r) {
  const BankRecordView v(r.data());
  record.type.assign(v.type());
  record.budgetCode.assign(v.budgetCode());
  record.checkNumber = v.checkNumber();
  record.date = v.date();
  record.amount = v.amount();
  record.taxCode = v.taxCode();
  record.payee.assign(v.payee());
  record.purpose.assign(v.purpose());
  record.status.assign(v.status());
  record.balance = v.balance();
}

RecordBytes BankRecord::encode() const {
  // The balance starts at byte 55 and takes four, so bytes 59 to 63 keep the zeros set here.
  RecordBytes r(kBankRecordLength, 0);
  codec::putText(r, F::kType, 1, type);
  codec::putText(r, F::kBudgetCode, F::kBudgetCodeWidth, budgetCode);
  codec::putInt16(r, F::kCheckNumber, checkNumber);
  codec::putDate(r, F::kDate, date);
  codec::putInt32(r, F::kAmount, amount);
  codec::putInt16(r, F::kTaxCode, taxCode);
  codec::putText(r, F::kPayee, F::kTextWidth, payee);
  codec::putText(r, F::kPurpose, F::kTextWidth, purpose);
  codec::putText(r, F::kStatus, 1, status);
  codec::putInt32(r, F::kBalance, balance);
  return r;
}

}  // namespace tallyup
