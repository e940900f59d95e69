#pragma once
// One transaction of a bank account's yearly file: 64 bytes, little-endian.
#include <cstdint>
#include <string>

#include "kit/conversions.h"
#include "runtime/data_file.h"
#include "runtime/record_file.h"

namespace tallyup {

inline constexpr int kBankRecordLength = 64;

// "BANK191.DAT" for account "1" of the year "91", without the data folder.
inline std::string bankFileName(const std::string& account, const std::string& year) {
  return "BANK" + account + year + ".DAT";
}

struct BankRecord {
  static constexpr int kLength = kBankRecordLength;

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
