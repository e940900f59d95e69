#pragma once
// What the business forms share about their texts: a value refused with the
// field to go back to, and a stored date shown for editing.
#include <string>

#include "kit/conversions.h"

namespace tallyup {

struct FormTextsProblem {
  int field;  // 1-based
  std::string message;
};

// A stored date as a form shows it for editing: dateText, or with the year's
// four digits when the two-digit year would be read back as another year.
std::string editableDateText(const PackedDate& date);

}  // namespace tallyup
