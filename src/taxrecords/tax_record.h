#pragma once
// One tax-relevant payment of a year's tax file "TAXES" + year + ".DAT":
// 48 bytes, little-endian.
#include <cstdint>
#include <string>
#include <string_view>

#include "kit/conversions.h"
#include "runtime/data_file.h"
#include "runtime/field_codec.h"
#include "runtime/record_file.h"

namespace tallyup {

inline constexpr int kTaxRecordLength = 48;

// "TAXES91.DAT" for the year "91", without the data folder.
inline std::string taxFileName(const std::string& year) {
  return "TAXES" + year + ".DAT";
}

// A stored tax record read where it lies: each field decoded when it is
// asked for, the texts as the stored bytes.
class TaxRecordView {
 public:
  static constexpr std::size_t kCode = 0;
  static constexpr std::size_t kDate = 2;
  static constexpr std::size_t kAmount = 4;
  static constexpr std::size_t kPayee = 8;
  static constexpr std::size_t kPurpose = 28;
  static constexpr std::size_t kTextWidth = 20;

  explicit TaxRecordView(const std::uint8_t* bytes) : r_(bytes) {}

  std::int16_t code() const { return codec::int16At(r_ + kCode); }
  PackedDate date() const { return codec::dateAt(r_ + kDate); }
  std::int32_t amount() const { return codec::int32At(r_ + kAmount); }
  std::string_view payee() const { return codec::textAt(r_ + kPayee, kTextWidth); }
  std::string_view purpose() const { return codec::textAt(r_ + kPurpose, kTextWidth); }

 private:
  const std::uint8_t* r_;
};

struct TaxRecord {
  static constexpr int kLength = kTaxRecordLength;
  using View = TaxRecordView;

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
