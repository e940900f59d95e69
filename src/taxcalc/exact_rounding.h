#pragma once
// Percentages of cent amounts rounded exactly: a binary fraction such as 0.075
// would turn an exact half cent into a little less or a little more.
#include <cstdint>

namespace tallyup {

// numerator / denominator (denominator > 0) to the nearest integer, halves to
// the even neighbour, as every rounding to cents does.
constexpr std::int64_t roundedQuotient(std::int64_t numerator, std::int64_t denominator) {
  std::int64_t quotient = numerator / denominator;
  std::int64_t remainder = numerator % denominator;
  if (remainder < 0) {  // floor division, so that the remainder counts up from the quotient
    quotient -= 1;
    remainder += denominator;
  }
  const std::int64_t twice = 2 * remainder;
  if (twice > denominator || (twice == denominator && quotient % 2 != 0)) quotient += 1;
  return quotient;
}

}  // namespace tallyup
