#pragma once
// A scripted machine with a fresh data directory for the bank tests, and ways
// to look at the files they leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bank/bank_record.h"
#include "kit/settings_record.h"
#include "runtime/record_file.h"
#include "support/data_files.h"
#include "taxrecords/tax_record.h"

namespace tallyup::testing {

class BankTest : public DatedDataDirTest {
 protected:
  std::vector<BankRecord> bankRecords(const std::string& name) const {
    return records<BankRecord>(name);
  }
  std::vector<TaxRecord> taxRecords(const std::string& name) const {
    return records<TaxRecord>(name);
  }

  void writeBankFile(const std::string& name, const std::vector<BankRecord>& list) {
    writeRecords(name, list);
  }

 public:
  static std::string rowText(const VideoBuffer& video, int row, int from, int to) {
    return testing::rowText(video, row, from, to);
  }
};

// A record as the entry writes it, for fixtures.
inline BankRecord bankRecord(const std::string& type, std::int16_t check, PackedDate date,
                             std::int32_t amount, std::int32_t balance) {
  BankRecord record;
  record.type = type;
  record.checkNumber = check;
  record.date = date;
  record.amount = amount;
  record.balance = balance;
  record.status = "O";
  return record;
}

// 12/21/91 (day 33227) and 3/7/91 (day 32938), high byte first.
inline constexpr PackedDate kDec21st91{0x81, 0xCB};
inline constexpr PackedDate kMar7th91{0x80, 0xAA};

}  // namespace tallyup::testing
