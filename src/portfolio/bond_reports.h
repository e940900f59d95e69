#pragma once
// The bond reports' figures: the schedule of the tax-exempt interest by
// month, the worksheet of names and the year's interest by tax status.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "portfolio/bond_record.h"

namespace tallyup {

inline constexpr int kMonths = 12;

// One row of the interest schedule: the amount paid at each payment under
// each month it is paid in.
struct ScheduleRow {
  int line = 0;             // the bond line (1 = the first record)
  float amount = 0;         // dollars: quantity x annual return / (payments x 100)
  std::vector<int> months;  // 1..12, ascending
};

struct InterestSchedule {
  std::vector<ScheduleRow> taxExempt;      // status "N": exempt from state and federal tax
  std::vector<ScheduleRow> federalExempt;  // status "S": taxed by the state only
  std::array<float, kMonths> monthTotals{};
  float firstSubtotal = 0;  // the months' totals after the first section ("Sub-total: ")
  float grandTotal = 0;     // after both ("GRAND TOTAL: "); "Sub-Total: " is the difference
};

// Lines paying 12 times a year are paid every month; 2 times, in the first
// month and six months later; 4 times, every three months from the first;
// any other number (but 0, which is not scheduled), in the first month only.
// A payment past December falls in the months of the year it continues
// into; a first month outside 1..12 gives a row with no payment.
InterestSchedule scheduleInterest(const std::vector<BondRecord>& records);

// A worksheet line: the 30-character name and three boxes, "|" at columns
// 34, 48 and 62.
std::string nameListLine(const BondRecord& record);

inline constexpr int kTaxStatuses = 4;

struct StatusReturnLine {
  int line = 0;
  float interest = 0;         // dollars received this year
  std::optional<int> column;  // 1 "S", 2 "F", 3 "Y", 4 "N"; printed at 11 x column + 25
};

struct ReturnByStatus {
  std::vector<StatusReturnLine> lines;  // every line, in line order
  // Whole dollars by column: each line's interest added and the sum rounded,
  // halves to the even dollar.
  std::array<std::int64_t, kTaxStatuses> totals{};
};

// A status other than S, F, Y and N has no column and counts in no total.
ReturnByStatus returnByTaxStatus(const std::vector<BondRecord>& records);

}  // namespace tallyup
