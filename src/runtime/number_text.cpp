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

Decimal centsDecimal(std::int64_t cents) {
  Decimal d;
  d.negative = cents < 0;
  const std::uint64_t magnitude =
      cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
  if (magnitude == 0) return d;
  d.digits = std::to_string(magnitude);
  d.exponent = static_cast<int>(d.digits.size()) - 3;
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

// A numeric picture: literal text, the field token, literal text.
struct Picture {
  std::string prefix;
  std::string suffix;
  int width = 0;  // positions of the token
  bool hasIntegerDigit = false;
  bool point = false;
  int decimals = 0;
  bool grouping = false;
  bool floatingDollar = false;
};

Picture parsePicture(const std::string& picture) {
  Picture p;
  const std::size_t size = picture.size();
  std::size_t i = 0;
  auto startsToken = [&](std::size_t at) {
    const char next = at + 1 < size ? picture[at + 1] : '\0';
    return picture[at] == '#' || (picture[at] == '$' && next == '$') ||
           (picture[at] == '.' && next == '#');
  };
  while (i < size && !startsToken(i)) ++i;
  p.prefix = picture.substr(0, i);
  if (i < size && picture[i] == '$') {
    p.floatingDollar = true;
    p.hasIntegerDigit = true;
    p.width += 2;
    i += 2;
  }
  for (; i < size; ++i) {
    const char c = picture[i];
    if (c == '#') {
      if (p.point) {
        ++p.decimals;
      } else {
        p.hasIntegerDigit = true;
      }
    } else if (c == ',' && !p.point) {
      p.grouping = true;
    } else if (c == '.' && !p.point) {
      p.point = true;
    } else {
      break;
    }
    ++p.width;
  }
  p.suffix = picture.substr(i);
  return p;
}

std::string grouped(const std::string& digits) {
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

// The value rounded to the picture's decimals, right-aligned in the field,
// or "%" and the whole number when it does not fit.
std::string fillPicture(const std::string& pictureText, Decimal d) {
  const Picture p = parsePicture(pictureText);
  roundToDigits(d, d.exponent + p.decimals + 1);
  auto digitAt = [&](int place) {  // the digit of 10^place
    const int index = d.exponent - place;
    return index >= 0 && index < static_cast<int>(d.digits.size())
               ? d.digits[static_cast<std::size_t>(index)]
               : '0';
  };
  std::string integerDigits;
  if (!d.digits.empty()) {
    for (int place = d.exponent; place >= 0; --place) integerDigits += digitAt(place);
  }
  std::string fraction;
  if (p.point) {
    fraction = ".";
    for (int place = -1; place >= -p.decimals; --place) fraction += digitAt(place);
  }
  // The sign belongs to the value as given: -0.4 rounded to units is "-0".
  const std::string lead = std::string(d.negative ? "-" : "") + (p.floatingDollar ? "$" : "");
  std::string body;
  if (!integerDigits.empty()) {
    body = lead + (p.grouping ? grouped(integerDigits) : integerDigits) + fraction;
  } else {
    body = lead + fraction;
    // Below 1 a "0" stands in the units place when there is one, and it is
    // dropped before the number would overflow for it.
    const bool fits = static_cast<int>(body.size()) < p.width;
    if (fraction.size() <= 1 || (p.hasIntegerDigit && fits)) body = lead + "0" + fraction;
  }
  const int size = static_cast<int>(body.size());
  const std::string field = size <= p.width
                                ? std::string(static_cast<std::size_t>(p.width - size), ' ') + body
                                : "%" + body;
  return p.prefix + field + p.suffix;
}

}  // namespace

std::string strSingle(float x) {
  return strText(x, 7, 6, 8, 'E');
}

std::string strDouble(double x) {
  return strText(x, 16, 15, 17, 'D');
}

std::string printedNumber(float x) {
  return strSingle(x) + " ";
}

std::string printUsing(const std::string& picture, double value) {
  if (!std::isfinite(value)) {
    const Picture p = parsePicture(picture);
    return p.prefix + "%" + nonFiniteText(value) + p.suffix;
  }
  return fillPicture(picture, exactDecimal(value));
}

std::string printUsingCents(const std::string& picture, std::int64_t cents) {
  return fillPicture(picture, centsDecimal(cents));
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
