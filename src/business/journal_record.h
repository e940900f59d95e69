#pragma once
// One posting of the business journal: 90 bytes, little-endian. The amount
// goes to the debit account and to the credit account.
#include <cstdint>
#include <string>
#include <string_view>

#include "kit/conversions.h"
#include "runtime/field_codec.h"
#include "runtime/record_file.h"

namespace tallyup {

inline constexpr int kJournalRecordLength = 90;

// A stored journal record read where it lies: each field decoded when it is
// asked for, the texts as the stored bytes. The reports over a whole journal
// look at a few fields of each record.
class JournalRecordView {
 public:
  static constexpr std::size_t kDate = 0;
  static constexpr std::size_t kAmount = 2;
  static constexpr std::size_t kDebitCode = 6;
  static constexpr std::size_t kCreditCode = 8;
  static constexpr std::size_t kProject = 10;
  static constexpr std::size_t kReference = 12;
  static constexpr std::size_t kPayee = 22;
  static constexpr std::size_t kRemarks = 42;
  static constexpr std::size_t kReferenceWidth = 10;
  static constexpr std::size_t kPayeeWidth = 20;
  static constexpr std::size_t kRemarksWidth = 40;

  explicit JournalRecordView(const std::uint8_t* bytes) : r_(bytes) {}

  PackedDate date() const { return codec::dateAt(r_ + kDate); }
  std::int32_t amount() const { return codec::int32At(r_ + kAmount); }
  std::int16_t debitCode() const { return codec::int16At(r_ + kDebitCode); }
  std::int16_t creditCode() const { return codec::int16At(r_ + kCreditCode); }
  std::int16_t project() const { return codec::int16At(r_ + kProject); }
  std::string_view reference() const { return codec::textAt(r_ + kReference, kReferenceWidth); }
  std::string_view payee() const { return codec::textAt(r_ + kPayee, kPayeeWidth); }
  std::string_view remarks() const { return codec::textAt(r_ + kRemarks, kRemarksWidth); }

 private:
  const std::uint8_t* r_;
};

struct JournalRecord {
  using View = JournalRecordView;
  PackedDate date{};
  std::int32_t amount = 0;  // cents
  std::int16_t debitCode = 0;
  std::int16_t creditCode = 0;
  std::int16_t project = 0;  // 0: overhead
  std::string reference;     // 10 characters
  std::string payee;         // 20 characters
  std::string remarks;       // 40 characters

  static constexpr int kLength = kJournalRecordLength;

  // Texts come back as stored, padding and never-written zero bytes included.
  static JournalRecord decode(const RecordBytes& record);
  // Texts cut or blank-padded to their widths; the eight unused bytes are zeros.
  RecordBytes encode() const;
};

// decode() into a record already there, keeping the storage of its texts.
void decodeInto(JournalRecord& record, const RecordBytes& bytes);

}  // namespace tallyup
