/*
 * Adds up a payer list in cents as a double and narrows only the finished sum to 32 bits.
 */
#include "taxcalc/tax_totals.h"

#include "kit/conversions.h"
#include "runtime/rounding.h"

namespace tallyup {

std::optional<std::int32_t> payerSum(const PayerEntries& entries, std::int64_t unlisted) {
  double sum = static_cast<double>(unlisted);
  for (const Payer& payer : entries) sum = roundHalfEven(sum + numberOf(payer.amount) * 100.0);
  return roundToInt32(sum);
}

}  // namespace tallyup
