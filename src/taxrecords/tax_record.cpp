/*
 * Converts tax records between their stored bytes and a TaxRecord, using the offsets of
 * TaxRecordView in both directions.
 */
#include "taxrecords/tax_record.h"

#include "runtime/field_codec.h"

namespace tallyup {

namespace {
using F = TaxRecordView;
}  // namespace

TaxRecord TaxRecord::decode(const RecordBytes& r) {
  TaxRecord record;
  decodeInto(record, r);
  return record;
}

void decodeInto(TaxRecord& record, const RecordBytes& r) {
  const TaxRecordView v(r.data());
  record.code = v.code();
  record.date = v.date();
  record.amount = v.amount();
  // assign copies the characters, so the record does not depend on the bytes afterwards.
  record.payee.assign(v.payee());
  record.purpose.assign(v.purpose());
}

RecordBytes TaxRecord::encode() const {
  // The fields fill the record without gaps: 2 + 2 + 4 + 20 + 20 = 48 bytes.
  RecordBytes r(kTaxRecordLength, 0);
  codec::putInt16(r, F::kCode, code);
  codec::putDate(r, F::kDate, date);
  codec::putInt32(r, F::kAmount, amount);
  codec::putText(r, F::kPayee, F::kTextWidth, payee);
  codec::putText(r, F::kPurpose, F::kTextWidth, purpose);
  return r;
}

}  // namespace tallyup
