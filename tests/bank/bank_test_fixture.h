#pragma once
// A scripted machine with a fresh data directory for the bank and tax record
// tests, and ways to look at the files they leave.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "bank/bank_record.h"
#include "kit/jump.h"
#include "kit/settings.h"
#include "runtime/record_file.h"
#include "support/test_machine.h"
#include "taxrecords/tax_record.h"

namespace tallyup::testing {

class BankTest : public ::testing::Test {
 protected:
  BankTest() {
    m.app.shared.dataPath = m.dataPath();
    m.app.todayText = "12/21/91";
  }

  std::string path(const std::string& name) const { return m.dataPath() + name; }
  bool exists(const std::string& name) const { return std::filesystem::exists(path(name)); }

  RecordBytes fileBytes(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return RecordBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  template <typename Record>
  std::vector<Record> records(const std::string& name, std::size_t length) const {
    const RecordBytes bytes = fileBytes(name);
    std::vector<Record> result;
    for (std::size_t at = 0; at + length <= bytes.size(); at += length)
      result.push_back(
          Record::decode(RecordBytes(bytes.begin() + at, bytes.begin() + at + length)));
    return result;
  }
  std::vector<BankRecord> bankRecords(const std::string& name) const {
    return records<BankRecord>(name, kBankRecordLength);
  }
  std::vector<TaxRecord> taxRecords(const std::string& name) const {
    return records<TaxRecord>(name, kTaxRecordLength);
  }

  void writeBankFile(const std::string& name, const std::vector<BankRecord>& list) {
    RecordFile file(path(name), kBankRecordLength);
    for (std::size_t k = 0; k < list.size(); ++k)
      ASSERT_TRUE(file.write(static_cast<int>(k) + 1, list[k].encode()));
  }

  void writeSettings(const Settings& settings) {
    RecordFile file(path(kSettingsFileName), kSettingsRecordLength);
    ASSERT_TRUE(file.write(1, settings.encode()));
  }

  // Where a jump out of the operation went, or nothing when it returned.
  static std::optional<Jump::Place> jumpOf(const std::function<void()>& operation) {
    try {
      operation();
    } catch (const Jump& jump) {
      return jump.place;
    }
    return std::nullopt;
  }

  TestMachine m;

 public:
  // Columns from..to of a row, for the checks inside a script.
  static std::string rowText(const VideoBuffer& video, int row, int from, int to) {
    return video.rowText(row).substr(from - 1, to - from + 1);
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
