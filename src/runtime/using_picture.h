#pragma once
// PRINT USING numeric pictures such as "###,###.##" or "$#,###".
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tallyup {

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
  // formatCents written at `to` (room for centsRoom() bytes); returns its end.
  char* formatCentsInto(std::int64_t cents, char* to) const;
  // The most bytes formatCentsInto writes, whatever the cents.
  std::size_t centsRoom() const { return centsRoom_; }

 private:
  // Where a rounded number's text goes: the positions its sign, digits and
  // decimals take, whether a "0" stands in the units place, and the whole
  // text's size with the literal texts (wider than the field in an overflow).
  struct Layout {
    std::size_t digits = 0;
    bool zero = false;
    bool fits = true;
    std::size_t size = 0;
  };
  Layout layout(bool negative, std::size_t integerDigits) const;
  // formatCentsInto of a plain money picture; nothing when it overflows.
  char* plainCentsInto(std::int64_t cents, char* to) const;
  // The rounded decimal digits of |value| = d1.d2d3... x 10^exponent.
  std::string digitsField(bool negative, std::string_view digits, int exponent) const;
  // The field from the rounded number: its integer digits (none below 1) and
  // its first digits after the point; the picture's other decimals are zeros.
  std::string field(bool negative, std::string_view integer, std::string_view fraction) const;
  // The same written at `to`, the integer digits given by nextDigit() from
  // the last one leftwards.
  template <typename NextDigit>
  char* fieldInto(bool negative, std::size_t integerDigits, NextDigit nextDigit,
                  std::string_view fraction, char* to) const;

  std::string prefix_;
  std::string suffix_;
  std::size_t width_ = 0;  // positions of the field
  int decimals_ = 0;
  bool hasIntegerDigit_ = false;
  bool point_ = false;
  bool grouping_ = false;
  bool floatingDollar_ = false;
  std::size_t centsRoom_ = 0;
  bool plainCents_ = false;
};

}  // namespace tallyup
