#include "kit/date_field.h"

#include "kit/conversions.h"

namespace tallyup {

std::optional<std::string> dateFieldProblem(const std::string& typed) {
  const std::optional<std::string> year = typedDateYear(typed);
  if (!year || year->size() <= 2 || yearOfTyped(*year)) return std::nullopt;
  return "The year must have two digits or be 1901 to 2079";
}

}  // namespace tallyup
