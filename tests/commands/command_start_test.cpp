/*
 * Checks the order in which a command's start gives up: help first, then the command line, then
 * the command's own check, and the data folder last. A start that succeeds returns what the
 * command's check produced; otherwise it returns the exit status, with the text already written to
 * one of the two streams.
 */
#include "commands/command_start.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace tallyup {
namespace {

const OptionSpec kStartOptions[] = {kDataOption, {"--year", true}};

// A type of its own, so that the variant returned by startCommand tells a checked year from an int
// status.
struct Year {
  std::string digits;
};

// The command's own check: a year of two characters.
std::variant<Year, std::string> checkedYear(const CommandOptions& given) {
  // A missing year becomes an empty string and fails the same length test. Only the length is
  // checked here.
  const std::string year = given.value("--year").value_or("");
  if (year.size() != 2) return std::string("--year is two digits");
  return Year{year};
}

TEST(CommandStart, HelpAndAWrongCommandLineEndBeforeAMissingFolder) {
  const std::string here = std::filesystem::temp_directory_path().string();
  const std::string gone = here + "/tallyup-no-such-folder";
  const CommandSpec spec{"try", kStartOptions, "Usage: tallyup try --year YY\n"};
  struct Case {
    std::vector<std::string> arguments;
    int status;  // -1: the command goes on
    std::string out;
    std::string err;
  };
  // The missing folder is paired with help and with a bad year to show that neither gets as far as
  // looking for it. Help also works without --year, so the command's check is not asked for then.
  const Case cases[] = {
      {{"--year", "93", "--data", here}, -1, "", ""},
      {{"--help", "--data", gone}, 0, "Usage: tallyup try --year YY\n", ""},
      {{"--year", "93", "-x"},
       2,
       "",
       "tallyup try: unknown option '-x' (try 'tallyup try --help')\n"},
      {{"--year", "1993", "--data", gone},
       2,
       "",
       "tallyup try: --year is two digits (try 'tallyup try --help')\n"},
      {{"--year", "93", "--data", gone}, 1, "", "tallyup try: " + gone + " not found.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.err);
    std::ostringstream out, err;
    const auto started = startCommand(spec, c.arguments, out, err, checkedYear);
    if (c.status < 0) {
      ASSERT_TRUE(std::holds_alternative<Year>(started));
      EXPECT_EQ(std::get<Year>(started).digits, "93");
    } else {
      ASSERT_TRUE(std::holds_alternative<int>(started));
      EXPECT_EQ(std::get<int>(started), c.status);
    }
    // Both streams are compared in every case, so a command that goes on must have written
    // nothing.
    EXPECT_EQ(out.str(), c.out);
    EXPECT_EQ(err.str(), c.err);
  }
}

}  // namespace
}  // namespace tallyup
