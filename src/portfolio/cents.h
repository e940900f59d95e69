#pragma once
// Dollars held as singles turned into the cents the records and totals keep.
#include <cmath>
#include <cstdint>
#include <optional>

#include "runtime/rounding.h"

namespace tallyup {

// The single's value times 100, rounded halves to even: the binary value
// decides, as everywhere a single is rounded (1.015 held as a single is just
// below 1.015 and gives 101). Totals are kept in 64 bits, so that no sum of
// 32-bit fields wraps; a single beyond 10^16 dollars (only a damaged record
// holds one) counts as 0.
inline std::int64_t centsOf(float dollars) {
  const double cents = static_cast<double>(dollars) * 100;
  return std::fabs(cents) < 1e18 ? static_cast<std::int64_t>(roundHalfEven(cents)) : 0;
}

// A 32-bit cents field with the dollars added, rounded as above; nothing when
// the sum does not fit the field.
inline std::optional<std::int32_t> addCents(std::int32_t cents, float dollars) {
  return roundToInt32(static_cast<double>(cents) + static_cast<double>(dollars) * 100);
}

}  // namespace tallyup
