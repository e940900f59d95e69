/*
 * Turns stored journal bytes into a JournalRecord and back, both ways by the offsets and widths of
 * JournalRecordView, so the two directions cannot drift apart.
 */
#include "business/journal_record.h"

#include "runtime/field_codec.h"

namespace tallyup {

namespace {
using F = JournalRecordView;
}  // namespace

JournalRecord JournalRecord::decode(const RecordBytes& r) {
  JournalRecord record;
  decodeInto(record, r);
  return record;
}

void decodeInto(JournalRecord& record, const RecordBytes& r) {
  const JournalRecordView v(r.data());
  record.date = v.date();
  record.amount = v.amount();
  record.debitCode = v.debitCode();
  record.creditCode = v.creditCode();
  record.project = v.project();
  // The views point into r; assign copies their characters, so the record outlives the buffer.
  record.reference.assign(v.reference());
  record.payee.assign(v.payee());
  record.remarks.assign(v.remarks());
}

RecordBytes JournalRecord::encode() const {
  // Starts as zeros: the remarks end at 42 + 40 = 82, and bytes 82 to 89 are left untouched.
  RecordBytes r(kJournalRecordLength, 0);
  codec::putDate(r, F::kDate, date);
  codec::putInt32(r, F::kAmount, amount);
  codec::putInt16(r, F::kDebitCode, debitCode);
  codec::putInt16(r, F::kCreditCode, creditCode);
  codec::putInt16(r, F::kProject, project);
  codec::putText(r, F::kReference, F::kReferenceWidth, reference);
  codec::putText(r, F::kPayee, F::kPayeeWidth, payee);
  codec::putText(r, F::kRemarks, F::kRemarksWidth, remarks);
  return r;
}

}  // namespace tallyup
