#include "kit/date_field.h"

#include <gtest/gtest.h>

namespace tallyup {
namespace {

TEST(DateFieldProblem, OnlyAYearThatWouldBeStoredAsAnotherIsRefused) {
  const std::string refused = "The year must have two digits or be 1901 to 2079";
  struct Case {
    const char* typed;
    bool refused;
  };
  const Case cases[] = {
      {"12/31/1999", false},
      {"1/1/1901", false},
      {"12/31/2079", false},
      {"3/7/91", false},
      {"3/7/5", false},
      {"3 / 7 / 1 991", false},
      // Empty or no valid date: stored as no date, as before.
      {"", false},
      {"3/7", false},
      {"3/7/", false},
      {"13/1/91", false},
      {"3/7/9x", false},
      // Years that would be cut to their last two digits.
      {"6/5/2080", true},
      {"1/1/1900", true},
      {"12/31/199", true},
      {"1/1/19991", true},
      {"1/1/x91", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto problem = dateFieldProblem(c.typed);
    EXPECT_EQ(problem.has_value(), c.refused);
    if (problem) {
      EXPECT_EQ(*problem, refused);
    }
  }
}

// A field that may be left empty: the empty text and the zero date as it is
// shown are no date; any other text must be one.
TEST(TypedDateProblem, OnlyEmptyOrADate) {
  const std::string notADate = kNotADateMessage;
  const std::string badYear = "The year must have two digits or be 1901 to 2079";
  const struct {
    const char* typed;
    std::string problem;  // empty: taken
  } cases[] = {
      {"", ""},
      {"        ", ""},
      {"00/00/0", ""},
      {"1/2/79", ""},
      {"3-15-91", ""},
      {"12/31/1979", ""},
      {"13/1/91", notADate},
      {"1/2", notADate},
      {"2/32/91", notADate},
      {"abc", notADate},
      {"1/2/3000", badYear},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(typedDateProblem(c.typed).value_or(""), c.problem);
  }
}

}  // namespace
}  // namespace tallyup
