/*
 * Checks the help window and the help file loader against a scripted machine. The window tests
 * give the machine a help text built in memory, queue screen checks and keys on its console, and
 * then call showHelp, which plays that script while the window is open. Steps have to be queued
 * before the call, because the window waits for its input inside it; asserts after the call see
 * the restored screen. The loading tests compare parsed lines and markers, and the lookup tests
 * change the process's current directory to see which copy startHelp picks.
 */
#include "kit/help.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "runtime/keys.h"
#include "support/test_machine.h"

namespace tallyup {
namespace {

namespace fs = std::filesystem;
using testing::TestMachine;

constexpr std::uint8_t kDoubleTopLeft = 201, kDoubleTopRight = 187, kDoubleBottomLeft = 200,
                       kDoubleBottomRight = 188;

// Binary mode keeps line ends as given, so a test can choose CRLF or LF. The stream closes on
// return, which flushes the content before a loader opens the file.
void writeFile(const fs::path& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary);
  out << content;
}

// A help text of one topic holding the given lines.
HelpText oneTopic(const std::vector<std::string>& lines) {
  HelpText help;
  help.lines.push_back("<1 Topic>");
  help.lines.insert(help.lines.end(), lines.begin(), lines.end());
  help.lines.push_back("<2 End>");
  help.markers = {1, static_cast<int>(help.lines.size())};
  return help;
}

std::string cellText(const VideoBuffer& video, int row, int column, std::size_t length) {
  return video.rowText(row).substr(column - 1, length);
}

class HelpWindow : public ::testing::Test {
 protected:
  void load(const std::vector<std::string>& lines) {
    m.app.help = oneTopic(lines);
    m.app.shared.helpAvailable = true;
  }
  void withMouse() {
    m.console.setMouse(true);
    m.app.shared.mousePresent = true;
  }
  TestMachine m;
};

// With t lines and a longest line of n, the expected numbers follow top = (24 - t) / 2 and left =
// (78 - n) / 2, halves to even, bottom = top + t + 3 and right = left + n + 2. n counts as at
// least 30. In the first case t is 3 and n is 10: top is 10.5, which goes to 10, bottom 16, left
// (78 - 30) / 2 = 24 and right 56.
TEST_F(HelpWindow, GeometryFollowsTheTopicsLinesAndLongestLine) {
  struct Case {
    std::vector<std::string> lines;
    int top, left, bottom, right;
  };
  const std::vector<Case> cases = {
      {{"Line one", "Line two", "Line three"}, 10, 24, 16, 56},
      {{std::string(60, 'x')}, 12, 9, 16, 71},        // (24 - 1) / 2 = 11.5 goes to the even 12
      {{std::string(31, 'a'), "b"}, 11, 24, 16, 57},  // (78 - 31) / 2 = 23.5 goes to 24
      {{std::string(33, 'a')}, 12, 22, 16, 57},       // 22.5 goes to 22
      {{std::string(74, 'w')}, 12, 2, 16, 78},
      {std::vector<std::string>(20, "twenty lines"), 2, 24, 25, 56},
  };
  for (const Case& c : cases) {
    TestMachine machine;
    machine.app.help = oneTopic(c.lines);
    const int t = static_cast<int>(c.lines.size());
    machine.console
        .check([&](const VideoBuffer& v) {
          SCOPED_TRACE(c.lines.front());
          EXPECT_EQ(v.cell(0, c.top, c.left).ch, kDoubleTopLeft);
          EXPECT_EQ(v.cell(0, c.top, c.right).ch, kDoubleTopRight);
          EXPECT_EQ(v.cell(0, c.bottom, c.left).ch, kDoubleBottomLeft);
          EXPECT_EQ(v.cell(0, c.bottom, c.right).ch, kDoubleBottomRight);
          EXPECT_EQ(v.cell(0, c.top, c.left - 1), Cell{}) << "left of the window";
          EXPECT_EQ(v.cell(0, c.top, c.right + 1), Cell{}) << "right of the window";
          EXPECT_EQ(v.cell(0, c.top - 1, c.left), Cell{}) << "above the window";
          EXPECT_EQ(v.cell(0, c.bottom + 1, c.left), Cell{}) << "below the window";
          EXPECT_EQ(cellText(v, c.top, c.left + 2, 15), "[ Help Screen ]");
          const int inside = c.right - c.left - 1;
          for (int i = 1; i <= t; ++i) {
            const std::string& line = c.lines[i - 1];
            EXPECT_EQ(cellText(v, c.top + i, c.left + 1, inside),
                      (" " + line + std::string(inside, ' ')).substr(0, inside));
          }
          EXPECT_EQ(cellText(v, c.top + t + 1, c.left + 1, inside), std::string(inside, ' '));
          // Cut to the window like any other row.
          const std::string pressAnyKey = "    Press any key to continue...";
          // The prompt with its leading blank takes 33 cells, so a window with 31 cells inside
          // loses the last two dots.
          EXPECT_EQ(cellText(v, c.top + t + 2, c.left + 1, inside),
                    (" " + pressAnyKey + std::string(inside, ' ')).substr(0, inside));
        })
        .key("x");
    showHelp(machine.app, 1);
    EXPECT_TRUE(machine.console.scriptDone());
  }
}

TEST_F(HelpWindow, TopicTooBigForTheScreenIsCutToIt) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 25; ++i) lines.push_back("line " + std::to_string(i));
  lines[0] = std::string(90, 'L');
  load(lines);
  m.console
      .check([](const VideoBuffer& v) {
        EXPECT_EQ(v.cell(0, 2, 1).ch, kDoubleTopLeft);
        EXPECT_EQ(v.cell(0, 2, 79).ch, kDoubleTopRight);
        EXPECT_EQ(v.cell(0, 25, 1).ch, kDoubleBottomLeft);
        EXPECT_EQ(cellText(v, 3, 2, 78), " " + std::string(76, 'L') + "\xBA");
        EXPECT_EQ(cellText(v, 22, 3, 7), "line 20");
        EXPECT_EQ(cellText(v, 24, 3, 32), "    Press any key to continue...");
      })
      .key("x");
  showHelp(m.app, 1);
  EXPECT_TRUE(m.console.scriptDone());
}

// The text has two markers, so topic 1 is the one number it answers to. No key is queued, since a
// missing topic must return without polling the console.
TEST_F(HelpWindow, NoTopicShowsNothingAndReadsNoKey) {
  load({"Only topic"});
  const VideoBuffer before = m.video;
  for (int number : {0, -1, 2, 150}) {
    showHelp(m.app, number);
    EXPECT_EQ(m.console.polls(), 0) << number;
  }
  m.app.help = HelpText{};
  showHelp(m.app, 1);
  EXPECT_EQ(m.console.polls(), 0);
  for (int row = 1; row <= VideoBuffer::kRows; ++row)
    EXPECT_EQ(m.video.rowText(row), before.rowText(row));
}

// The screen is filled with characters and attributes that depend on row and column, so a block
// put back at the wrong place or with its attributes lost shows up as a difference.
TEST_F(HelpWindow, ScreenAndCursorAreExactlyAsBeforeAfterTheKey) {
  load({"First line of help", "Second line", std::string(50, '-')});
  for (int row = 1; row <= VideoBuffer::kRows; ++row)
    for (int column = 1; column <= VideoBuffer::kColumns; ++column)
      m.video.setCell(0, row, column,
                      Cell{static_cast<std::uint8_t>('A' + (row * column) % 26),
                           static_cast<std::uint8_t>((row * 7 + column) % 256)});
  m.video.cursor = Cursor{7, 33, true, CursorShape::Insert};
  const VideoBuffer before = m.video;
  // Three lines of at most 50 characters put the corner at row 10, column (78 - 50) / 2 = 14.
  // Without this check the comparison below would also pass if no window had opened.
  m.console.check([](const VideoBuffer& v) { EXPECT_EQ(v.cell(0, 10, 14).ch, kDoubleTopLeft); })
      .key("q");

  showHelp(m.app, 1);

  for (int row = 1; row <= VideoBuffer::kRows; ++row)
    for (int column = 1; column <= VideoBuffer::kColumns; ++column)
      ASSERT_EQ(m.video.cell(0, row, column), before.cell(0, row, column)) << row << "," << column;
  EXPECT_EQ(m.video.cursor, before.cursor);
}

// The separate frame and text attributes need both the colour segment and the answer Y. An N, an
// empty answer or the monochrome segment gives 15 for both.
TEST_F(HelpWindow, AttributesFollowTheColourAnswer) {
  struct Case {
    int videoSegment;
    std::string colourAnswer;
    std::uint8_t frame, text;
  };
  for (const Case& c : {Case{kColourSegment, "Y", 31, 30}, Case{kColourSegment, "N", 15, 15},
                        Case{kColourSegment, "", 15, 15}, Case{kMonochromeSegment, "Y", 15, 15}}) {
    TestMachine machine;
    machine.app.help = oneTopic({"a", "b", "c"});  // window rows 10..16, columns 24..56
    machine.app.shared.videoSegment = c.videoSegment;
    machine.app.shared.colourMonitor = c.colourAnswer;
    machine.console
        .check([&](const VideoBuffer& v) {
          SCOPED_TRACE(c.colourAnswer + " " + std::to_string(c.videoSegment));
          EXPECT_EQ(v.cell(0, 10, 24).attr, c.frame);
          EXPECT_EQ(v.cell(0, 16, 56).attr, c.frame);
          EXPECT_EQ(v.cell(0, 10, 26).attr, c.frame) << "title";
          EXPECT_EQ(v.cell(0, 11, 26).attr, c.text) << "topic text";
          EXPECT_EQ(v.cell(0, 11, 55).attr, c.text) << "inside";
          EXPECT_EQ(v.cell(0, 15, 30).attr, c.text) << "press any key";
        })
        .key(keys::Enter);
    showHelp(machine.app, 1);
  }
}

// One poll means F1 was the whole input read; a second window would have needed a key of its own.
TEST_F(HelpWindow, F1InsideTheWindowClosesItInsteadOfOpeningAnother) {
  load({"Help text"});
  m.console.key(keys::F1);
  showHelp(m.app, 1);
  EXPECT_EQ(m.console.polls(), 1);
  EXPECT_EQ(m.video.cell(0, 12, 24), Cell{});
}

// Buttons 1 and 2 are single buttons and 3 is both together. The click at row 5, column 5 lies
// outside the window, so a click need not hit it to close it.
TEST_F(HelpWindow, OneButtonClickClosesItBothButtonsDoNot) {
  withMouse();
  load({"a", "b", "c"});
  for (int button : {1, 2}) {
    m.console.click(5, 5, button);
    showHelp(m.app, 1);
    EXPECT_TRUE(m.console.scriptDone()) << button;
    EXPECT_EQ(m.video.cell(0, 10, 24), Cell{});
  }
  m.console.click(5, 5, 3)
      .check([](const VideoBuffer& v) { EXPECT_EQ(v.cell(0, 10, 24).ch, kDoubleTopLeft); })
      .key("x");
  showHelp(m.app, 1);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(m.video.cell(0, 10, 24), Cell{});
}

class HelpFileLoading : public ::testing::Test {
 protected:
  fs::path file(const std::string& content) {
    const fs::path path = m.dataDir / "TEST.HLP";
    writeFile(path, content);
    return path;
  }
  TestMachine m;
};

// A marker has < as its first character, so the indented line stays topic text. Two markers in a
// row give an empty topic, which differs from the missing value returned for a topic without a
// closing marker. The carriage returns must not reach the lines.
TEST_F(HelpFileLoading, TopicsAreTheLinesBetweenMarkers) {
  std::optional<HelpText> help =
      loadHelpFile(file("<1 First>\r\nAlpha\r\n  <indented, not a marker\r\nBeta\r\n<2 "
                        "Empty>\r\n<3 Last>\r\nGamma\r\n"));
  ASSERT_TRUE(help);
  EXPECT_EQ(helpTopic(*help, 1),
            (std::vector<std::string>{"Alpha", "  <indented, not a marker", "Beta"}));
  EXPECT_EQ(helpTopic(*help, 2), std::vector<std::string>{});
  EXPECT_FALSE(helpTopic(*help, 3)) << "the last topic has no closing marker";
  EXPECT_FALSE(helpTopic(*help, 0));
}

TEST_F(HelpFileLoading, LinesAndMarkersBeyondTheLimitsAreNotLoaded) {
  std::string lines = "<1>\n";
  for (int line = 2; line < 500; ++line) lines += "text\n";
  lines += "<2>\ntail\n<3>\n";  // lines 500 to 502
  std::optional<HelpText> help = loadHelpFile(file(lines));
  ASSERT_TRUE(help);
  EXPECT_EQ(help->lines.size(), 500u);
  EXPECT_EQ(help->markers, (std::vector<int>{1, 500}));
  EXPECT_EQ(helpTopic(*help, 1)->size(), 498u);
  EXPECT_FALSE(helpTopic(*help, 2));

  std::string markers;
  // Two hundred lines stay below the line limit, so the marker limit acts alone: marker 150 is
  // kept and closes topic 149, but nothing closes topic 150.
  for (int k = 1; k <= 200; ++k) markers += "<" + std::to_string(k) + ">\n";
  help = loadHelpFile(file(markers));
  ASSERT_TRUE(help);
  EXPECT_EQ(help->markers.size(), 150u);
  EXPECT_TRUE(helpTopic(*help, 149));
  EXPECT_FALSE(helpTopic(*help, 150));
}

TEST_F(HelpFileLoading, MissingFileOrDirectoryIsNoHelpFile) {
  EXPECT_FALSE(loadHelpFile((m.dataDir / "NONE.HLP").string()));
  EXPECT_FALSE(loadHelpFile(m.dataDir.string()));
}

// Runs in a fresh current directory; a help file can be put beside the test
// program, under a name no other test uses.
class HelpLookup : public ::testing::Test {
 protected:
  // The current directory belongs to the whole process, so it is remembered here for TearDown.
  // /proc/self/exe is the Linux link to the running program.
  void SetUp() override {
    previous = fs::current_path();
    fs::current_path(m.dataDir);
    besideProgram = fs::read_symlink("/proc/self/exe").parent_path() / name;
  }
  // Leaves the machine's directory before the fixture's members are destroyed. Tests that put
  // nothing beside the program are fine here, as removing a missing file is no error.
  void TearDown() override {
    fs::current_path(previous);
    std::error_code error;
    fs::remove(besideProgram, error);
  }
  static std::string helpFile(const std::string& text) {
    return "<1 Topic>\n" + text + "\n<2 End>\n";
  }
  std::vector<std::string> topicOne() {
    return helpTopic(m.app.help, 1).value_or(std::vector<std::string>{});
  }

  TestMachine m;
  fs::path previous;
  const std::string name = "HELPTEST" + std::to_string(::getpid()) + ".HLP";
  fs::path besideProgram;
};

// Help starts out loaded and available, so the test shows that a failed lookup clears the flag
// left from before, while the name is still recorded.
TEST_F(HelpLookup, MissingFileLeavesHelpUnavailable) {
  m.app.help = oneTopic({"left over"});
  m.app.shared.helpAvailable = true;
  startHelp(m.app, name);
  EXPECT_FALSE(m.app.shared.helpAvailable);
  EXPECT_EQ(m.app.helpFileName, name);
  showHelp(m.app, 1);
  EXPECT_EQ(m.console.polls(), 0);
}

TEST_F(HelpLookup, CurrentDirectoryComesBeforeTheProgramsDirectory) {
  writeFile(besideProgram, helpFile("BESIDE THE PROGRAM"));
  writeFile(m.dataDir / name, helpFile("CURRENT DIRECTORY"));
  startHelp(m.app, name);
  EXPECT_TRUE(m.app.shared.helpAvailable);
  EXPECT_EQ(topicOne(), std::vector<std::string>{"CURRENT DIRECTORY"});

  fs::remove(m.dataDir / name);
  startHelp(m.app, name);
  EXPECT_TRUE(m.app.shared.helpAvailable);
  EXPECT_EQ(topicOne(), std::vector<std::string>{"BESIDE THE PROGRAM"});
}

// First the file exists in lower case and nowhere else. Then the exact name exists as a directory,
// and the search has to go on to the program's directory instead of stopping there.
TEST_F(HelpLookup, NameInOtherLetterCaseIsFoundAndADirectoryIsSkipped) {
  std::string lower = name;
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  writeFile(m.dataDir / lower, helpFile("lower case copy"));
  startHelp(m.app, name);
  EXPECT_TRUE(m.app.shared.helpAvailable);
  EXPECT_EQ(topicOne(), std::vector<std::string>{"lower case copy"});

  fs::remove(m.dataDir / lower);
  fs::create_directory(m.dataDir / name);
  writeFile(besideProgram, helpFile("BESIDE THE PROGRAM"));
  startHelp(m.app, name);
  EXPECT_TRUE(m.app.shared.helpAvailable);
  EXPECT_EQ(topicOne(), std::vector<std::string>{"BESIDE THE PROGRAM"});
}

}  // namespace
}  // namespace tallyup
