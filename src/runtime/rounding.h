#pragma once
// Rounding as the original's runtime did it: to the nearest integer, halves to
// the even neighbour, with overflow of the target integer reported; and the
// check that a sum still fits the records' 32-bit fields.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace tallyup {

inline double roundHalfEven(double x) {
  return std::nearbyint(x);
}  // default mode: to nearest, ties to even

template <typename Int>
std::optional<Int> roundToInt(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  double r = roundHalfEven(x);
  if (r < static_cast<double>(std::numeric_limits<Int>::min()) ||
      r > static_cast<double>(std::numeric_limits<Int>::max()))
    return std::nullopt;
  return static_cast<Int>(r);
}

inline std::optional<std::int16_t> roundToInt16(double x) {
  return roundToInt<std::int16_t>(x);
}
inline std::optional<std::int32_t> roundToInt32(double x) {
  return roundToInt<std::int32_t>(x);
}

// Whether a sum of cents still fits the 32-bit amount and balance fields.
inline bool fitsInt32(std::int64_t cents) {
  return cents >= std::numeric_limits<std::int32_t>::min() &&
         cents <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace tallyup
