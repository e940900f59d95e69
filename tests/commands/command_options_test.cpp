/*
 * Runs argument lists through the option parser and checks either the options it returns or the
 * one-line reason it gives instead. The parser's result is a variant, so the tests first ask which
 * of the two it holds and then look inside. The last tests cover what a command does next: finding
 * its data folder and writing an error with its exit status.
 */
#include "commands/command_options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tallyup {
namespace {

// The flag tells whether the option takes a value, so the table covers both kinds beside the
// shared data option.
const OptionSpec kOptions[] = {kDataOption, {"--out", true}, {"--clear", false}};

TEST(CommandOptions, OptionsAndTheirValues) {
  struct Case {
    std::vector<std::string> arguments;
    std::map<std::string, std::string> given;
    bool help;
  };
  // Only the first "=" splits an option from its value, and an option that needs a value takes the
  // next argument even if it looks like an option. Help sets its own flag and is not listed among
  // the given options.
  const Case cases[] = {
      {{}, {}, false},
      {{"--data", "/srv/books", "--clear"}, {{"--data", "/srv/books"}, {"--clear", ""}}, false},
      {{"--out=a=b.pdf"}, {{"--out", "a=b.pdf"}}, false},
      {{"--out", "--clear"}, {{"--out", "--clear"}}, false},  // a file so named
      {{"--out="}, {{"--out", ""}}, false},
      {{"-h", "--clear"}, {{"--clear", ""}}, true},
      {{"--help"}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.empty() ? "" : c.arguments.front());
    const auto parsed = parseCommandOptions(kOptions, c.arguments);
    const auto* options = std::get_if<CommandOptions>(&parsed);
    ASSERT_NE(options, nullptr) << std::get<std::string>(parsed);
    EXPECT_EQ(options->given, c.given);
    EXPECT_EQ(options->help, c.help);
  }
}

TEST(CommandOptions, BadArgumentsAreRefusedWithAReason) {
  struct Bad {
    std::vector<std::string> arguments;
    std::string message;
  };
  const Bad cases[] = {
      {{"--colour"}, "unknown option '--colour'"},
      {{"--colour=red"}, "unknown option '--colour'"},
      {{"-x"}, "unknown option '-x'"},
      {{"books"}, "unexpected argument 'books'"},
      {{"--out"}, "--out needs a value"},
      {{"--clear=yes"}, "--clear takes no value"},
      {{"--data", "a", "--data=b"}, "--data is given more than once"},
      {{"--clear", "--clear"}, "--clear is given more than once"},
  };
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.message);
    const auto parsed = parseCommandOptions(kOptions, c.arguments);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    EXPECT_EQ(std::get<std::string>(parsed), c.message);
  }
}

TEST(CommandOptions, OperandsAreTakenInOrderUpToTheirNumber) {
  // The last argument is the number of operands allowed; left out, it allows none, which is why
  // "books" alone was refused above.
  const auto parsed = parseCommandOptions(kOptions, {"books", "--clear", "more"}, 2);
  ASSERT_TRUE(std::holds_alternative<CommandOptions>(parsed));
  EXPECT_EQ(std::get<CommandOptions>(parsed).operands, (std::vector<std::string>{"books", "more"}));
  EXPECT_EQ(std::get<std::string>(parseCommandOptions(kOptions, {"a", "b"}, 1)),
            "unexpected argument 'b'");
  EXPECT_EQ(std::get<std::string>(parseCommandOptions(kOptions, {"-b"}, 1)), "unknown option '-b'");
}

TEST(CommandOptions, TheDataFolderIsTheCurrentOneUnlessGiven) {
  const auto folder = [](std::vector<std::string> arguments) {
    return std::get<CommandOptions>(parseCommandOptions(kOptions, arguments)).dataFolder();
  };
  EXPECT_EQ(folder({}), ".");
  // An empty value counts as not given.
  EXPECT_EQ(folder({"--data="}), ".");
  EXPECT_EQ(folder({"--data", "/srv/books"}), "/srv/books");
}

TEST(CommandOptions, ErrorsAreOneLineWithTheirStatus) {
  std::ostringstream err;
  // Status 2 is for a wrong command line and carries the hint to --help; 1 is for trouble with a
  // file and does not.
  EXPECT_EQ(commandUsageError(err, "pdf", "unknown option '-x'"), 2);
  EXPECT_EQ(commandFileError(err, "pdf", "PRINTER.TXT is empty"), 1);
  EXPECT_EQ(err.str(),
            "tallyup pdf: unknown option '-x' (try 'tallyup pdf --help')\n"
            "tallyup pdf: PRINTER.TXT is empty\n");
}

}  // namespace
}  // namespace tallyup
