#pragma once
// The return's key figures from the gathered totals: income, adjusted gross
// income, deductions, taxable income and, when estimating, the tax and what is
// due or overpaid. Amounts that are sums of totals stay in exact cents; the
// dollar figures are single precision, as the rate schedule works.
#include <cstdint>
#include <string_view>

#include "taxcalc/tax_table.h"
#include "taxcalc/tax_totals.h"

namespace tallyup {

// The answers of the initial income tax form the estimate uses.
struct EstimateAnswers {
  bool estimating = false;  // false: consolidation only, no tax computed
  int returnType = 1;       // 1 to 5
  int overAgeCount = 0;     // over-65 and blind deductions, 0 to 9
  int exemptions = 0;       // 0 to 99
};

inline constexpr std::string_view kTaxDueText = "TAX DUE---";
inline constexpr std::string_view kTaxOverpaidText = "TAX OVERPAID ";

struct TaxEstimate {
  bool estimating = false;

  // Cents. Sums of up to 16 totals can pass 32 bits, so they are kept in 64.
  std::int64_t totalIncome = 0;
  std::int64_t netCapitalGain = 0;  // short plus long term, a loss limited to 3,000.00
  std::int64_t adjustments = 0;
  std::int64_t adjustedGrossIncome = 0;
  std::int64_t medicalFloor = 0;     // 7.5 % of the adjusted gross income (0 below 0)
  std::int64_t medical = 0;          // above 7.5 % of the adjusted gross income
  std::int64_t jobExpenseFloor = 0;  // 2 % of the adjusted gross income (0 below 0)
  std::int64_t jobExpenses = 0;      // above 2 % of the adjusted gross income
  std::int64_t itemized = 0;
  std::int64_t credits = 0;        // |T21 + T22|
  std::int64_t otherTaxes = 0;     // |T23 + T24 + T25|
  std::int64_t withheld = 0;       // |T26|
  std::int64_t estimatedPaid = 0;  // |T27|
  std::int64_t otherPayments = 0;  // |T28|

  // Dollars.
  std::int32_t exemptionAmount = 0;
  std::int32_t exemptionsTotal = 0;  // number of exemptions x exemption amount
  float standardDeduction = 0;
  float deduction = 0;            // the larger of standard and itemized
  float incomeLessDeduction = 0;  // adjusted gross income - deduction
  float taxableIncome = 0;        // never below 0
  float computedTax = 0;          // when estimating
  float taxLessCredits = 0;       // when estimating; never below 0
  float totalTax = 0;             // when estimating
  float totalPaid = 0;

  // "TAX DUE---" with total tax - total paid when the tax is larger, otherwise
  // "TAX OVERPAID " with total paid - total tax: equal amounts are overpaid by 0.
  bool taxDue() const { return totalTax > totalPaid; }
  std::string_view balanceText() const { return taxDue() ? kTaxDueText : kTaxOverpaidText; }
  float balance() const { return taxDue() ? totalTax - totalPaid : totalPaid - totalTax; }
};

// A year without a table file is estimated with a zero table: no exemption
// amount and no standard deduction.
TaxEstimate estimateTax(const TaxTotals& totals, const TaxTable& table,
                        const EstimateAnswers& answers);

}  // namespace tallyup
