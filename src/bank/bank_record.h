#pragma once
// One transaction of a bank account's yearly file: 64 bytes, little-endian.
#include <cstdint>
#include <string>
#include <string_view>

#include "kit/conversions.h"
#include "runtime/data_file.h"
#include "runtime/field_codec.h"
#include "runtime/record_file.h"

namespace tallyup {

inline constexpr int kBankRecordLength = 64;

// "BANK191.DAT" for account "1" of the year "91", without the data folder.
inline std::string bankFileName(const std::string& account, const std::string& year) {
  return "BANK" + account + year + ".DAT";
}

// A stored bank record read where it lies: each field decoded when it is
// asked for, the texts as the stored bytes. A listing of a long file looks at
// a few fields of each record.
class BankRecordView {
 public:
  static constexpr std::size_t kType = 0;
  static constexpr std::size_t kBudgetCode = 1;
  static constexpr std::size_t kCheckNumber = 4;
  static constexpr std::size_t kDate = 6;
  static constexpr std::size_t kAmount = 8;
  static constexpr std::size_t kTaxCode = 12;
  static constexpr std::size_t kPayee = 14;
  static constexpr std::size_t kPurpose = 34;
  static constexpr std::size_t kStatus = 54;
  static constexpr std::size_t kBalance = 55;
  static constexpr std::size_t kBudgetCodeWidth = 3;
  static constexpr std::size_t kTextWidth = 20;

  explicit BankRecordView(const std::uint8_t* bytes) : r_(bytes) {}

  std::string_view type() const { return codec::textAt(r_ + kType, 1); }
  std::string_view budgetCode() const { return codec::textAt(r_ + kBudgetCode, kBudgetCodeWidth); }
  std::int16_t checkNumber() const { return codec::int16At(r_ + kCheckNumber); }
  PackedDate date() const { return codec::dateAt(r_ + kDate); }
  std::int32_t amount() const { return codec::int32At(r_ + kAmount); }
  std::int16_t taxCode() const { return codec::int16At(r_ + kTaxCode); }
  std::string_view payee() const { return codec::textAt(r_ + kPayee, kTextWidth); }
  std::string_view purpose() const { return codec::textAt(r_ + kPurpose, kTextWidth); }
  std::string_view status() const { return codec::textAt(r_ + kStatus, 1); }
  std::int32_t balance() const { return codec::int32At(r_ + kBalance); }

 private:
  const std::uint8_t* r_;
};

struct BankRecord {
  static constexpr int kLength = kBankRecordLength;
  using View = BankRecordView;

  std::string type;        // "W" withdrawal, "D" deposit
  std::string budgetCode;  // 3 characters
  std::int16_t checkNumber = 0;
  PackedDate date{};
  std::int32_t amount = 0;   // cents; withdrawals negative
  std::int16_t taxCode = 0;  // 0: none
  std::string payee;         // 20 characters
  std::string purpose;       // 20 characters
  std::string status;        // "O" open, "C" cleared
  std::int32_t balance = 0;  // cents: the account's balance after this transaction

  // Texts come back as stored, padding and never-written zero bytes included.
  static BankRecord decode(const RecordBytes& record);
  // Texts cut or blank-padded to their widths; the five unused bytes are zeros.
  RecordBytes encode() const;
};

// decode() into a record already there, keeping the storage of its texts: a
// listing decodes thousands of records one after another.
void decodeInto(BankRecord& record, const RecordBytes& bytes);

// An open bank file; closed when it goes out of scope.
using BankFile = DataFile<BankRecord>;

// The record that carries the account's balance: the last whole one (a
// damaged file's last record is only a part), or 0 when there is none.
inline int balanceRecord(const BankFile& file) {
  return file.wholeRecords();
}

}  // namespace tallyup
