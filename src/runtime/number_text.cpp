/*
 * Turns numbers into BASIC's text forms and reads them back. Writing rests on one helper that
 * rounds exact decimal digits and then picks fixed or exponent notation, with a short cut for
 * whole singles through the integer overload in the header. Reading cleans the text into a form
 * std::from_chars accepts and settles overflow itself.
 */
#include "runtime/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "runtime/exact_decimal.h"

namespace tallyup {
namespace {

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
  // e is the power of ten of the first digit, so count - e - 1 digits follow the point. For a
  // single, seven digits at e = -1 give 8 and stay fixed; at e = -2 they give 9 and take an
  // exponent.
  if (e <= maxExponent && count - e <= maxSpan) {
    if (e >= 0) {
      const std::size_t integerDigits = static_cast<std::size_t>(e) + 1;
      text += d.digits.substr(0, integerDigits);
      if (d.digits.size() < integerDigits) {
        // Digits "12" with e = 3 need four integer digits, so two zeros follow: 1200.
        text.append(integerDigits - d.digits.size(), '0');
      } else if (d.digits.size() > integerDigits) {
        text += "." + d.digits.substr(integerDigits);
      }
    } else {
      text += ".";
      // No zero goes before the point: digit "5" with e = -3 gives ".005".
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
  // The exponent has at least two digits: E+07, but D+100.
  if (exponentDigits.size() < 2) text += '0';
  return text + exponentDigits;
}

}  // namespace

// The limit here must not exceed the one in the integer overload, which sends larger numbers back:
// a whole number between the two would bounce without end. Negative zero becomes integer 0 and
// loses its sign.
char* printedNumberInto(float x, char* to) {
  // Whole numbers are most of what a program prints (counts, check numbers),
  // and below 10^7 a single holds every one of them exactly.
  if (std::trunc(x) == x && std::fabs(x) < 1e7F)
    return printedNumberInto(static_cast<std::int32_t>(x), to);
  // A finite single takes at most a sign, 8 characters of digits and point, 4 of exponent and the
  // blank: 14 bytes. No terminating zero is written.
  const std::string text = strText(x, 7, 6, 8, 'E');
  to = std::copy(text.begin(), text.end(), to);
  *to++ = ' ';
  return to;
}

std::string strSingle(float x) {
  std::string text = printedNumber(x);
  // Drops the blank that PRINT adds and STR$ does not.
  text.pop_back();
  return text;
}

std::string strDouble(double x) {
  return strText(x, 16, 15, 17, 'D');
}

std::string printedNumber(float x) {
  std::array<char, kPrintedNumberRoom> text{};
  return std::string(text.data(), printedNumberInto(x, text.data()));
}

// This and the next two read the picture anew on each call.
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
  // Blanks go even from between digits: "1 2" reads as 12.
  for (char c : text) {
    if (c != ' ') s += c;
  }
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  std::size_t i = 0;
  bool negative = false;
  // The sign is kept aside until the end, since from_chars takes no leading plus.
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
    // An exponent letter with no digits after it is ignored: "12E" is 12.
    if (j < s.size() && isDigit(s[j])) {
      number += negativeExponent ? "e-" : "e";
      for (; j < s.size() && isDigit(s[j]); ++j) {
        number += s[j];
        // The cap keeps a long run of digits from overflowing; this copy serves just the range
        // check below.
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
    // 1E400 gives 1 - 0 + 400 = 401, so infinity; 1E-400 gives -399, so zero.
    value = integerDigits - leadingZeros + exponent > 0 ? HUGE_VAL : 0.0;
  }
  return negative ? -value : value;
}

}  // namespace tallyup
