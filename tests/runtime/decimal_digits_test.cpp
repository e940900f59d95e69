#include "runtime/decimal_digits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace tallyup {
namespace {

// On both sides of every power of ten the count changes, and the digits are
// written exactly where they belong.
TEST(DecimalDigits, AreWrittenWholeOnBothSidesOfEachPowerOfTen) {
  std::vector<std::uint64_t> numbers{0, std::numeric_limits<std::uint64_t>::max()};
  std::uint64_t power = 1;
  for (int k = 0; k < 20; ++k, power *= 10)
    numbers.insert(numbers.end(), {power - 1, power, power + 1});
  for (const std::uint64_t n : numbers) {
    SCOPED_TRACE(n);
    const std::string text = std::to_string(n);
    EXPECT_EQ(decimalDigitCount(n), static_cast<int>(text.size()));
    std::string buffer(24, '~');
    char* const end = digitsInto(n, buffer.data() + 2);
    EXPECT_EQ(std::string(buffer.data() + 2, end), text);
    EXPECT_EQ(buffer.substr(2 + text.size()), std::string(22 - text.size(), '~'));
  }
}

}  // namespace
}  // namespace tallyup
