#pragma once
// Number text as the original's language runtime wrote and read it: STR$ of a
// single or double, numbers as PRINT writes them, PRINT USING pictures, VAL.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/decimal_digits.h"
#include "runtime/using_picture.h"

namespace tallyup {

// STR$ of a single: a blank or "-", then 7 significant digits at most, fixed or
// E notation (" 12.5", "-.5", " 1.234568E+07").
std::string strSingle(float x);
// STR$ of a double: 16 significant digits, "D" for the exponent.
std::string strDouble(double x);

// A number as PRINT writes it: STR$ followed by one blank (" 101 ", "-5 ").
std::string printedNumber(float x);
// The same written at `to`, at most kPrintedNumberRoom bytes; returns its end.
inline constexpr std::size_t kPrintedNumberRoom = 16;
char* printedNumberInto(float x, char* to);
// A whole number as PRINT writes it once it is a single (what a check number
// or a code prints as), without the conversion where it is exact.
inline char* printedNumberInto(std::int32_t n, char* to) {
  if (n <= -10000000 || n >= 10000000) return printedNumberInto(static_cast<float>(n), to);
  *to++ = n < 0 ? '-' : ' ';
  to = digitsInto(static_cast<std::uint32_t>(n < 0 ? -n : n), to);
  *to++ = ' ';
  return to;
}

// One number through a picture read for it.
std::string printUsing(const std::string& picture, double value);
std::string printUsingSingle(const std::string& picture, float value);
std::string printUsingCents(const std::string& picture, std::int64_t cents);

// VAL: blanks ignored, an optional sign, digits with a point, an optional
// exponent with E or D; stops at the first other character; 0 otherwise.
double val(const std::string& text);

}  // namespace tallyup
