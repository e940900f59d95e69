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

}  // namespace
}  // namespace tallyup
