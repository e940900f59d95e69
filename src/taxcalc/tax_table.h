#pragma once
// A tax year's table file dataPath + "TaxTable." + year: 32-byte records,
// little-endian. Record 1 is the header of whole-dollar amounts, records 2 to 5
// the rate schedules; the joint return and widow(er) types share record 2.
#include <array>
#include <cstdint>

#include "runtime/record_file.h"

namespace tallyup {

inline constexpr int kTaxTableRecordLength = 32;
inline constexpr int kTaxTableRecords = 5;
inline constexpr int kReturnTypes = 5;

struct TaxTableHeader {
  std::int16_t taxYear = 0;  // two digits as a number
  std::int16_t exemptionAmount = 0;
  std::int16_t additionalMarried = 0;    // per over-65 or blind count, types 2, 3, 5
  std::int16_t additionalUnmarried = 0;  // per over-65 or blind count, types 1, 4
  std::array<std::int16_t, kReturnTypes> standardDeduction{};  // return types 1 to 5

  static TaxTableHeader decode(const RecordBytes& record);
  RecordBytes encode() const;  // the unused bytes are zeros
  bool operator==(const TaxTableHeader&) const = default;
};

// Three brackets: the first starts at 0 with a tax of 0, each other at the
// limit of the one before. Limits and base amounts in cents, rates in percent.
struct RateSchedule {
  std::int32_t limit1 = 0;
  std::int16_t rate1 = 0;
  std::int32_t limit2 = 0;
  std::int32_t base2 = 0;
  std::int16_t rate2 = 0;
  std::int32_t limit3 = 0;  // kept, never used: the top bracket has no limit
  std::int32_t base3 = 0;
  std::int16_t rate3 = 0;

  static RateSchedule decode(const RecordBytes& record);
  RecordBytes encode() const;  // the unused bytes are zeros
  bool operator==(const RateSchedule&) const = default;
};

// The schedule record of a return type: 1 -> 5, 2 and 5 -> 2, 3 -> 3, 4 -> 4;
// any other value names its own record.
int tableRecordFor(int returnType);

struct TaxTable {
  TaxTableHeader header;
  std::array<RateSchedule, kTaxTableRecords - 1> schedules;  // records 2 to 5

  // The whole file; records not yet in it read as zero bytes.
  static TaxTable decode(const RecordBytes& file);
  RecordBytes encode() const;  // five records

  // A zero schedule for a type whose record is not 2 to 5.
  const RateSchedule& scheduleFor(int returnType) const;
  // The type's standard deduction from the header; 0 for a type outside 1 to 5.
  int standardDeductionFor(int returnType) const;
  bool operator==(const TaxTable&) const = default;
};

// A table the estimate can use: the header is of that year (two digits as a
// number), its exemption amount and the type's standard deduction are not 0,
// and the type's first bracket has a limit.
bool isUsableTaxTable(const TaxTable& table, int taxYear, int returnType);

inline constexpr int kOverAgeCounts = 5;  // over-65-or-blind counts 0 to 4

// Dollars by return type (1 to 5) and over-65-or-blind count (0 to 4).
class StandardDeductions {
 public:
  explicit StandardDeductions(const TaxTableHeader& header);
  // 0 for combinations the table does not cover: types 1, 3, 4, 5 with 3 or
  // more counts, any type with more than 4, a type outside 1 to 5.
  std::int32_t forReturn(int returnType, int overAgeCount) const;

 private:
  std::array<std::array<std::int32_t, kOverAgeCounts>, kReturnTypes> dollars_{};
};

// The tax in dollars on a taxable income in dollars, in single precision:
// (income - the bracket's lower end) x its rate / 100 + its base. An income
// equal to a limit stays in the lower bracket.
float computeBracketTax(float income, const RateSchedule& schedule);

}  // namespace tallyup
