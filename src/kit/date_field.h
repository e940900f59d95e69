#pragma once
// The date field of the entry forms: room for a four-digit year, and the
// check that a typed date is not stored with another year than the one typed.
#include <optional>
#include <string>

namespace tallyup {

// "MM/DD/YYYY" fits; a form that has room gives its date fields this mask.
inline constexpr int kDateFieldWidth = 10;
inline constexpr char kDateFieldMask[] = "??????????";
static_assert(sizeof kDateFieldMask - 1 == kDateFieldWidth);

// The message for a typed date whose year parseDate would not read as
// typed: one of more than two characters that is not a year of 1901 to 2079.
// Nothing for every other text; an empty date, or one that is not a valid
// month/day/year, is stored as no date.
std::optional<std::string> dateFieldProblem(const std::string& typed);

inline constexpr char kNotADateMessage[] = "Not a date: type month/day/year, e.g. 06/30/91";

// For a date field whose empty text is no date but which takes no other text
// that is not a date: dateFieldProblem's message, or kNotADateMessage for a
// text that is neither empty, nor the zero date as it is shown (00/00/0),
// nor a valid month/day/year.
std::optional<std::string> typedDateProblem(const std::string& typed);

}  // namespace tallyup
