#include "business/journal_record.h"

#include "runtime/field_codec.h"

namespace tallyup {

namespace {
constexpr std::size_t kDate = 0;
constexpr std::size_t kAmount = 2;
constexpr std::size_t kDebitCode = 6;
constexpr std::size_t kCreditCode = 8;
constexpr std::size_t kProject = 10;
constexpr std::size_t kReference = 12;
constexpr std::size_t kPayee = 22;
constexpr std::size_t kRemarks = 42;
constexpr std::size_t kReferenceWidth = 10;
constexpr std::size_t kPayeeWidth = 20;
constexpr std::size_t kRemarksWidth = 40;
}  // namespace

JournalRecord JournalRecord::decode(const RecordBytes& r) {
  JournalRecord record;
  decodeInto(record, r);
  return record;
}

void decodeInto(JournalRecord& record, const RecordBytes& r) {
  record.date = codec::getDate(r, kDate);
  record.amount = codec::getInt32(r, kAmount);
  record.debitCode = codec::getInt16(r, kDebitCode);
  record.creditCode = codec::getInt16(r, kCreditCode);
  record.project = codec::getInt16(r, kProject);
  codec::getText(r, kReference, kReferenceWidth, record.reference);
  codec::getText(r, kPayee, kPayeeWidth, record.payee);
  codec::getText(r, kRemarks, kRemarksWidth, record.remarks);
}

RecordBytes JournalRecord::encode() const {
  RecordBytes r(kJournalRecordLength, 0);
  codec::putDate(r, kDate, date);
  codec::putInt32(r, kAmount, amount);
  codec::putInt16(r, kDebitCode, debitCode);
  codec::putInt16(r, kCreditCode, creditCode);
  codec::putInt16(r, kProject, project);
  codec::putText(r, kReference, kReferenceWidth, reference);
  codec::putText(r, kPayee, kPayeeWidth, payee);
  codec::putText(r, kRemarks, kRemarksWidth, remarks);
  return r;
}

}  // namespace tallyup
