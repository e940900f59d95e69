#pragma once
// One project of a business: 128 bytes. Record r holds project r - 1;
// record 1, project 0, is the business itself.
#include <string>

#include "kit/conversions.h"
#include "runtime/record_file.h"

namespace tallyup {

inline constexpr int kProjectRecordLength = 128;

struct ProjectRecord {
  std::string name;     // 20 characters
  std::string company;  // 30 characters
  std::string street;   // 30 characters
  std::string city;     // 16 characters
  std::string state;    // 2 characters
  std::string zip;      // 10 characters
  PackedDate started{};
  PackedDate finished{};
  std::string status;  // "P" pending, "I" in progress, "C" completed

  static constexpr int kLength = kProjectRecordLength;

  // Texts come back as stored, padding and never-written zero bytes included.
  static ProjectRecord decode(const RecordBytes& record);
  // Texts cut or blank-padded to their widths; the 15 unused bytes are zeros.
  RecordBytes encode() const;
};

}  // namespace tallyup
