#pragma once
// One stock of a portfolio file dataPath + name + ".DTA": 40 bytes,
// little-endian. The stocks are followed by an end record whose symbol
// starts with "EOF".
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "kit/conversions.h"
#include "portfolio/end_record.h"
#include "runtime/record_file.h"

namespace tallyup {

inline constexpr int kStockRecordLength = 40;
inline constexpr std::size_t kStockSymbolWidth = 4;

struct StockRecord {
  static constexpr int kLength = kStockRecordLength;

  std::string symbol;  // 4 characters
  std::string broker;  // "1" and "2" have totals of their own
  float shares = 0;
  std::int32_t annualDividend = 0;  // cents per share
  std::int32_t margin = 0;          // cents borrowed on margin
  std::int32_t amountPaid = 0;      // cents paid for the shares in all
  std::int16_t firstDividendMonth = 0;
  std::int16_t dividendDay = 0;
  PackedDate dateBought{};
  std::int32_t grossDividend = 0;          // cents received so far this year
  std::string type;                        // "N" ordinary, "R" reinvested, "M" one dollar a share
  std::array<std::uint8_t, 8> reserved{};  // never read, kept as found

  // Texts come back as stored, padding and never-written zero bytes included.
  static StockRecord decode(const RecordBytes& record);
  // Texts cut or blank-padded to their widths.
  RecordBytes encode() const;

  bool isEndRecord() const;
  bool operator==(const StockRecord&) const = default;
};

// The record with "EOF" in its symbol, the rest as it was: the file's end
// record is written from whatever the record buffer holds.
StockRecord asEndRecord(StockRecord record);

}  // namespace tallyup
