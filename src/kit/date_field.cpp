#include "kit/date_field.h"

#include "kit/conversions.h"

namespace tallyup {

std::optional<std::string> dateFieldProblem(const std::string& typed) {
  const std::optional<std::string> year = typedDateYear(typed);
  if (!year || year->size() <= 2 || yearOfTyped(*year)) return std::nullopt;
  return "The year must have two digits or be 1901 to 2079";
}

std::optional<std::string> typedDateProblem(const std::string& typed) {
  if (auto problem = dateFieldProblem(typed)) return problem;
  if (parseDate(typed) != PackedDate{}) return std::nullopt;
  // Only blanks, separators and zeros: the zero date left as it was shown.
  if (typed.find_first_not_of(" 0/-.") == std::string::npos) return std::nullopt;
  return kNotADateMessage;
}

}  // namespace tallyup
