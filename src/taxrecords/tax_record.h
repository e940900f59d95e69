#pragma once
// One tax-relevant payment of a year's tax file "TAXES" + year + ".DAT":
// 48 bytes, little-endian.
#include <cstdint>
#include <string>

#include "kit/conversions.h"
#include "runtime/data_file.h"
#include "runtime/record_file.h"

namespace tallyup {

inline constexpr int kTaxRecordLength = 48;

// "TAXES91.DAT" for the year "91", without the data folder.
inline std::string taxFileName(const std::string& year) {
  return "TAXES" + year + ".DAT";
}

struct TaxRecord {
  static constexpr int kLength = kTaxRecordLength;

  std::int16_t code = 0;  // normally 1..44
  PackedDate date{};
  std::int32_t amount = 0;  // cents, with its sign
  std::string payee;        // 20 characters
  std::string purpose;      // 20 characters

  // Texts come back as stored, padding and never-written zero bytes included.
  static TaxRecord decode(const RecordBytes& record);
  // Texts cut or blank-padded to 20 characters.
  RecordBytes encode() const;
};

// decode() into a record already there, keeping the storage of its texts: a
// listing decodes thousands of records one after another.
void decodeInto(TaxRecord& record, const RecordBytes& bytes);

// An open tax file; closed when it goes out of scope.
using TaxFile = DataFile<TaxRecord>;

}  // namespace tallyup
