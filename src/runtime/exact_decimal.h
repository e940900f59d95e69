#pragma once
// Numbers as their exact decimal digits, which the number texts round: every
// binary value has a finite decimal expansion, so rounding on these digits
// rounds the value as it is held, not a neighbour of it.
#include <string>

namespace tallyup {

// |value| = d1.d2d3... x 10^exponent.
struct Decimal {
  bool negative = false;
  std::string digits;  // no leading or trailing zeros; empty for zero
  int exponent = 0;
};

// The exact expansion of a finite double.
Decimal exactDecimal(double x);
// Keeps the first `keep` digits, rounding ties away from zero.
void roundToDigits(Decimal& d, int keep);
// "NAN", "INF" or "-INF".
std::string nonFiniteText(double x);

}  // namespace tallyup
