#pragma once
// Decimal digits written two at a time from a table: the listings and the
// export write millions of numbers, and a division a digit is their cost.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tallyup {

inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The two digits of n (below 100) at `to`.
inline void twoDigitsAt(unsigned n, char* to) {
  std::memcpy(to, kDigitPairs + 2 * n, 2);
}

// The digits of n written so that they end just before `end` (at most 20 of
// them); returns where they start.
inline char* digitsBefore(std::uint64_t n, char* end) {
  while (n >= 100) {
    end -= 2;
    twoDigitsAt(static_cast<unsigned>(n % 100), end);
    n /= 100;
  }
  if (n >= 10) {
    end -= 2;
    twoDigitsAt(static_cast<unsigned>(n), end);
  } else {
    *--end = static_cast<char>('0' + n);
  }
  return end;
}

// How many digits n has (0 has one).
inline int decimalDigitCount(std::uint64_t n) {
  static constexpr auto kPowers = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& p : powers) {
      p = power;
      power *= 10;
    }
    return powers;
  }();
  // log10 from the bits (1233/4096 is just above log10 2), one too low at most.
  const auto guess = static_cast<std::size_t>((std::bit_width(n | 1) * 1233) >> 12);
  return static_cast<int>(guess) + (n >= kPowers[guess] ? 1 : 0) + (n == 0 ? 1 : 0);
}

// The digits of n at `to`; returns their end.
inline char* digitsInto(std::uint64_t n, char* to) {
  char* const end = to + decimalDigitCount(n);
  digitsBefore(n, end);
  return end;
}

}  // namespace tallyup
