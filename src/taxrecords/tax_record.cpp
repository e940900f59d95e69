#include "taxrecords/tax_record.h"

#include "runtime/field_codec.h"

namespace tallyup {

namespace {
constexpr std::size_t kCode = 0;
constexpr std::size_t kDate = 2;
constexpr std::size_t kAmount = 4;
constexpr std::size_t kPayee = 8;
constexpr std::size_t kPurpose = 28;
constexpr std::size_t kTextWidth = 20;
}  // namespace

TaxRecord TaxRecord::decode(const RecordBytes& r) {
  TaxRecord record;
  decodeInto(record, r);
  return record;
}

void decodeInto(TaxRecord& record, const RecordBytes& r) {
  record.code = codec::getInt16(r, kCode);
  record.date = codec::getDate(r, kDate);
  record.amount = codec::getInt32(r, kAmount);
  codec::getText(r, kPayee, kTextWidth, record.payee);
  codec::getText(r, kPurpose, kTextWidth, record.purpose);
}

RecordBytes TaxRecord::encode() const {
  RecordBytes r(kTaxRecordLength, 0);
  codec::putInt16(r, kCode, code);
  codec::putDate(r, kDate, date);
  codec::putInt32(r, kAmount, amount);
  codec::putText(r, kPayee, kTextWidth, payee);
  codec::putText(r, kPurpose, kTextWidth, purpose);
  return r;
}

}  // namespace tallyup
