/*
 * Checks the questions that come before the portfolio work: the as-of date, yes or no, the bond
 * year with the opening or starting of its file, and the laser printer setup. Keys and screen
 * checks are queued on the test console first, then one function is called, and the outcome is
 * read from the Portfolio, the files, the printer channel or a caught Jump. The bond files are
 * named without a path, so the fixture makes the machine's data directory the current one. Its
 * clock stands at January 1, 1991, which fixes both yesterday and the current year.
 */
#include "portfolio/portfolio_questions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "kit/jump.h"
#include "kit/print_destination.h"
#include "portfolio/bond_test_file.h"
#include "support/current_directory.h"
#include "support/test_machine.h"

namespace tallyup {
namespace {

using testing::fileText;
using testing::InDirectory;
using testing::TestMachine;
using testing::writeBondFile;

// Gives the place a question jumped to, or nothing if it returned normally, so a test can compare
// both outcomes in one expression. Exceptions other than Jump pass through and fail the test.
std::optional<Jump::Place> jumpOf(const std::function<void()>& question) {
  try {
    question();
  } catch (const Jump& jump) {
    return jump.place;
  }
  return std::nullopt;
}

// Binary mode keeps control codes and line ends as they were sent. The channel has to be flushed
// first, or bytes still held in it would be missed. A file that cannot be opened reads as an empty
// string.
std::string printerBytes(const TestMachine& m) {
  std::ifstream in(m.dataDir / "PRINTER.TXT", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The unpacked year counts from 1900, so 2000 gives 100 and 2079 gives 179. The cases take in the
// leap days of 1992 and 2000, the plain February of 1991, and months of 30 and 31 days.
TEST(DayBefore, AcrossMonthAndYearEnds) {
  struct Case {
    ClockTime today;
    int month, day, year;
  };
  const Case cases[] = {
      {{1991, 3, 15}, 3, 14, 91}, {{1991, 3, 1}, 2, 28, 91},        {{1992, 3, 1}, 2, 29, 92},
      {{2000, 3, 1}, 2, 29, 100}, {{1900 + 100, 1, 1}, 12, 31, 99}, {{1991, 5, 1}, 4, 30, 91},
      {{2024, 8, 1}, 7, 31, 124}, {{2079, 12, 31}, 12, 30, 179},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.today.year) + "-" + std::to_string(c.today.month) + "-" +
                 std::to_string(c.today.day));
    const DateParts parts = unpackDate(dayBefore(c.today));
    EXPECT_EQ(parts.month, c.month);
    EXPECT_EQ(parts.day, c.day);
    EXPECT_EQ(parts.year, c.year);
  }
}

struct PortfolioQuestions : ::testing::Test {
  TestMachine m;
  InDirectory here{m.dataDir};
  Portfolio portfolio;
  void SetUp() override {
    m.app.shared.dataPath = m.dataPath();
    // The first day of a year makes yesterday fall in the year before, 12/31/90, while the current
    // bond year is 91.
    m.console.setClock(ClockTime{1991, 1, 1, 9, 0, 0});
    openOutputChannels(m.app);
  }
};

TEST_F(PortfolioQuestions, AsOfDateEnterIsYesterdayATypedDateIsTakenAndNoDateIsAskedAgain) {
  struct Case {
    std::vector<std::string> typed;
    std::string asOfText;
  };
  // Slashes and dashes both separate the parts, and one-digit months and days are padded in the
  // text, so 12-1-05 becomes 12/01/05.
  const Case cases[] = {
      {{""}, "12/31/90"},
      {{"3/14/91"}, "03/14/91"},
      {{"12-1-05"}, "12/01/05"},
      {{"soon", "2/3/91"}, "02/03/91"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.back());
    Portfolio fresh;
    m.console.check([&](const VideoBuffer&) {
      EXPECT_EQ(m.text(24, 20, 60), "As of date? (M/D/Y) (<ENTER> = yesterday)");
    });
    for (std::size_t i = 0; i < c.typed.size(); ++i) {
      m.console.type(c.typed[i]).key(keys::Enter);
      // Entries before the last are refused: the message on row 22 waits for a key, and the
      // question is then asked again. The last entry is taken, so no message is expected after it.
      if (i + 1 < c.typed.size())
        m.console
            .check([&](const VideoBuffer&) {
              EXPECT_NE(m.text(22).find("Type the date as month/day/year"), std::string::npos);
            })
            .key(" ");
    }
    askAsOfDate(m.app, fresh);
    EXPECT_EQ(fresh.asOfText, c.asOfText);
    // The date is kept twice, packed and as text, and the two have to agree. Unpacking the one and
    // formatting it must give the other.
    const DateParts parts = unpackDate(fresh.asOfDate);
    EXPECT_EQ(dateText(parts.month, parts.day, parts.year), c.asOfText);
    EXPECT_TRUE(m.console.scriptDone());
  }
}

TEST_F(PortfolioQuestions, EscAtAnyQuestionGoesToTheMainMenu) {
  m.console.key(keys::Esc);
  EXPECT_EQ(jumpOf([&] { askAsOfDate(m.app, portfolio); }), Jump::Place::MainMenu);
  m.console.key(keys::Esc);
  EXPECT_EQ(jumpOf([&] { askYesNo(m.app, "Sure? "); }), Jump::Place::MainMenu);
  m.console.key(keys::Esc);
  EXPECT_EQ(jumpOf([&] { selectBondYear(m.app, portfolio); }), Jump::Place::MainMenu);
  // The second question of the year selection, after N, is left by Esc in the same way as the
  // first.
  m.console.type("N").key(keys::Esc);
  EXPECT_EQ(jumpOf([&] { selectBondYear(m.app, portfolio); }), Jump::Place::MainMenu);
  EXPECT_FALSE(portfolio.bondFileOpen);
}

TEST_F(PortfolioQuestions, YesNoGivesTheLetterOrF6) {
  for (const Key& key : {Key("y"), Key("N"), keys::F6}) {
    m.console.key(key);
    // Clearing bit 0x20 turns a small letter into its capital: y is 0x79 and becomes 0x59, while N
    // is 0x4E and stays. F6 is not a letter and is expected back unchanged.
    EXPECT_EQ(askYesNo(m.app, "Sure? "), key == keys::F6 ? keys::F6 : Key(1, key[0] & 0xDF));
  }
}

TEST_F(PortfolioQuestions, TheBondYearIsThisYearOrTheTwoDigitsTyped) {
  struct Case {
    std::vector<Key> keys;
    std::string bondYear;
  };
  // F6 counts as not yes and leads on to the typed year, as N does. In the last case the single 5
  // is refused, the blank dismisses the message, and 89 is typed without another N.
  const Case cases[] = {
      {{"Y"}, "91"},
      {{"N", "8", "8", keys::Enter}, "88"},
      {{keys::F6, "0", "5", keys::Enter}, "05"},
      {{"N", "5", keys::Enter, " ", "8", "9", keys::Enter}, "89"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bondYear);
    // The file of the expected year has to exist, or the question whether to start a new one would
    // take the next keys.
    writeBondFile("BONDS" + c.bondYear + ".DTA", {});
    Portfolio fresh;
    m.console.check([&](const VideoBuffer&) {
      EXPECT_EQ(m.text(4, 33, 46), "YEAR SELECTION");
      EXPECT_NE(m.text(24).find("Current Year? "), std::string::npos);
    });
    for (const Key& key : c.keys) m.console.key(key);
    selectBondYear(m.app, fresh);
    EXPECT_EQ(fresh.bondYear, c.bondYear);
    EXPECT_TRUE(fresh.bondFileOpen);
    EXPECT_TRUE(m.console.scriptDone());
  }
}

TEST_F(PortfolioQuestions, AYearOfOneDigitIsAskedAgain) {
  writeBondFile("BONDS90.DTA", {});
  m.console.type("N")
      .check([&](const VideoBuffer&) {
        EXPECT_NE(m.text(24).find("Which Year? "), std::string::npos);
      })
      .type("5")
      .key(keys::Enter)
      .check([&](const VideoBuffer&) {
        EXPECT_NE(m.text(22).find("The year must have two digits"), std::string::npos);
      })
      .key(" ")
      .type("90")
      .key(keys::Enter);
  selectBondYear(m.app, portfolio);
  EXPECT_EQ(portfolio.bondYear, "90");
}

// Declining a new file goes back to the start of the year selection, so N is needed again before
// 89. This differs from a year of one digit, where only the year is asked again.
TEST_F(PortfolioQuestions, AMissingBondFileIsStartedOnYesOrTheYearIsAskedAgain) {
  m.console.type("N")
      .type("88")
      .key(keys::Enter)
      .check([&](const VideoBuffer&) {
        EXPECT_NE(m.text(22).find("BONDS88.DTA  FILE NOT ON DISKETTE"), std::string::npos);
      })
      .key(" ")
      .check([&](const VideoBuffer&) {
        EXPECT_NE(m.text(24).find("Do you want to start a new file? "), std::string::npos);
      })
      .type("N")
      .check([&](const VideoBuffer&) { EXPECT_EQ(m.text(4, 33, 46), "YEAR SELECTION"); })
      .type("N")
      .type("89")
      .key(keys::Enter)
      .key(" ")
      .type("Y");
  selectBondYear(m.app, portfolio);
  // The year that was declined may not leave a file behind.
  EXPECT_FALSE(std::filesystem::exists("BONDS88.DTA"));
  // Blank texts, "EOF" for the name, zero numbers and reserved bytes.
  std::string expected(63, '\0');
  expected.replace(0, 2, "  ");
  // The new file is a single end record of 63 bytes: two blanks, four zero bytes, the name padded
  // to 31 characters from offset 6, and 26 more zero bytes.
  expected.replace(6, 31, "EOF" + std::string(28, ' '));
  EXPECT_EQ(fileText("BONDS89.DTA"), expected);
  ASSERT_TRUE(portfolio.bonds);
  EXPECT_EQ(portfolio.bonds->bondCount, 0);
  EXPECT_TRUE(portfolio.bondFileOpen);
}

TEST_F(PortfolioQuestions, TheLinesOfAnExistingFileAreCountedToItsEndRecord) {
  struct Case {
    std::vector<BondRecord> lines;
    bool withEnd;
    int count;
  };
  const BondRecord line = testing::bond("B", "N", 10, "CITY OF TULSA", 100000);
  // Counting stops at the first end record, so a holding behind it is left out and the last case
  // gives 1. Without any end record the count runs to the end of the file and gives 3.
  const Case cases[] = {{{}, true, 0},
                        {{line, line}, true, 2},
                        {{line, line, line}, false, 3},
                        {{line, asEndRecord(line), line}, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    writeBondFile("BONDS91.DTA", c.lines, c.withEnd);
    Portfolio fresh;
    m.console.type("Y");
    selectBondYear(m.app, fresh);
    ASSERT_TRUE(fresh.bonds);
    EXPECT_EQ(fresh.bonds->bondCount, c.count);
  }
}

TEST_F(PortfolioQuestions, AnOpenBondFileIsNotAskedForAgain) {
  portfolio.bondFileOpen = true;
  portfolio.bondYear = "88";
  selectBondYear(m.app, portfolio);
  EXPECT_EQ(portfolio.bondYear, "88");
  // No key was even polled for, so the open file was accepted without a question.
  EXPECT_EQ(m.console.polls(), 0);
}

TEST_F(PortfolioQuestions, LaserSetupSendsTheSevenPrinterBytesWithoutALineEnd) {
  // All seven bytes are written in hex, because a hex escape takes in every hex digit that
  // follows: "\x1BE" would be read as one escape and not as two characters.
  const std::string codes = "\x1B\x45\x1B\x26\x6C\x31\x4F";
  struct Case {
    const char* name;
    int outputChannel;
    std::vector<Key> keys;
    LaserWidth width;
    std::string bytes;
    int lineWidth;
  };
  // The codes depend on the printer channel and a Y in either case. The line width changes from 80
  // to 120 only if Columns120 is asked for as well.
  const Case cases[] = {
      {"to the screen: no question", kScreenChannel, {}, LaserWidth::Columns120, "", 80},
      {"no laser printer", kPrinterChannel, {"N"}, LaserWidth::Columns120, "", 80},
      {"F6 is not yes", kPrinterChannel, {keys::F6}, LaserWidth::Columns120, "", 80},
      {"laser, width as it is", kPrinterChannel, {"y"}, LaserWidth::AsItIs, codes, 80},
      {"laser, 120 columns", kPrinterChannel, {"Y"}, LaserWidth::Columns120, codes, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestMachine fresh;
    fresh.app.shared.dataPath = fresh.dataPath();
    openOutputChannels(fresh.app);
    Portfolio p;
    p.outputChannel = c.outputChannel;
    // Output to the screen brings no question, so no check is queued for it. A check that was
    // never reached would leave the script unfinished.
    if (!c.keys.empty())
      fresh.console.check([&](const VideoBuffer&) {
        EXPECT_NE(fresh.text(24).find("Laser Printer? "), std::string::npos);
      });
    for (const Key& key : c.keys) fresh.console.key(key);
    laserSetup(fresh.app, p, c.width);
    // The codes carry no line end, so the channel is flushed explicitly before the file is read.
    ASSERT_TRUE(fresh.app.printerChannel.flush());
    EXPECT_EQ(printerBytes(fresh), c.bytes);
    EXPECT_EQ(fresh.app.printerChannel.width(), c.lineWidth);
    EXPECT_TRUE(fresh.console.scriptDone());
  }
}

}  // namespace
}  // namespace tallyup
