#pragma once
// Dollars held as singles turned into the cents the records and totals keep.
#include <cmath>
#include <cstdint>
#include <optional>

#include "runtime/rounding.h"

namespace tallyup {

// The single's dollars times 100, worked out as a single: the product is
// rounded to a single before it is rounded to cents. 0.015 is held just below
// 0.015, but its product is 1.5 exactly, so its cents agree with the 0.02 a
// report shows for it (the binary value times 100 would give 1 cent).
inline float centsAsSingle(float dollars) {
  return dollars * 100.0F;
}

// Those cents rounded halves to even (0.125 gives the even 12). Totals are
// kept in 64 bits, so that no sum of 32-bit fields wraps; a single beyond
// 10^16 dollars (only a damaged record holds one) counts as 0.
inline std::int64_t centsOf(float dollars) {
  const float cents = centsAsSingle(dollars);
  return std::fabs(cents) < 1e18F ? static_cast<std::int64_t>(roundHalfEven(cents)) : 0;
}

// A 32-bit cents field with the dollars added, the sum rounded as above;
// nothing when it does not fit the field.
inline std::optional<std::int32_t> addCents(std::int32_t cents, float dollars) {
  return roundToInt32(static_cast<double>(cents) + centsAsSingle(dollars));
}

}  // namespace tallyup
