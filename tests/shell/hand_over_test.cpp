/*
 * Checks both ends of passing control from one program to another. The sender either starts the
 * target with its shared state and printer settings encoded in an environment variable, or shows a
 * message and returns. The receiver decodes that variable, removes it from the environment and
 * goes on printing to the same file. In the tests a successful start is thrown as ProgramStarted,
 * so no real process is replaced and the value sent can be inspected.
 */
#include "shell/hand_over.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>

#include "kit/print_destination.h"
#include "shell/shared_state_block.h"
#include "support/test_machine.h"

namespace tallyup {
namespace {

using testing::ProgramStarted;
using testing::TestMachine;

// Reads the bytes unchanged, so the line ends can be compared; a file that can't be opened gives
// an empty string.
std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct HandOverTest : ::testing::Test {
  TestMachine m;
  void SetUp() override {
    // The data path must be set before the output channels are opened, as the printer file is
    // expected in that folder.
    m.app.shared.dataPath = m.dataPath();
    m.app.shared.started = true;
    openOutputChannels(m.app);
  }
  // Runs the hand-over; what the program was started with, if it was.
  std::optional<ProgramStarted> handOverTo(Program target) {
    // A normal return from handOver means that nothing was started, and it becomes nullopt.
    try {
      handOver(m.app, target);
    } catch (const ProgramStarted& started) {
      return started;
    }
    return std::nullopt;
  }
};

TEST_F(HandOverTest, AMissingProgramIsNamedOnTheMessageLineAndNothingIsStarted) {
  struct Case {
    Program target;
    std::string message;
  };
  const Case cases[] = {
      {Program::Tallyup, "That module, tallyup, Not found on this disk or in this sub-directory."},
      {Program::Tallyup2,
       "That module, tallyup2, Not found on this disk or in this sub-directory."},
      {Program::Tallyup3,
       "That module, tallyup3, Not found on this disk or in this sub-directory."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // The check may capture the loop variable by reference because handOverTo uses up the script
    // within the same pass.
    m.console
        .check([&](const VideoBuffer&) {
          EXPECT_NE(m.text(22).find(c.message), std::string::npos) << m.text(22);
          EXPECT_EQ(m.text(24, 28, 52), "PRESS ANY KEY TO CONTINUE");
        })
        .key(" ");
    EXPECT_EQ(handOverTo(c.target), std::nullopt);
    EXPECT_TRUE(m.console.scriptDone());
  }
}

// A folder of the program's name, a file without the right to run it, and a
// start that fails are all there: the message says it cannot be run.
TEST_F(HandOverTest, AFileThatIsThereButCannotBeRunIsSaidSo) {
  const std::string message = "That module, tallyup3, is there but cannot be run.";
  const std::filesystem::path file = m.dataDir / "programs" / "tallyup3";
  // The order matters, since all three work on the same path: the first makes a folder there, the
  // second must remove it before a plain file can take the name, and the third installs a program
  // whose start is made to fail.
  const std::function<void()> setups[] = {
      [&] { std::filesystem::create_directories(file); },
      [&] {
        std::filesystem::remove(file);
        std::ofstream(file) << "#!/bin/sh\n";
      },
      [&] {
        m.launcher.install("tallyup3");
        m.launcher.failStarts();
      },
  };
  for (const auto& setup : setups) {
    setup();
    m.console
        .check([&](const VideoBuffer&) {
          EXPECT_NE(m.text(22).find(message), std::string::npos) << m.text(22);
        })
        .key(" ");
    EXPECT_EQ(handOverTo(Program::Tallyup3), std::nullopt);
    EXPECT_TRUE(m.console.scriptDone());
  }
}

// The data folder removed while the program ran: the next program could not
// work in it, so the hand-over says so and the user stays where he was.
TEST_F(HandOverTest, AGoneDataFolderIsNamedAndNothingIsStarted) {
  // The target is installed so that the missing data folder is the only thing in the way.
  m.launcher.install("tallyup2");
  const std::filesystem::path folder = m.dataDir / "books";
  std::filesystem::create_directory(folder);
  // The shared path ends in a slash, while the message names the folder without it.
  m.app.shared.dataPath = folder.string() + "/";
  std::filesystem::remove(folder);
  const std::string message = "The data folder " + folder.string() + " is gone.";
  m.console
      .check([&](const VideoBuffer&) {
        EXPECT_NE(m.text(22).find(message), std::string::npos) << m.text(22);
      })
      .key(" ");
  EXPECT_EQ(handOverTo(Program::Tallyup2), std::nullopt);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(m.app.shared.dataPath, folder.string() + "/");
}

TEST_F(HandOverTest, TheProgramBesideIsStartedWithTheStateAndThePrinterFile) {
  m.launcher.install("tallyup3");
  // These values and the width of 132 below are set so that the decoded block can be compared with
  // something the test chose itself.
  m.app.shared.resumeMode = "B";
  m.app.shared.expertItem = 3;
  m.app.printerChannel.setWidth(132);
  m.app.printerChannel.print("printed before");
  m.app.printerChannel.newLine();

  // The line printed above isn't flushed here; the hand-over itself has to do that.
  const std::optional<ProgramStarted> started = handOverTo(Program::Tallyup3);
  ASSERT_TRUE(started.has_value());
  EXPECT_EQ(started->path, m.launcher.programFolder() + "tallyup3");
  EXPECT_EQ(started->variable, "TALLYUP_SHARED");
  const std::optional<HandOverBlock> block = decodeHandOverBlock(started->value);
  ASSERT_TRUE(block.has_value());
  EXPECT_EQ(block->shared.dataPath, m.dataPath());
  EXPECT_EQ(block->shared.resumeMode, "B");
  EXPECT_EQ(block->shared.expertItem, 3);
  EXPECT_TRUE(block->shared.started);
  EXPECT_EQ(block->printerPath, m.dataPath() + "PRINTER.TXT");
  EXPECT_EQ(block->printerWidth, 132);
  // On the disk before the next program appends to the same file.
  EXPECT_EQ(fileText(m.dataDir / "PRINTER.TXT"), "printed before\r\n");
}

TEST_F(HandOverTest, TheReceiverTakesTheStateAndPrintsToTheSameFile) {
  // The block is built by hand, so the receiving side is tested without the sender's code path.
  HandOverBlock sent;
  sent.shared = m.app.shared;
  sent.shared.screenTitle = "handed over";
  sent.shared.itemColour = 2;
  sent.shared.resumeMode = "K";
  sent.shared.expertItem = 3;
  sent.printerPath = m.dataPath() + "PRINTER.TXT";
  sent.printerWidth = 120;
  // Text already in the file shows whether the receiver appends or starts the file anew.
  std::ofstream(m.dataDir / "PRINTER.TXT", std::ios::binary) << "from the sender\r\n";
  ASSERT_EQ(::setenv("TALLYUP_SHARED", encodeHandOverBlock(sent).c_str(), 1), 0);

  // A second machine stands for the next program; its data path must come from the block.
  TestMachine receiver;
  receiveHandOver(receiver.app);
  // The variable is removed once read, so programs started later don't inherit an old state.
  EXPECT_EQ(std::getenv("TALLYUP_SHARED"), nullptr);
  const SharedState& s = receiver.app.shared;
  EXPECT_TRUE(s.started);
  EXPECT_EQ(s.dataPath, m.dataPath());
  EXPECT_EQ(s.screenTitle, "handed over");
  EXPECT_EQ(s.itemColour, 2);
  EXPECT_EQ(s.resumeMode, "K");
  EXPECT_EQ(s.expertItem, 3);
  EXPECT_EQ(receiver.app.printerChannel.width(), 120);
  receiver.app.printerChannel.print("from the receiver");
  receiver.app.printerChannel.newLine();
  ASSERT_TRUE(receiver.app.printerChannel.flush());
  EXPECT_EQ(fileText(m.dataDir / "PRINTER.TXT"), "from the sender\r\nfrom the receiver\r\n");
}

TEST_F(HandOverTest, AMalformedBlockOrAGoneDataDirectoryLeavesTheReceiverNotStarted) {
  HandOverBlock sent;
  sent.shared = m.app.shared;
  std::string cutShort = encodeHandOverBlock(sent);
  // Dropping the last three characters leaves a block that can't be decoded in full.
  cutShort.resize(cutShort.size() - 3);
  // This block is well formed, but its data folder doesn't exist.
  sent.shared.dataPath = m.dataPath() + "gone/";
  const std::string gone = encodeHandOverBlock(sent);
  for (const std::string& text : {cutShort, gone}) {
    ASSERT_EQ(::setenv("TALLYUP_SHARED", text.c_str(), 1), 0);
    TestMachine receiver;
    // A marker value: a refused block must leave the state untouched rather than half copied.
    receiver.app.shared.dataPath = "kept";
    receiveHandOver(receiver.app);
    EXPECT_EQ(std::getenv("TALLYUP_SHARED"), nullptr);
    EXPECT_FALSE(receiver.app.shared.started);
    EXPECT_EQ(receiver.app.shared.dataPath, "kept");
    // An empty path shows that no printer file was taken over either.
    EXPECT_EQ(receiver.app.printerChannel.path(), "");
  }
}

}  // namespace
}  // namespace tallyup
