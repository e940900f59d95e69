#include "runtime/exact_decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace tallyup {

namespace {
void trimZeros(Decimal& d) {
  const auto last = d.digits.find_last_not_of('0');
  d.digits.erase(last == std::string::npos ? 0 : last + 1);
  if (d.digits.empty()) d.exponent = 0;
}
}  // namespace

// Keeps the first `keep` digits, rounding ties away from zero: with exact
// digits that is "the first dropped digit is 5 or more".
void roundToDigits(Decimal& d, int keep) {
  if (keep >= static_cast<int>(d.digits.size())) return;
  if (keep < 0) {
    d.digits.clear();
    d.exponent = 0;
    return;
  }
  const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
      d.digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++d.digits[static_cast<std::size_t>(i)];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.exponent;
    }
  }
  trimZeros(d);
}

// The exact expansion of a finite double. A double of binary exponent e has
// at most 53 - e binary (and so decimal) digits after the point.
Decimal exactDecimal(double x) {
  Decimal d;
  d.negative = x < 0;
  int binaryExponent = 0;
  std::frexp(x, &binaryExponent);
  const int precision = std::max(0, 53 - binaryExponent);
  std::array<char, 1600> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(x),
                                    std::chars_format::fixed, precision);
  const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  const auto point = text.find('.');
  const std::size_t integerLength = point == std::string_view::npos ? text.size() : point;
  std::string all(text.substr(0, integerLength));
  if (point != std::string_view::npos) all += text.substr(point + 1);
  const auto first = all.find_first_not_of('0');
  if (first == std::string::npos) return d;
  d.digits = all.substr(first);
  d.exponent = static_cast<int>(integerLength) - 1 - static_cast<int>(first);
  trimZeros(d);
  return d;
}

std::string nonFiniteText(double x) {
  if (std::isnan(x)) return "NAN";
  return x < 0 ? "-INF" : "INF";
}

}  // namespace tallyup
