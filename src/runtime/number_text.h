#pragma once
// Number text as the original's language runtime wrote and read it: STR$ of a
// single or double, numbers as PRINT writes them, PRINT USING pictures, VAL.
#include <cstdint>
#include <string>

namespace tallyup {

// STR$ of a single: a blank or "-", then 7 significant digits at most, fixed or
// E notation (" 12.5", "-.5", " 1.234568E+07").
std::string strSingle(float x);
// STR$ of a double: 16 significant digits, "D" for the exponent.
std::string strDouble(double x);

// A number as PRINT writes it: STR$ followed by one blank (" 101 ", "-5 ").
std::string printedNumber(float x);

// PRINT USING of a numeric picture such as "###,###.##" or "$#,###": rounded
// from the value as held (a single passes exactly), ties away from zero; "%"
// and the whole number when it does not fit the field.
std::string printUsing(const std::string& picture, double value);
// The same from exact cents, so that money never picks up a binary error.
std::string printUsingCents(const std::string& picture, std::int64_t cents);

// VAL: blanks ignored, an optional sign, digits with a point, an optional
// exponent with E or D; stops at the first other character; 0 otherwise.
double val(const std::string& text);

}  // namespace tallyup
