/*
 * Checks how program arguments and the data folder from the environment are turned into either a
 * CommandLine or a CommandLineError, and how the usage and version texts are built. Tables of
 * cases are run through parseCommandLine, which returns a variant, so each test first asks which
 * alternative it holds. The same parser serves three programs whose descriptions differ in the
 * options they accept. A list of subcommands can be passed as well, which changes both the parsing
 * and the usage text.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tallyup {
namespace {

using Action = CommandLine::Action;

// One accepted command line. An unset dataLocation means that no folder was named, which is
// different from an empty string given with --data.
struct Case {
  const ProgramDescription* program;
  std::vector<std::string> arguments;
  const char* environment;  // TALLYUP_DATA, null when unset
  Action action;
  std::optional<std::string> dataLocation;
};

TEST(CommandLine, ArgumentsBecomeWhatToDo) {
  const ProgramDescription* main = &kTallyupProgram;
  // Rules the rows fix: --help wins over an earlier --version, --data takes the next argument even
  // if it looks like an option, and an argument wins over the environment. An empty --data value
  // is kept, while an empty environment value counts as none.
  const Case cases[] = {
      {main, {}, nullptr, Action::Run, std::nullopt},
      {main, {"--help"}, nullptr, Action::ShowUsage, std::nullopt},
      {main, {"-h"}, nullptr, Action::ShowUsage, std::nullopt},
      {main, {"--version"}, nullptr, Action::ShowVersion, std::nullopt},
      {main, {"--version", "--help"}, nullptr, Action::ShowUsage, std::nullopt},
      {main,
       {"--data",
        "../Donn\xC3\xA9"
        "es"},
       nullptr,
       Action::Run,
       "../Donn\xC3\xA9"
       "es"},
      {main, {"--data=/srv/books"}, nullptr, Action::Run, "/srv/books"},
      {main, {"--data", ""}, nullptr, Action::Run, ""},              // the current folder
      {main, {"--data", "--help"}, nullptr, Action::Run, "--help"},  // a folder so named
      {main, {}, "/srv/env", Action::Run, "/srv/env"},
      {main, {}, "", Action::Run, std::nullopt},  // set but empty: as if unset
      {main, {"--data", "/srv/arg"}, "/srv/env", Action::Run, "/srv/arg"},
      {&kTallyup2Program, {"--help"}, nullptr, Action::ShowUsage, std::nullopt},
      {&kTallyup3Program, {"--version"}, nullptr, Action::ShowVersion, std::nullopt},
      {&kTallyup3Program, {}, "/srv/env", Action::Run, std::nullopt},  // siblings ask nothing
  };
  for (const Case& c : cases) {
    // Brackets around each argument keep empty ones visible in a failure message.
    std::string trace = c.program->name;
    for (const std::string& argument : c.arguments) trace += " [" + argument + "]";
    SCOPED_TRACE(trace);
    const auto parsed = parseCommandLine(*c.program, c.arguments, c.environment);
    const auto* line = std::get_if<CommandLine>(&parsed);
    // The std::get here would throw for a successful parse, but the streamed part is evaluated
    // only when the assertion fails, and then the variant holds the error.
    ASSERT_NE(line, nullptr) << std::get<CommandLineError>(parsed).message;
    EXPECT_EQ(line->action, c.action);
    EXPECT_EQ(line->dataLocation, c.dataLocation);
  }
}

TEST(CommandLine, BadArgumentsAreRefusedWithAReason) {
  struct Bad {
    const ProgramDescription* program;
    std::vector<std::string> arguments;
    std::string message;
  };
  // An earlier --help doesn't hide a later unknown option, and both spellings of --data count
  // towards the same limit of one. The second program refuses --data as unknown because it takes
  // no such option.
  const Bad cases[] = {
      {&kTallyupProgram, {"--colour"}, "unknown option '--colour'"},
      {&kTallyupProgram, {"--help", "-x"}, "unknown option '-x'"},
      {&kTallyupProgram, {"books"}, "unexpected argument 'books'"},
      {&kTallyupProgram, {"--data"}, "--data needs the folder of the data files"},
      {&kTallyupProgram, {"--data", "a", "--data=b"}, "--data is given more than once"},
      {&kTallyup2Program, {"--data", "a"}, "unknown option '--data'"},
  };
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.message);
    const auto parsed = parseCommandLine(*c.program, c.arguments, nullptr);
    const auto* error = std::get_if<CommandLineError>(&parsed);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->message, c.message);
  }
}

// Fills the function slot of the table; the tests compare only the chosen entry and its arguments
// and never run it.
int runNothing(const std::vector<std::string>&, std::ostream&, std::ostream&) {
  return 0;
}
// The usage test expects the commands in this order.
const Subcommand kCommands[] = {{"pdf", "the printer file as PDF", runNothing},
                                {"export", "the books in other formats", runNothing}};

TEST(CommandLine, AFirstArgumentNamingACommandRunsItWithTheRest) {
  struct Named {
    std::vector<std::string> arguments;
    const char* command;  // null: not a command
    std::vector<std::string> rest;
  };
  // Everything after the command name is passed on untouched: "export --year 93 --help" leaves
  // three arguments, and that --help belongs to the command. Names are matched by case, so "PDF"
  // is no command.
  const Named cases[] = {
      {{"pdf"}, "pdf", {}},
      {{"export", "--year", "93", "--help"}, "export", {"--year", "93", "--help"}},
      {{"pdf", "pdf"}, "pdf", {"pdf"}},
      {{"--data", "pdf"}, nullptr, {}},  // a folder so named
      {{"--help", "pdf"}, nullptr, {}},  // only the first argument names one
      {{"PDF"}, nullptr, {}},
  };
  for (const Named& c : cases) {
    SCOPED_TRACE(c.arguments.front() + " " + std::to_string(c.arguments.size()));
    const auto parsed = parseCommandLine(kTallyupProgram, c.arguments, nullptr, kCommands);
    const auto* line = std::get_if<CommandLine>(&parsed);
    // A line that names no command may parse or fail; the only demand is that it doesn't become a
    // subcommand.
    if (c.command == nullptr) {
      if (line != nullptr) {
        EXPECT_NE(line->action, Action::RunSubcommand);
      }
      continue;
    }
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->action, Action::RunSubcommand);
    ASSERT_NE(line->subcommand, nullptr);
    EXPECT_STREQ(line->subcommand->name, c.command);
    EXPECT_EQ(line->subcommandArguments, c.rest);
  }
  // With a command list a stray word is reported as an unknown command; without one, as in the
  // test above, it is an unexpected argument.
  const auto unknown = parseCommandLine(kTallyupProgram, {"PDF"}, nullptr, kCommands);
  ASSERT_TRUE(std::holds_alternative<CommandLineError>(unknown));
  EXPECT_EQ(std::get<CommandLineError>(unknown).message, "unknown command 'PDF'");
}

TEST(CommandLine, TheUsageListsTheCommands) {
  const std::string text = usageText(kTallyupProgram, kCommands);
  EXPECT_NE(text.find("       tallyup COMMAND [OPTION]...\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n  pdf          the printer file as PDF\n"
                      "  export       the books in other formats\n"
                      "'tallyup COMMAND --help' explains a command.\n"),
            std::string::npos)
      << text;
  // Called without a command list, the usage must not mention commands at all.
  EXPECT_EQ(usageText(kTallyupProgram).find("COMMAND"), std::string::npos);
}

TEST(CommandLine, TheUsageNamesTheProgramAndTheOptionsItTakes) {
  const std::string main = usageText(kTallyupProgram);
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // that the text begins with this line.
  EXPECT_EQ(main.rfind("Usage: tallyup [--data DIR]\n", 0), 0u) << main;
  EXPECT_NE(main.find("TALLYUP_DATA=DIR"), std::string::npos) << main;
  const std::string sibling = usageText(kTallyup2Program);
  EXPECT_EQ(sibling.rfind("Usage: tallyup2\n", 0), 0u) << sibling;
  // The options shown must agree with the parser, which refuses --data for this program.
  EXPECT_EQ(sibling.find("--data"), std::string::npos) << sibling;
  const std::string version = versionText(kTallyup3Program);
  EXPECT_EQ(version.rfind("tallyup3 1.0.0\n", 0), 0u) << version;
  EXPECT_NE(version.find("\nMIT License"), std::string::npos) << version;
}

}  // namespace
}  // namespace tallyup
