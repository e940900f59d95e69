#pragma once
// One holding of a year's bond file "BONDS" + year + ".DTA": 63 bytes,
// little-endian. The holdings are followed by an end record whose name starts
// with "EOF".
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "portfolio/end_record.h"
#include "runtime/record_file.h"

namespace tallyup {

inline constexpr int kBondRecordLength = 63;
inline constexpr std::size_t kBondNameWidth = 30;

struct BondRecord {
  static constexpr int kLength = kBondRecordLength;

  std::string type;               // "B" bond, "F" trust fund, "R" reinvestment fund
  std::string taxStatus;          // "S" state only, "F" federal only, "Y" both, "N" neither
  float quantity = 0;             // bonds or fund shares, fractions allowed
  std::string name;               // 30 characters
  std::string broker;             // one letter or digit
  std::int32_t totalCost = 0;     // cents
  std::int32_t annualReturn = 0;  // cents per bond or share a year
  std::int16_t paymentsPerYear = 0;
  std::int16_t firstPaymentMonth = 0;
  std::int32_t interestThisYear = 0;        // cents paid so far this year
  std::array<std::uint8_t, 10> reserved{};  // never read, kept as found

  // Texts come back as stored, padding and never-written zero bytes included.
  static BondRecord decode(const RecordBytes& record);
  // Texts cut or blank-padded to their widths.
  RecordBytes encode() const;

  bool isEndRecord() const;
  bool operator==(const BondRecord&) const = default;
};

// The record with "EOF" in its name, the rest as it was: the file's end
// record is written from whatever the record buffer holds.
BondRecord asEndRecord(BondRecord record);

}  // namespace tallyup
