#include "taxcalc/tax_estimate.h"

#include <algorithm>
#include <cstdlib>

#include "taxcalc/exact_rounding.h"

namespace tallyup {

namespace {

constexpr std::int64_t kLargestCapitalLoss = -300000;
// The floors as fractions of the adjusted gross income: 7.5 % and 2 %.
constexpr std::int64_t kMedicalFloor = 75;
constexpr std::int64_t kMedicalFloorBase = 1000;
constexpr std::int64_t kJobExpenseFloor = 2;
constexpr std::int64_t kJobExpenseFloorBase = 100;

// A share of the income, rounded to whole cents, as Schedule A prints it. A
// negative income sets no floor: the deduction is never more than was paid.
std::int64_t floorOf(std::int64_t income, std::int64_t share, std::int64_t base) {
  return roundedQuotient(std::max<std::int64_t>(0, income) * share, base);
}

// The part of an expense above a share of the income, rounded to whole cents
// (the exact difference, not the rounded floor); 0 when the expense does not
// reach it.
std::int64_t aboveFloor(std::int64_t expense, std::int64_t income, std::int64_t share,
                        std::int64_t base) {
  const std::int64_t floorIncome = std::max<std::int64_t>(0, income);
  return std::max<std::int64_t>(0, roundedQuotient(expense * base - floorIncome * share, base));
}

float dollars(std::int64_t cents) {
  return static_cast<float>(cents) / 100.0f;
}

// Negative figures that mean nothing are cut to 0 (a positive zero, so that it
// never prints as -0.00).
float notBelowZero(float x) {
  return x > 0.0f ? x : 0.0f;
}

}  // namespace

TaxEstimate estimateTax(const TaxTotals& totals, const TaxTable& table,
                        const EstimateAnswers& answers) {
  const auto T = [&totals](int code) -> std::int64_t { return totals[code]; };
  const auto sum = [&T](int first, int last) {
    std::int64_t s = 0;
    for (int code = first; code <= last; ++code) s += T(code);
    return s;
  };
  const auto sumOfMagnitudes = [&T](int first, int last) {
    std::int64_t s = 0;
    for (int code = first; code <= last; ++code) s += std::llabs(T(code));
    return s;
  };

  TaxEstimate e;
  e.estimating = answers.estimating;
  e.netCapitalGain = std::max(T(7) + T(8), kLargestCapitalLoss);
  e.totalIncome = sum(1, 6) + e.netCapitalGain + sum(9, 16);
  e.adjustments = sumOfMagnitudes(17, 20);
  e.adjustedGrossIncome = e.totalIncome - e.adjustments;
  e.medicalFloor = floorOf(e.adjustedGrossIncome, kMedicalFloor, kMedicalFloorBase);
  e.jobExpenseFloor = floorOf(e.adjustedGrossIncome, kJobExpenseFloor, kJobExpenseFloorBase);
  e.medical = aboveFloor(std::llabs(T(29) + T(30)), e.adjustedGrossIncome, kMedicalFloor,
                         kMedicalFloorBase);
  e.jobExpenses = aboveFloor(std::llabs(T(40) + T(41)), e.adjustedGrossIncome, kJobExpenseFloor,
                             kJobExpenseFloorBase);
  e.itemized = e.medical + e.jobExpenses + sumOfMagnitudes(31, 39) + std::llabs(T(42));
  e.credits = std::llabs(T(21) + T(22));
  e.otherTaxes = std::llabs(sum(23, 25));
  e.withheld = std::llabs(T(26));
  e.estimatedPaid = std::llabs(T(27));
  e.otherPayments = std::llabs(T(28));

  e.exemptionAmount = table.header.exemptionAmount;
  e.exemptionsTotal = answers.exemptions * e.exemptionAmount;
  e.standardDeduction = static_cast<float>(
      StandardDeductions(table.header).forReturn(answers.returnType, answers.overAgeCount));
  const float itemized = dollars(e.itemized);
  e.deduction = e.standardDeduction > itemized ? e.standardDeduction : itemized;
  e.incomeLessDeduction = dollars(e.adjustedGrossIncome) - e.deduction;
  e.taxableIncome = notBelowZero(e.incomeLessDeduction - static_cast<float>(e.exemptionsTotal));
  if (answers.estimating) {
    e.computedTax = computeBracketTax(e.taxableIncome, table.scheduleFor(answers.returnType));
    e.taxLessCredits = notBelowZero(e.computedTax - dollars(e.credits));
    e.totalTax = e.taxLessCredits + dollars(e.otherTaxes);
  }
  e.totalPaid = dollars(std::llabs(sum(26, 28)));
  return e;
}

}  // namespace tallyup
