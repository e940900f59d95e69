#pragma once
// Number text as the original's language runtime wrote and read it: STR$ of a
// single or double, numbers as PRINT writes them, PRINT USING pictures, VAL.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tallyup {

// STR$ of a single: a blank or "-", then 7 significant digits at most, fixed or
// E notation (" 12.5", "-.5", " 1.234568E+07").
std::string strSingle(float x);
// STR$ of a double: 16 significant digits, "D" for the exponent.
std::string strDouble(double x);

// A number as PRINT writes it: STR$ followed by one blank (" 101 ", "-5 ").
std::string printedNumber(float x);

// A numeric PRINT USING picture such as "###,###.##" or "$#,###": literal
// text, the field, literal text. Read once, since a listing prints thousands
// of numbers through the same picture.
class UsingPicture {
 public:
  explicit UsingPicture(std::string_view picture);

  // A double: rounded from the value as held, ties away from zero, never more
  // than 16 significant digits; "%" and the whole number when it does not fit.
  std::string format(double value) const;
  // A single: rounded from its 7-digit decimal form (the digits STR$ shows),
  // then to the picture, ties away from zero; past 7 digits only zeros.
  std::string formatSingle(float value) const;
  // The same from exact cents, so that money never picks up a binary error.
  std::string formatCents(std::int64_t cents) const;

 private:
  // The rounded decimal digits of |value| = d1.d2d3... x 10^exponent.
  std::string digitsField(bool negative, std::string_view digits, int exponent) const;
  // The field from the rounded number: its integer digits (none below 1) and
  // its first digits after the point; the picture's other decimals are zeros.
  std::string field(bool negative, std::string_view integer, std::string_view fraction) const;

  std::string prefix_;
  std::string suffix_;
  std::size_t width_ = 0;  // positions of the field
  int decimals_ = 0;
  bool hasIntegerDigit_ = false;
  bool point_ = false;
  bool grouping_ = false;
  bool floatingDollar_ = false;
};

// One number through a picture read for it.
std::string printUsing(const std::string& picture, double value);
std::string printUsingSingle(const std::string& picture, float value);
std::string printUsingCents(const std::string& picture, std::int64_t cents);

// VAL: blanks ignored, an optional sign, digits with a point, an optional
// exponent with E or D; stops at the first other character; 0 otherwise.
double val(const std::string& text);

}  // namespace tallyup
