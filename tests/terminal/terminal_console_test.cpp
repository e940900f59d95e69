/*
 * Runs the console against a pseudo-terminal, with the test playing both the user who types and
 * the screen that receives the bytes. Tests change the shared VideoBuffer, call present() and
 * examine the escape sequences that pty.read() returns, or type raw bytes and see what pollKey()
 * and mouse() make of them. Reading also empties what was sent, so a read with its result ignored
 * discards earlier output before the next step. The environment and the locale must be set before
 * a console is built.
 */
#include "terminal/terminal_console.h"

#include <gtest/gtest.h>
#include <termios.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <thread>

#include "support/pseudo_terminal.h"

namespace tallyup {
namespace {

using testing::PseudoTerminal;

// The console on a pseudo-terminal that calls itself xterm-256color, in a
// UTF-8 locale.
class TerminalConsoleTest : public ::testing::Test {
 protected:
  // Settings inherited from the shell that starts the tests would change the size or the colours,
  // so they are removed.
  TerminalConsoleTest() {
    ::setenv("TERM", "xterm-256color", 1);
    ::unsetenv("NO_COLOR");
    ::unsetenv("LINES");
    ::unsetenv("COLUMNS");
    std::setlocale(LC_ALL, "C.UTF-8");
  }
  // Only the locale is put back here. A TERM or NO_COLOR changed by a test is set right by the
  // next constructor.
  ~TerminalConsoleTest() override { std::setlocale(LC_ALL, "C"); }

  // Polls until a key comes; each poll waits for input.
  Key nextKey(TerminalConsole& console, int polls = 5) {
    // A poll may come back without a key, for instance after a resize. The limit makes a key that
    // never comes fail the comparison instead of hanging the test.
    for (int i = 0; i < polls; ++i) {
      Key key = console.pollKey();
      if (!key.empty()) return key;
    }
    return Key{};
  }

  // The console reads this buffer at every present(), so it must outlive the console; as a fixture
  // member it does.
  VideoBuffer video;
};

bool contains(const std::string& bytes, const std::string& part) {
  return bytes.find(part) != std::string::npos;
}

// Mode 1000 turns on button reports and mode 1006 their decimal form. The destructor ends them in
// reverse order, or the shell would receive mouse reports as typed text.
TEST_F(TerminalConsoleTest, StartsMouseReportsAndEndsThemOnExit) {
  PseudoTerminal pty;
  {
    TerminalConsole console(video, pty.input(), pty.output());
    EXPECT_TRUE(console.hasMouse());
    EXPECT_FALSE(console.monochrome());
    EXPECT_TRUE(contains(pty.read(), "\x1b[?1000h\x1b[?1006h"));
  }
  EXPECT_TRUE(contains(pty.read(), "\x1b[?1006l\x1b[?1000l"));
}

// Attribute 0x1E is foreground 14 on background 1. The PC palette has red and blue the other way
// round from ANSI: blue 1 becomes 4, hence 44, and 14, which is bright 6, becomes bright 3, hence
// 93. The two cells share their colours, so their characters follow each other with no sequence
// between.
TEST_F(TerminalConsoleTest, ShowsCodePageCharactersInTheirColours) {
  PseudoTerminal pty;
  TerminalConsole console(video, pty.input(), pty.output());
  video.setCell(0, 1, 1, Cell{201, 0x1E});  // double corner, yellow on blue
  video.setCell(0, 1, 2, Cell{205, 0x1E});
  console.present();
  std::string bytes = pty.read();
  EXPECT_TRUE(contains(bytes, "\u2554\u2550")) << bytes;
  EXPECT_TRUE(contains(bytes, "\x1b[93m")) << bytes;  // bright yellow
  EXPECT_TRUE(contains(bytes, "\x1b[44m")) << bytes;  // blue background
}

TEST_F(TerminalConsoleTest, SendsOnlyTheCellsThatChanged) {
  PseudoTerminal pty;
  TerminalConsole console(video, pty.input(), pty.output());
  for (int column = 1; column <= 80; ++column) video.setChar(0, 3, column, 'Q');
  console.present();
  // Without this read the Qs of the first picture would still be waiting and would spoil the check
  // below.
  pty.read();
  video.setChar(0, 10, 40, 'Z');
  console.present();
  std::string bytes = pty.read();
  EXPECT_TRUE(contains(bytes, "Z")) << bytes;
  EXPECT_FALSE(contains(bytes, "Q")) << bytes;
  EXPECT_LT(bytes.size(), 60u) << bytes;
  console.present();
  EXPECT_EQ(pty.read(), "");  // nothing changed, nothing sent
}

// Rows and columns count from 1 both in the buffer and in the sequence, so 5 and 10 go out
// unchanged.
TEST_F(TerminalConsoleTest, CursorPositionAndShape) {
  PseudoTerminal pty;
  TerminalConsole console(video, pty.input(), pty.output());
  video.cursor = Cursor{5, 10, true, CursorShape::Overwrite};
  console.present();
  std::string bytes = pty.read();
  EXPECT_TRUE(contains(bytes, "\x1b[5;10H")) << bytes;
  EXPECT_TRUE(contains(bytes, "\x1b[2 q")) << bytes;  // block
  video.cursor.shape = CursorShape::Insert;
  console.present();
  EXPECT_TRUE(contains(pty.read(), "\x1b[4 q"));  // underline
  video.cursor.visible = false;
  console.present();
  EXPECT_TRUE(contains(pty.read(), "\x1b[?25l"));
}

struct KeyCase {
  const char* typed;
  Key key;
};

// One console takes all the cases in turn, so a sequence only partly consumed would show up as a
// wrong key in the next case. The arrow and the note have code page numbers 27 and 13, the bytes
// of Esc and Enter, and must come out as Unknown so that they do not act as those keys. Escape and
// "a" are separate literals because a hexadecimal escape would take the a as a further digit.
TEST_F(TerminalConsoleTest, KeysAsTheTerminalSendsThem) {
  const KeyCase cases[] = {
      {"\x1bOA", keys::Up},
      {"\x1bOB", keys::Down},
      {"\x1bOP", keys::F1},
      {"\x1b[15~", keys::F5},
      {"\x1b[21~", keys::F10},
      {"\x1b[Z", keys::ShiftTab},
      {"\x1b[1;5D", keys::CtrlLeft},
      {"\x1b[1;5C", keys::CtrlRight},
      {"\x1b[1;5F", keys::CtrlEnd},
      {"\x1b[2~", keys::Ins},
      {"\x1b[3~", keys::Del},
      {"\x1b[5~", keys::PgUp},
      {"\r", keys::Enter},
      {"\x7f", keys::Backspace},
      {"\t", keys::Tab},
      {"\u00e9", Key{"\x82"}},
      {"\x1b", keys::Esc},
      {"\x1b[4~", keys::End},  // the usual End where the entry says another
      {"\x1b"
       "a",
       keys::Unknown},
      {"\x1b[1;3Q", keys::Unknown},
      {"\u2190", keys::Unknown},  // code page 27
      {"\u266a", keys::Unknown},  // code page 13
  };
  PseudoTerminal pty;
  TerminalConsole console(video, pty.input(), pty.output());
  for (const KeyCase& c : cases) {
    pty.type(c.typed);
    EXPECT_EQ(nextKey(console), c.key)
        << "typed " << ::testing::PrintToString(std::string(c.typed));
  }
}

// Press and release both arrive before the one poll, yet the first look still shows the button
// down and the next shows it up. Column 21 and row 7 become pixels of 8 x 8 cells counted from 0:
// 20 * 8 = 160 and 6 * 8 = 48.
TEST_F(TerminalConsoleTest, AClickBetweenTwoLooksIsSeen) {
  PseudoTerminal pty;
  TerminalConsole console(video, pty.input(), pty.output());
  pty.type("\x1b[<0;21;7M\x1b[<0;21;7m");
  pty.read();
  EXPECT_EQ(console.pollKey(), Key{});
  MouseState state = console.mouse();
  EXPECT_EQ(state.buttons, 1);
  EXPECT_EQ(state.x, 160);
  EXPECT_EQ(state.y, 48);
  EXPECT_EQ(console.mouse().buttons, 0);
}

// The press is kept only until the next poll; otherwise an old click could act on a screen drawn
// later.
TEST_F(TerminalConsoleTest, AClickNobodyLookedAtIsForgottenByTheNextPoll) {
  PseudoTerminal pty;
  TerminalConsole console(video, pty.input(), pty.output());
  pty.type("\x1b[<0;21;7M\x1b[<0;21;7m");
  pty.read();
  console.pollKey();
  pty.type("z");
  EXPECT_EQ(console.pollKey(), Key{"z"});
  EXPECT_EQ(console.mouse().buttons, 0);
}

TEST_F(TerminalConsoleTest, TooSmallATerminalShowsANoticeUntilItIsEnlarged) {
  PseudoTerminal pty(20, 60);
  TerminalConsole console(video, pty.input(), pty.output());
  // The notice has no capital W, so a W in the output can only come from the buffer.
  video.setChar(0, 1, 1, 'W');
  pty.type("x");
  EXPECT_EQ(console.pollKey(), Key{});  // typed blind: dropped
  std::string bytes = pty.read();
  EXPECT_TRUE(contains(bytes, "Please enlarge the terminal to 80 x 25")) << bytes;
  EXPECT_FALSE(contains(bytes, "W"));

  pty.resize(25, 80);
  // The kernel reports a new size only to the foreground processes of that terminal, so the test
  // raises the signal itself. The picture then appears out of pollKey(), with no call of
  // present().
  std::raise(SIGWINCH);
  pty.type("y");
  EXPECT_EQ(nextKey(console), Key{"y"});
  EXPECT_TRUE(contains(pty.read(), "W"));
}

TEST_F(TerminalConsoleTest, NoColorMakesItMonochrome) {
  ::setenv("NO_COLOR", "1", 1);
  PseudoTerminal pty;
  TerminalConsole console(video, pty.input(), pty.output());
  EXPECT_TRUE(console.monochrome());
  video.setCell(0, 2, 2, Cell{'R', 0x70});
  console.present();
  std::string bytes = pty.read();
  // The word boundary makes 7 a parameter of its own, so the colour 37 does not pass for reverse.
  EXPECT_TRUE(std::regex_search(bytes, std::regex("\x1b\\[[0-9;]*\\b7m"))) << bytes;  // reverse
  EXPECT_FALSE(std::regex_search(bytes, std::regex("\x1b\\[[0-9;]*\\b[349][0-7]m"))) << bytes;
}

TEST_F(TerminalConsoleTest, HandOverGivesTheModesBackAndAFailedOneTakesThemAgain) {
  PseudoTerminal pty;
  TerminalConsole console(video, pty.input(), pty.output());
  console.prepareHandOver();
  pty.type("k");
  EXPECT_TRUE(contains(pty.read(), "k"));  // echoed: the user's modes are back
  // The k was typed in the user's modes, without Enter, and still arrives: the first poll after
  // the hand-over takes the console's modes back. That is why the j is no longer echoed.
  EXPECT_EQ(nextKey(console), Key{"k"});
  pty.type("j");
  EXPECT_FALSE(contains(pty.read(), "j"));
  EXPECT_EQ(nextKey(console), Key{"j"});
}

// cvvis alone does not undo civis on tmux and screen: the cursor must come
// back with cnorm, whose ?25h every one of them has.
TEST_F(TerminalConsoleTest, TheCursorComesBackVisibleOnEveryTerminal) {
  for (const char* term : {"tmux-256color", "screen", "xterm-256color"}) {
    SCOPED_TRACE(term);
    ::setenv("TERM", term, 1);
    PseudoTerminal pty;
    TerminalConsole console(video, pty.input(), pty.output());
    // The cursor is hidden first, so that showing it is a real change and must send its sequence.
    video.cursor = Cursor{1, 1, false, CursorShape::Overwrite};
    console.present();
    pty.read();
    for (CursorShape shape : {CursorShape::Overwrite, CursorShape::Insert}) {
      video.cursor = Cursor{24, 40, true, shape};
      console.present();
      const std::string bytes = pty.read();
      EXPECT_TRUE(contains(bytes, "\x1b[?25h")) << ::testing::PrintToString(bytes);
      video.cursor.visible = false;
      console.present();
      EXPECT_TRUE(contains(pty.read(), "\x1b[?25l"));
    }
  }
}

// A terminal in a locale that is not UTF-8 cannot show UTF-8 bytes.
TEST_F(TerminalConsoleTest, WithoutUtf8LinesComeFromTheLineDrawingSet) {
  // This must come before the console is built. The line-drawing set has no double lines, so 201
  // and 205 become the single corner l and the line q.
  std::setlocale(LC_ALL, "C");
  PseudoTerminal pty;
  TerminalConsole console(video, pty.input(), pty.output());
  video.setCell(0, 1, 1, Cell{201, 0x07});
  video.setCell(0, 1, 2, Cell{205, 0x07});
  video.setCell(0, 1, 3, Cell{130, 0x07});  // an accented letter: its stand-in
  console.present();
  const std::string bytes = pty.read();
  EXPECT_TRUE(contains(bytes, "\x1b(0")) << ::testing::PrintToString(bytes);  // the set
  EXPECT_TRUE(contains(bytes, "lq")) << ::testing::PrintToString(bytes);      // its corner, line
  EXPECT_TRUE(contains(bytes, "e")) << ::testing::PrintToString(bytes);
  // The bytes are taken as unsigned, since a signed char above 0x7F would be negative and pass.
  // ASSERT stops at the first bad byte instead of printing the output for each.
  for (unsigned char byte : bytes) ASSERT_LT(byte, 0x80) << ::testing::PrintToString(bytes);
}

// The first entry exists but cannot address the cursor, and the second name has no entry. Both are
// refused in the constructor, so no half-working console is left.
TEST_F(TerminalConsoleTest, ATerminalThatCannotPlaceTheCursorIsRefused) {
  ::setenv("TERM", "dumb", 1);
  PseudoTerminal pty;
  EXPECT_THROW(TerminalConsole(video, pty.input(), pty.output()), TerminalError);
  ::setenv("TERM", "no-such-terminal", 1);
  EXPECT_THROW(TerminalConsole(video, pty.input(), pty.output()), TerminalError);
}

// /dev/null is at its end at once. An exception is needed here, because an empty Key would keep a
// caller's key loop turning for ever.
TEST_F(TerminalConsoleTest, TheEndOfInputEndsThePolling) {
  PseudoTerminal pty;
  std::FILE* empty = std::fopen("/dev/null", "r");
  ASSERT_NE(empty, nullptr);
  {
    TerminalConsole console(video, empty, pty.output());
    EXPECT_THROW(console.pollKey(), TerminalError);
  }
  // The console does not close the stream it is given; the inner block ends the console before its
  // input is closed.
  std::fclose(empty);
}

// A poll waits for the key instead of coming back empty many times a second.
TEST_F(TerminalConsoleTest, APollWaitsForTheKey) {
  PseudoTerminal pty;
  TerminalConsole console(video, pty.input(), pty.output());
  // The thread uses pty by reference and is joined before the results are checked, since
  // destroying a thread not yet joined ends the program. The limit of 50 polls stops the loop if
  // the key never arrives.
  std::thread typist([&pty] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    pty.type("k");
  });
  int polls = 0;
  Key key;
  while (key.empty() && polls < 50) {
    key = console.pollKey();
    ++polls;
  }
  typist.join();
  EXPECT_EQ(key, Key{"k"});
  EXPECT_LE(polls, 2);  // a second only where the clock's minute turned meanwhile
}

using TerminalConsoleDeathTest = TerminalConsoleTest;

// The suite is named DeathTest so that GoogleTest runs it before the ordinary tests, and so before
// the one that starts a thread.
TEST_F(TerminalConsoleDeathTest, ACrashGivesTheTerminalBack) {
  PseudoTerminal pty;
  EXPECT_EXIT(
      {
        TerminalConsole console(video, pty.input(), pty.output());
        console.present();
        std::raise(SIGSEGV);
      },
      ::testing::KilledBySignal(SIGSEGV), "");
  const std::string bytes = pty.read();
  // The last end of the mouse reports marks where the restoring starts; the cursor and the normal
  // screen must come back after it, not merely somewhere earlier in the output.
  const std::size_t restored = bytes.rfind("\x1b[?1006l\x1b[?1000l");
  ASSERT_NE(restored, std::string::npos) << ::testing::PrintToString(bytes);
  EXPECT_NE(bytes.find("\x1b[?25h", restored), std::string::npos);    // the cursor
  EXPECT_NE(bytes.find("\x1b[?1049l", restored), std::string::npos);  // the normal screen
  termios modes{};
  tcgetattr(fileno(pty.output()), &modes);
  EXPECT_TRUE(modes.c_lflag & ECHO);
  EXPECT_TRUE(modes.c_lflag & ICANON);
}

// SIGTERM is only noted when raised; the poll that follows restores the terminal and exits. With
// SIGTERM as 15 the code is 143, where a crash signal would kill the process instead.
TEST_F(TerminalConsoleDeathTest, ASignalRestoresTheTerminalAndEndsWith128PlusItsNumber) {
  PseudoTerminal pty;
  EXPECT_EXIT(
      {
        TerminalConsole console(video, pty.input(), pty.output());
        std::raise(SIGTERM);
        console.pollKey();
      },
      ::testing::ExitedWithCode(128 + SIGTERM), "");
  EXPECT_TRUE(contains(pty.read(), "\x1b[?1006l\x1b[?1000l"));
}

}  // namespace
}  // namespace tallyup
