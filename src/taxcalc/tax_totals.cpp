#include "taxcalc/tax_totals.h"

#include "kit/conversions.h"
#include "runtime/rounding.h"

namespace tallyup {

std::optional<std::int32_t> payerSum(const PayerEntries& entries) {
  double sum = 0;
  for (const Payer& payer : entries) sum = roundHalfEven(sum + numberOf(payer.amount) * 100.0);
  return roundToInt32(sum);
}

}  // namespace tallyup
