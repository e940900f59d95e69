#include "runtime/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace tallyup {
namespace {

// A number as its exact decimal digits: |value| = d1.d2d3... x 10^exponent.
// Every binary value has a finite decimal expansion, so rounding on these
// digits rounds the value as it is held, not a neighbour of it.
struct Decimal {
  bool negative = false;
  std::string digits;  // no leading or trailing zeros; empty for zero
  int exponent = 0;
};

void trimZeros(Decimal& d) {
  const auto last = d.digits.find_last_not_of('0');
  d.digits.erase(last == std::string::npos ? 0 : last + 1);
  if (d.digits.empty()) d.exponent = 0;
}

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

// STR$: sign or blank, then fixed notation while the number needs no more
// than maxExponent integer digits and maxSpan - 1 digits after the point.
std::string strText(double x, int significant, int maxExponent, int maxSpan, char letter) {
  if (!std::isfinite(x)) return (x < 0 ? "" : " ") + nonFiniteText(x);
  Decimal d = exactDecimal(x);
  roundToDigits(d, significant);
  if (d.digits.empty()) return " 0";  // negative zero too
  std::string text = d.negative ? "-" : " ";
  const int count = static_cast<int>(d.digits.size());
  const int e = d.exponent;
  if (e <= maxExponent && count - e <= maxSpan) {
    if (e >= 0) {
      const std::size_t integerDigits = static_cast<std::size_t>(e) + 1;
      text += d.digits.substr(0, integerDigits);
      if (d.digits.size() < integerDigits) {
        text.append(integerDigits - d.digits.size(), '0');
      } else if (d.digits.size() > integerDigits) {
        text += "." + d.digits.substr(integerDigits);
      }
    } else {
      text += ".";
      text.append(static_cast<std::size_t>(-e - 1), '0');
      text += d.digits;
    }
    return text;
  }
  text += d.digits.substr(0, 1);
  if (count > 1) text += "." + d.digits.substr(1);
  text += letter;
  text += e < 0 ? '-' : '+';
  const std::string exponentDigits = std::to_string(std::abs(e));
  if (exponentDigits.size() < 2) text += '0';
  return text + exponentDigits;
}

}  // namespace

std::string strSingle(float x) {
  // Whole numbers are most of what a program prints (counts, check numbers),
  // and below 10^7 a single holds every one of them exactly.
  if (std::trunc(x) == x && std::fabs(x) < 1e7F) {
    std::array<char, 9> text{};
    text[0] = x < 0 ? '-' : ' ';
    const auto end = std::to_chars(text.data() + 1, text.data() + text.size(),
                                   static_cast<std::int32_t>(std::fabs(x)))
                         .ptr;
    return std::string(text.data(), end);
  }
  return strText(x, 7, 6, 8, 'E');
}

std::string strDouble(double x) {
  return strText(x, 16, 15, 17, 'D');
}

std::string printedNumber(float x) {
  std::string text = strSingle(x);
  text += ' ';
  return text;
}

UsingPicture::UsingPicture(std::string_view picture) {
  const std::size_t size = picture.size();
  std::size_t i = 0;
  auto startsToken = [&](std::size_t at) {
    const char next = at + 1 < size ? picture[at + 1] : '\0';
    return picture[at] == '#' || (picture[at] == '$' && next == '$') ||
           (picture[at] == '.' && next == '#');
  };
  while (i < size && !startsToken(i)) ++i;
  prefix_ = picture.substr(0, i);
  if (i < size && picture[i] == '$') {
    floatingDollar_ = true;
    hasIntegerDigit_ = true;
    width_ += 2;
    i += 2;
  }
  for (; i < size; ++i) {
    const char c = picture[i];
    if (c == '#') {
      if (point_) {
        ++decimals_;
      } else {
        hasIntegerDigit_ = true;
      }
    } else if (c == ',' && !point_) {
      grouping_ = true;
    } else if (c == '.' && !point_) {
      point_ = true;
    } else {
      break;
    }
    ++width_;
  }
  suffix_ = picture.substr(i);
}

std::string UsingPicture::format(double value) const {
  if (!std::isfinite(value)) return prefix_ + "%" + nonFiniteText(value) + suffix_;
  Decimal d = exactDecimal(value);
  // A double rounds once, on the value it holds, to whichever ends first: the
  // picture's decimals or its 16 significant digits.
  roundToDigits(d, std::min(d.exponent + decimals_ + 1, 16));
  return digitsField(d.negative, d.digits, d.exponent);
}

std::string UsingPicture::formatSingle(float value) const {
  if (!std::isfinite(value)) return prefix_ + "%" + nonFiniteText(value) + suffix_;
  Decimal d = exactDecimal(value);
  // A single rounds from the 7 digits STR$ shows, then to the picture: 0.255
  // (held just below it) is .2550000 and so shows 0.26 in "#.##".
  roundToDigits(d, 7);
  roundToDigits(d, d.exponent + decimals_ + 1);
  return digitsField(d.negative, d.digits, d.exponent);
}

std::string UsingPicture::digitsField(bool negative, std::string_view digits, int exponent) const {
  auto digitAt = [&](int place) {  // the digit of 10^place
    const int index = exponent - place;
    return index >= 0 && index < static_cast<int>(digits.size())
               ? digits[static_cast<std::size_t>(index)]
               : '0';
  };
  std::string integer;
  if (!digits.empty()) {
    for (int place = exponent; place >= 0; --place) integer += digitAt(place);
  }
  std::string fraction;
  for (int place = -1; place >= -decimals_; --place) fraction += digitAt(place);
  return field(negative, integer, fraction);
}

std::string UsingPicture::formatCents(std::int64_t cents) const {
  // Whole cents need no exact expansion: rounding to fewer decimals is
  // rounding half up on the magnitude, which is ties away from zero.
  const int kept = std::min(decimals_, 2);
  const std::uint64_t dropped = kept == 2 ? 1 : kept == 1 ? 10 : 100;
  const std::uint64_t magnitude =
      cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
  std::uint64_t units = magnitude / dropped + ((magnitude % dropped) * 2 >= dropped ? 1 : 0);
  std::array<char, 2> fraction{};
  for (int i = kept - 1; i >= 0; --i, units /= 10)
    fraction[static_cast<std::size_t>(i)] = static_cast<char>('0' + units % 10);
  std::array<char, 20> integer{};
  const char* end = units == 0
                        ? integer.data()
                        : std::to_chars(integer.data(), integer.data() + integer.size(), units).ptr;
  return field(cents < 0,
               std::string_view(integer.data(), static_cast<std::size_t>(end - integer.data())),
               std::string_view(fraction.data(), static_cast<std::size_t>(kept)));
}

std::string UsingPicture::field(bool negative, std::string_view integer,
                                std::string_view fraction) const {
  // The sign belongs to the value as given: -0.4 rounded to units is "-0".
  const std::size_t lead = (negative ? 1 : 0) + (floatingDollar_ ? 1 : 0);
  const std::size_t afterUnits = (point_ ? 1 : 0) + static_cast<std::size_t>(decimals_);
  std::size_t size = lead + afterUnits;
  bool zero = false;
  if (integer.empty()) {
    // Below 1 a "0" stands in the units place when there is one, and it is
    // dropped before the number would overflow for it.
    zero = afterUnits <= 1 || (hasIntegerDigit_ && size < width_);
    if (zero) ++size;
  } else {
    size += integer.size() + (grouping_ ? (integer.size() - 1) / 3 : 0);
  }
  const bool fits = size <= width_;
  // Sized once and written in place: a listing formats an amount a line.
  std::string text(prefix_.size() + (fits ? width_ : size + 1) + suffix_.size(), ' ');
  char* to = std::copy(prefix_.begin(), prefix_.end(), text.data());
  if (fits) {
    to += width_ - size;
  } else {
    *to++ = '%';
  }
  if (negative) *to++ = '-';
  if (floatingDollar_) *to++ = '$';
  if (zero) *to++ = '0';
  for (std::size_t i = 0; i < integer.size(); ++i) {
    if (grouping_ && i > 0 && (integer.size() - i) % 3 == 0) *to++ = ',';
    *to++ = integer[i];
  }
  if (point_) *to++ = '.';
  to = std::copy(fraction.begin(), fraction.end(), to);
  to = std::fill_n(to, static_cast<std::size_t>(decimals_) - fraction.size(), '0');
  std::copy(suffix_.begin(), suffix_.end(), to);
  return text;
}

std::string printUsing(const std::string& picture, double value) {
  return UsingPicture(picture).format(value);
}

std::string printUsingSingle(const std::string& picture, float value) {
  return UsingPicture(picture).formatSingle(value);
}

std::string printUsingCents(const std::string& picture, std::int64_t cents) {
  return UsingPicture(picture).formatCents(cents);
}

double val(const std::string& text) {
  std::string s;
  for (char c : text) {
    if (c != ' ') s += c;
  }
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::string mantissa;
  for (bool point = false; i < s.size(); ++i) {
    if (s[i] == '.' && !point) {
      point = true;
    } else if (!isDigit(s[i])) {
      break;
    }
    mantissa += s[i];
  }
  if (mantissa.find_first_of("0123456789") == std::string::npos) return 0;
  std::string number = mantissa;
  long exponent = 0;
  if (i < s.size() && std::string_view("EeDd").find(s[i]) != std::string_view::npos) {
    std::size_t j = i + 1;
    const bool negativeExponent = j < s.size() && s[j] == '-';
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && isDigit(s[j])) {
      number += negativeExponent ? "e-" : "e";
      for (; j < s.size() && isDigit(s[j]); ++j) {
        number += s[j];
        exponent = std::min(exponent * 10 + (s[j] - '0'), 100000L);
      }
      if (negativeExponent) exponent = -exponent;
    }
  }
  double value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Beyond a double either way: its order of magnitude says which way.
    const auto point = mantissa.find('.');
    const long integerDigits =
        static_cast<long>(point == std::string::npos ? mantissa.size() : point);
    std::string digits = mantissa;
    if (point != std::string::npos) digits.erase(point, 1);
    const long leadingZeros = static_cast<long>(digits.find_first_not_of('0'));
    value = integerDigits - leadingZeros + exponent > 0 ? HUGE_VAL : 0.0;
  }
  return negative ? -value : value;
}

}  // namespace tallyup
