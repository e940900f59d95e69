/*
 * Converts a year's tax table between its file bytes and structures, and works out deductions and
 * tax from it. TaxTable::decode cuts the file into 32-byte records and lets the header and
 * schedule types pick their fields by offset; encode does the reverse with the same offsets.
 * Lookups go by return type, through tableRecordFor for schedules and directly for standard
 * deductions. Types outside the range give zeros instead of an error, so callers test a table with
 * isUsableTaxTable.
 */
#include "taxcalc/tax_table.h"

#include <algorithm>

#include "runtime/field_codec.h"

namespace tallyup {

namespace {

// Byte offsets in the header record, counted from 0. The fields are two bytes each, so the five
// standard deductions fill bytes 8 to 17.
constexpr std::size_t kTaxYear = 0;
constexpr std::size_t kExemption = 2;
constexpr std::size_t kAdditionalMarried = 4;
constexpr std::size_t kAdditionalUnmarried = 6;
constexpr std::size_t kStandardDeduction = 8;  // five, one per return type

// Byte offsets in a schedule record: four bytes for a limit or base, two for a rate. The fields
// run from byte 4 to byte 29. Moving one breaks the reading of existing files.
constexpr std::size_t kLimit1 = 4;
constexpr std::size_t kRate1 = 8;
constexpr std::size_t kLimit2 = 10;
constexpr std::size_t kBase2 = 14;
constexpr std::size_t kRate2 = 18;
constexpr std::size_t kLimit3 = 20;
constexpr std::size_t kBase3 = 24;
constexpr std::size_t kRate3 = 28;

constexpr int kFirstScheduleRecord = 2;
constexpr std::size_t kLength = kTaxTableRecordLength;

bool validType(int returnType) {
  return returnType >= 1 && returnType <= kReturnTypes;
}

}  // namespace

// Type 4 has index 3, so its standard deduction is read at byte 8 + 2 x 3 = 14.
TaxTableHeader TaxTableHeader::decode(const RecordBytes& r) {
  TaxTableHeader header;
  header.taxYear = codec::getInt16(r, kTaxYear);
  header.exemptionAmount = codec::getInt16(r, kExemption);
  header.additionalMarried = codec::getInt16(r, kAdditionalMarried);
  header.additionalUnmarried = codec::getInt16(r, kAdditionalUnmarried);
  for (std::size_t t = 0; t < header.standardDeduction.size(); ++t)
    header.standardDeduction[t] = codec::getInt16(r, kStandardDeduction + 2 * t);
  return header;
}

RecordBytes TaxTableHeader::encode() const {
  RecordBytes r(kLength, 0);
  codec::putInt16(r, kTaxYear, taxYear);
  codec::putInt16(r, kExemption, exemptionAmount);
  codec::putInt16(r, kAdditionalMarried, additionalMarried);
  codec::putInt16(r, kAdditionalUnmarried, additionalUnmarried);
  for (std::size_t t = 0; t < standardDeduction.size(); ++t)
    codec::putInt16(r, kStandardDeduction + 2 * t, standardDeduction[t]);
  return r;
}

RateSchedule RateSchedule::decode(const RecordBytes& r) {
  RateSchedule s;
  s.limit1 = codec::getInt32(r, kLimit1);
  s.rate1 = codec::getInt16(r, kRate1);
  s.limit2 = codec::getInt32(r, kLimit2);
  s.base2 = codec::getInt32(r, kBase2);
  s.rate2 = codec::getInt16(r, kRate2);
  s.limit3 = codec::getInt32(r, kLimit3);
  s.base3 = codec::getInt32(r, kBase3);
  s.rate3 = codec::getInt16(r, kRate3);
  return s;
}

// Starts from a zeroed record, so bytes 0 to 3 and 30 to 31 are written as 0 whatever the file
// held there before.
RecordBytes RateSchedule::encode() const {
  RecordBytes r(kLength, 0);
  codec::putInt32(r, kLimit1, limit1);
  codec::putInt16(r, kRate1, rate1);
  codec::putInt32(r, kLimit2, limit2);
  codec::putInt32(r, kBase2, base2);
  codec::putInt16(r, kRate2, rate2);
  codec::putInt32(r, kLimit3, limit3);
  codec::putInt32(r, kBase3, base3);
  codec::putInt16(r, kRate3, rate3);
  return r;
}

int tableRecordFor(int returnType) {
  switch (returnType) {
    case 1:
      return 5;
    case 5:
      return 2;
    default:
      return returnType;
  }
}

TaxTable TaxTable::decode(const RecordBytes& file) {
  const auto record = [&file](int n) {
    RecordBytes r(kLength, 0);
    const std::size_t at = static_cast<std::size_t>(n - 1) * kLength;
    // A short file is padded with zeros. With 40 bytes, record 2 starts at byte 32 and gets 8
    // bytes of data, while record 3 would start at 64 and stays all zero.
    if (at < file.size())
      std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(at),
                  std::min(kLength, file.size() - at), r.begin());
    return r;
  };
  TaxTable table;
  table.header = TaxTableHeader::decode(record(1));
  for (std::size_t i = 0; i < table.schedules.size(); ++i)
    table.schedules[i] = RateSchedule::decode(record(kFirstScheduleRecord + static_cast<int>(i)));
  return table;
}

RecordBytes TaxTable::encode() const {
  RecordBytes file = header.encode();
  for (const RateSchedule& schedule : schedules) {
    const RecordBytes r = schedule.encode();
    file.insert(file.end(), r.begin(), r.end());
  }
  return file;
}

// Type 1 uses record 5 and so index 3; a type of 7 names record 7 and gets the zero schedule. The
// reference otherwise points into this table and must not outlive it.
const RateSchedule& TaxTable::scheduleFor(int returnType) const {
  static const RateSchedule none;
  const int n = tableRecordFor(returnType);
  if (n < kFirstScheduleRecord || n > kTaxTableRecords) return none;
  return schedules[static_cast<std::size_t>(n - kFirstScheduleRecord)];
}

int TaxTable::standardDeductionFor(int returnType) const {
  return validType(returnType) ? header.standardDeduction[static_cast<std::size_t>(returnType - 1)]
                               : 0;
}

// A missing file decodes to zeros and fails here on the exemption amount, even for year 0.
bool isUsableTaxTable(const TaxTable& table, int taxYear, int returnType) {
  return table.header.taxYear == taxYear && table.header.exemptionAmount != 0 &&
         table.standardDeductionFor(returnType) != 0 && table.scheduleFor(returnType).limit1 != 0;
}

// Fills the grid once from the header. With a standard deduction of 3000 and an additional 750, a
// single return with two counts gets 4500. Cells past the type's highest count keep their initial
// 0.
StandardDeductions::StandardDeductions(const TaxTableHeader& header) {
  for (int type = 1; type <= kReturnTypes; ++type) {
    const std::int32_t standard = header.standardDeduction[static_cast<std::size_t>(type - 1)];
    const std::int32_t additional =
        type == 1 || type == 4 ? header.additionalUnmarried : header.additionalMarried;
    // Only a joint return has room for both spouses' counts.
    const int mostCounts = type == 2 ? 4 : 2;
    for (int n = 0; n <= mostCounts; ++n)
      dollars_[static_cast<std::size_t>(type - 1)][static_cast<std::size_t>(n)] =
          standard + n * additional;
  }
}

std::int32_t StandardDeductions::forReturn(int returnType, int overAgeCount) const {
  if (!validType(returnType) || overAgeCount < 0 || overAgeCount >= kOverAgeCounts) return 0;
  return dollars_[static_cast<std::size_t>(returnType - 1)][static_cast<std::size_t>(overAgeCount)];
}

// The two tests run in turn, so an income above both limits ends in the third bracket. With limit2
// at 40,000.00, base3 at 8,600.00 and rate3 at 30, an income of 50,000 gives 10,000 x 30 / 100 +
// 8,600 = 11,600. This relies on limit2 not being below limit1. A zero schedule gives a tax of 0.
float computeBracketTax(float income, const RateSchedule& schedule) {
  const float limit1 = static_cast<float>(schedule.limit1) / 100.0f;
  const float limit2 = static_cast<float>(schedule.limit2) / 100.0f;
  float lowerEnd = 0.0f;
  float base = 0.0f;
  float rate = schedule.rate1;
  if (income > limit1) {
    lowerEnd = limit1;
    base = static_cast<float>(schedule.base2) / 100.0f;
    rate = schedule.rate2;
  }
  if (income > limit2) {
    lowerEnd = limit2;
    base = static_cast<float>(schedule.base3) / 100.0f;
    rate = schedule.rate3;
  }
  return (income - lowerEnd) * rate / 100.0f + base;
}

}  // namespace tallyup
