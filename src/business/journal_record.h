#pragma once
// One posting of the business journal: 90 bytes, little-endian. The amount
// goes to the debit account and to the credit account.
#include <cstdint>
#include <string>

#include "kit/conversions.h"
#include "runtime/record_file.h"

namespace tallyup {

inline constexpr int kJournalRecordLength = 90;

struct JournalRecord {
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
