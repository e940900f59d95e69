/*
 * Computes the figures and texts of the bond reports from the records alone, without input or
 * output. The interest schedule is built in two passes that add to one shared array of month
 * totals, so the order of the passes decides what the first subtotal contains. Result rows carry
 * the record's position counted from 1, and callers subtract 1 to find the record again.
 */
#include "portfolio/bond_reports.h"

#include <algorithm>
#include <numeric>

#include "runtime/rounding.h"

namespace tallyup {

namespace {

// Counts months from 0 so that the remainder wraps past December: four payments from month 11 give
// 11, 2, 5 and 8, sorted to 2, 5, 8, 11.
std::vector<int> paymentMonths(int paymentsPerYear, int first) {
  if (first < 1 || first > kMonths) return {};
  int step = 0;
  int payments = 1;
  if (paymentsPerYear == 12 || paymentsPerYear == 2 || paymentsPerYear == 4) {
    payments = paymentsPerYear;
    step = kMonths / paymentsPerYear;
  }
  std::vector<int> months;
  for (int k = 0; k < payments; ++k) months.push_back((first - 1 + k * step) % kMonths + 1);
  std::sort(months.begin(), months.end());
  return months;
}

void scheduleSection(const std::vector<BondRecord>& records, const std::string& status,
                     std::vector<ScheduleRow>& rows, std::array<float, kMonths>& totals) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    const BondRecord& r = records[i];
    // Skipping lines with 0 payments also keeps the division below from dividing by zero.
    if (r.taxStatus != status || r.paymentsPerYear == 0) continue;
    ScheduleRow row;
    row.line = static_cast<int>(i) + 1;
    row.amount = r.quantity * static_cast<float>(r.annualReturn) /
                 (static_cast<float>(r.paymentsPerYear) * 100);
    // Twelve monthly payments start in January whatever the first month is.
    row.months =
        paymentMonths(r.paymentsPerYear, r.paymentsPerYear == 12 ? 1 : r.firstPaymentMonth);
    for (int month : row.months) totals[static_cast<std::size_t>(month - 1)] += row.amount;
    rows.push_back(std::move(row));
  }
}

float sumOf(const std::array<float, kMonths>& totals) {
  return std::accumulate(totals.begin(), totals.end(), 0.0F);
}

}  // namespace

InterestSchedule scheduleInterest(const std::vector<BondRecord>& records) {
  InterestSchedule schedule;
  scheduleSection(records, "N", schedule.taxExempt, schedule.monthTotals);
  // Must be taken between the two passes, while the totals hold only the "N" lines.
  schedule.firstSubtotal = sumOf(schedule.monthTotals);
  scheduleSection(records, "S", schedule.federalExempt, schedule.monthTotals);
  schedule.grandTotal = sumOf(schedule.monthTotals);
  return schedule;
}

std::string nameListLine(const BondRecord& record) {
  std::string line = record.name.substr(0, kBondNameWidth);
  line.resize(kBondNameWidth, ' ');
  // The columns must ascend, since resize would cut off earlier boxes. Padding to 33 characters
  // puts the first bar at column 34.
  for (std::size_t column : {34, 48, 62}) {
    line.resize(column - 1, ' ');
    line += '|';
  }
  return line;
}

ReturnByStatus returnByTaxStatus(const std::vector<BondRecord>& records) {
  static const std::string kStatuses = "SFYN";
  ReturnByStatus report;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const BondRecord& r = records[i];
    StatusReturnLine line;
    line.line = static_cast<int>(i) + 1;
    line.interest = static_cast<float>(r.interestThisYear) / 100;
    const auto at = r.taxStatus.size() == 1 ? kStatuses.find(r.taxStatus[0]) : std::string::npos;
    if (at != std::string::npos) {
      line.column = static_cast<int>(at) + 1;
      std::int64_t& total = report.totals[at];
      // Rounding happens at every line, so the order counts: 10.50 twice gives 10, then 20.5 and
      // so 20.
      total = static_cast<std::int64_t>(
          roundHalfEven(static_cast<double>(total) + static_cast<double>(line.interest)));
    }
    report.lines.push_back(line);
  }
  return report;
}

}  // namespace tallyup
