/*
 * Runs the whole main program against a scripted console and checks what it shows, what it keeps
 * in the shared state and which files it leaves. A test first queues keys and checks on the
 * console, then calls runTallyup, which plays them in that order; a check therefore sees the
 * screen as it stands between two keys. Fresh starts must answer the data drive question, while
 * resumed runs set the shared state beforehand and skip it. Scripts mostly end with 7, the main
 * menu's way out, and the run returns 0.
 */
#include "mainprogram/main_program.h"

#include <gtest/gtest.h>

#include <fstream>

#include "bank/bank_test_file.h"
#include "kit/colour.h"
#include "runtime/keys.h"
#include "shell/start_values.h"
#include "support/test_machine.h"

namespace tallyup {
namespace {

using testing::TestMachine;

const std::string kTitle = "T A L L Y U P  Version 1.0";

struct MainProgramTest : ::testing::Test {
  TestMachine m;
  // The title has 26 characters, which fill columns 27 to 52 exactly.
  void expectTitle() { EXPECT_EQ(m.text(2, 27, 52), kTitle); }
  // Answers the data drive question with the test's data directory, which
  // already holds a settings file (an empty one reads as all zeros).
  void answerDataDrive() {
    // The unnamed stream creates the empty file and closes it at the end of the statement, before
    // the program runs. Without the file the program would stop at the message that the settings
    // are not found, and the queued keys would answer the wrong questions.
    std::ofstream(m.dataDir / "TALLYUP.INI");
    m.console.type(m.dataPath()).key(keys::Enter);
  }
};

TEST_F(MainProgramTest, FreshStartSetsTheStartValuesAndShowsTheMainMenu) {
  SharedState& s = m.app.shared;
  // These five values differ from the ones expected later, so the checks prove that a fresh start
  // overwrites what the shared state held.
  s.textColour = 1, s.backColour = 2, s.frameColour = 3, s.titleColour = 4, s.itemColour = 5;
  m.console.setMouse(true);
  m.console.setMonochrome(true);
  m.console.check([&](const VideoBuffer&) {
    // The credits and the data drive question are drawn in the start colours.
    EXPECT_EQ(m.attr(1, 1), textAttribute(7, 0));
    EXPECT_EQ(m.attr(2, 66), textAttribute(15, 0));
    EXPECT_EQ(m.text(24, 8, 54), "What Disk drive are the Data Files on? <ENTER> ");
  });
  answerDataDrive();
  m.console
      .check([&](const VideoBuffer&) {
        expectTitle();
        EXPECT_EQ(m.text(4, 31, 47), "M A I N  M E N U ");
        EXPECT_EQ(s.dataPath, m.dataPath());
        EXPECT_EQ(s.textColour, 7);
        EXPECT_EQ(s.backColour, 0);
        EXPECT_EQ(s.frameColour, 7);  // the monochrome scheme of the settings
        EXPECT_EQ(s.titleColour, 7);
        EXPECT_EQ(s.itemColour, 7);
        EXPECT_EQ(s.screenTitle, kTitle);
        EXPECT_TRUE(s.started);
        EXPECT_TRUE(s.mousePresent);
        EXPECT_EQ(s.videoSegment, kMonochromeSegment);
        EXPECT_EQ(m.app.todayText, "12/21/91");
      })
      .type("7");
  EXPECT_EQ(runTallyup(m.app), 0);
  EXPECT_TRUE(m.console.scriptDone());
}

TEST_F(MainProgramTest, TheTitleStaysOnEveryScreenAndTheCreditsAreNotShownAgain) {
  answerDataDrive();
  // The first Esc leads from the main menu to the expert menu. F4 later leaves item 6, and the
  // title must survive each of these changes of screen.
  m.console.check([&](const VideoBuffer&) { expectTitle(); })
      .key(keys::Esc)
      .check([&](const VideoBuffer&) { expectTitle(); })
      .key(keys::Esc)
      .check([&](const VideoBuffer&) { expectTitle(); })
      .type("6")
      .check([&](const VideoBuffer&) {
        expectTitle();
        EXPECT_NE(m.ch(5, 16), 178);
      })
      .key(keys::F4)
      .check([&](const VideoBuffer&) { expectTitle(); })
      .type("7");
  EXPECT_EQ(runTallyup(m.app), 0);
  EXPECT_EQ(m.app.shared.screenTitle, kTitle);
}

TEST_F(MainProgramTest, QuitInTheExpertMenuEndsTheProgram) {
  answerDataDrive();
  // Here the run ends from the expert menu, without the main menu's 7.
  m.console.key(keys::Esc).type("q").key(keys::Enter);
  EXPECT_EQ(runTallyup(m.app), 0);
  EXPECT_TRUE(m.console.scriptDone());
}

TEST_F(MainProgramTest, AResumedRunKeepsTheValuesItWasHandedAndLoadsTheSettings) {
  SharedState& s = m.app.shared;
  std::ofstream(m.dataDir / "TALLYUP.INI");
  // A set started flag makes the run a resumed one, so no credits or drive question come first and
  // the script can begin with the title. The text colour, title and video segment stay as handed
  // over, and the mouse is not looked for even though the console has one. The item and frame
  // colours are the exception: 6 and 4 both become 7 when the settings are loaded.
  s.started = true;
  s.dataPath = m.dataPath();
  s.screenTitle = "handed over";
  s.textColour = 3;
  s.itemColour = 6;
  s.frameColour = 4;
  s.videoSegment = kMonochromeSegment;
  m.console.setMouse(true);
  m.console.check([&](const VideoBuffer&) { EXPECT_EQ(m.text(2, 34, 44), "handed over"); })
      .type("7");
  EXPECT_EQ(runTallyup(m.app), 0);
  EXPECT_EQ(s.dataPath, m.dataPath());
  EXPECT_EQ(s.textColour, 3);
  EXPECT_EQ(s.videoSegment, kMonochromeSegment);
  EXPECT_FALSE(s.mousePresent);
  // The settings' scheme for the monochrome adapter, as after a fresh start.
  EXPECT_EQ(s.itemColour, 7);
  EXPECT_EQ(s.frameColour, 7);
}

// The main program as the sibling hands back to it: started, with the data
// directory and its settings file.
struct ResumedMainProgram : MainProgramTest {
  // SetUp runs before each test body, so a test needs to add just the mode and its keys.
  void SetUp() override {
    std::ofstream(m.dataDir / "TALLYUP.INI");
    m.app.shared.started = true;
    m.app.shared.dataPath = m.dataPath();
  }
};

TEST_F(ResumedMainProgram, TheModeLetterSaysWhereItGoesOn) {
  struct Case {
    std::string mode;
    int row;
    std::string shows;
    // The keys that lead from the first screen shown to the main menu; empty where the run starts
    // there.
    std::vector<Key> toMainMenu;
  };
  // K goes on at the year question, where Enter takes the offered 91 and Esc then leaves for the
  // main menu. A asks for the business file. The other letters, and no letter at all, start at the
  // main menu.
  const Case cases[] = {
      {"K", 24, "What Year?  (<ENTER>  91", {keys::Enter, keys::Esc}},
      {"A", 24, "What is the name of your Business File? ", {keys::Esc}},
      {"B", 4, "M A I N  M E N U", {}},
      {"S", 4, "M A I N  M E N U", {}},
      {"T", 4, "M A I N  M E N U", {}},
      {"", 4, "M A I N  M E N U", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.mode + "\"");
    // Each case needs its own machine, because a run uses up its script and changes the shared
    // state; the fixture's machine is not run here.
    TestMachine fresh;
    std::ofstream(fresh.dataDir / "TALLYUP.INI");
    fresh.app.shared.started = true;
    fresh.app.shared.dataPath = fresh.dataPath();
    fresh.app.shared.resumeMode = c.mode;
    fresh.console.check([&](const VideoBuffer&) {
      EXPECT_NE(fresh.text(c.row).find(c.shows), std::string::npos) << fresh.text(c.row);
      // No credits, no data drive question.
      EXPECT_EQ(fresh.text(2, 27, 52), kTitle);
    });
    for (const Key& key : c.toMainMenu) fresh.console.key(key);
    fresh.console
        .check([&](const VideoBuffer&) { EXPECT_EQ(fresh.text(4, 31, 47), "M A I N  M E N U "); })
        .type("7");
    EXPECT_EQ(runTallyup(fresh.app), 0);
    EXPECT_TRUE(fresh.console.scriptDone());
  }
}

TEST_F(ResumedMainProgram, TheBankEntryOfThePortfolioProgramsExpertMenuRunsAfterTheYear) {
  testing::writeBankFile(m.dataPath() + "BANK191.DAT", {testing::bankRecord("W", 101, -2500, "O")});
  m.app.shared.resumeMode = "K";
  // With an item set, Enter at the year question leads straight to the bank listing's print
  // question and not to a menu. The two N answers then pass the print question and the listing,
  // and the bank menu appears.
  m.app.shared.expertItem = 3;  // the entire bank file
  m.console.key(keys::Enter)
      .check([&](const VideoBuffer&) {
        EXPECT_NE(m.text(24).find("Do you wish to print?"), std::string::npos) << m.text(24);
      })
      .type("N")
      .check([&](const VideoBuffer&) { EXPECT_EQ(m.text(3, 1, 26), "1     03/07/91  101    HOM"); })
      .type("N")
      .check([&](const VideoBuffer&) {
        EXPECT_EQ(m.text(4, 25, 53), "BANK ACCOUNT & TAX MANAGEMENT");
      })
      .key(keys::Esc)
      .type("7");
  EXPECT_EQ(runTallyup(m.app), 0);
  // The item is cleared once it has run, so it cannot start again on the way back through the
  // menus.
  EXPECT_EQ(m.app.shared.expertItem, 0);
  EXPECT_TRUE(m.console.scriptDone());
}

TEST_F(MainProgramTest, AFirstRunCreatesTheSettingsFileAndItem6EditsIt) {
  // Unlike answerDataDrive, this leaves the directory without a settings file, which brings up the
  // message and the offer to start a new one.
  m.console.type(m.dataPath())
      .key(keys::Enter)
      .check([&](const VideoBuffer&) {
        EXPECT_NE(m.text(22).find(m.dataPath() + "Initialization file not found."),
                  std::string::npos);
      })
      .key(keys::Enter)
      .check([&](const VideoBuffer&) {
        EXPECT_NE(m.text(24).find("Do you want to start a new file? "), std::string::npos);
      })
      .type("Y")
      .check([&](const VideoBuffer&) { EXPECT_EQ(m.text(4, 30, 48), "INITIALIZATION DATA"); })
      .key(keys::F5)
      .check([&](const VideoBuffer&) { expectTitle(); })
      // Item 6: the colour answer N and 60 lines a page are in force at once.
      .type("6")
      .key(keys::PgDn)
      .key(keys::ShiftTab)
      .key(keys::ShiftTab)
      .type("N")
      .key(keys::Enter)
      .type("60")
      .key(keys::F5)
      .check([&](const VideoBuffer&) {
        // Read at the screen after F5, so the edited settings must already hold in memory without
        // a restart.
        EXPECT_EQ(m.app.shared.linesPerPage, 60);
        EXPECT_EQ(m.app.shared.colourMonitor, "N");
        EXPECT_EQ(m.attr(1, 1), textAttribute(7, 0));
      })
      .type("7");
  EXPECT_EQ(runTallyup(m.app), 0);
  EXPECT_TRUE(std::filesystem::exists(m.dataDir / "TALLYUP.INI"));
}

TEST_F(MainProgramTest, SettingsThatWouldMisleadAreCorrectedBeforeTheMainMenu) {
  {
    // The enclosing block closes the stream, so all 256 bytes are on disk before the program reads
    // them. Binary mode keeps the bytes as written.
    std::ofstream ini(m.dataDir / "TALLYUP.INI", std::ios::binary);
    std::string record(256, '\0');
    record[0] = 12;  // 12 bank accounts, more than the file names and the question hold
    ini << record;
  }
  m.console.type(m.dataPath())
      .key(keys::Enter)
      .check([&](const VideoBuffer&) {
        EXPECT_NE(m.text(22).find("Number of Bank accounts must be 0 to 9"), std::string::npos);
      })
      .key(keys::Enter)
      .check([&](const VideoBuffer&) { EXPECT_EQ(m.text(4, 30, 48), "INITIALIZATION DATA"); })
      .key(keys::CtrlEnd)
      .type("9")
      .key(keys::F5)
      .check([&](const VideoBuffer&) {
        EXPECT_EQ(m.text(4, 31, 47), "M A I N  M E N U ");
        // The 9 typed after CtrlEnd has replaced the 12, and as the upper limit of 0 to 9 it is
        // accepted.
        EXPECT_EQ(m.app.bankAccounts, 9);
      })
      .type("7");
  EXPECT_EQ(runTallyup(m.app), 0);
  EXPECT_TRUE(m.console.scriptDone());
}

TEST_F(MainProgramTest, DecliningANewSettingsFileEndsTheProgram) {
  // The first Enter ends the path, the second dismisses the message, and N refuses the new file.
  // The run still returns 0 and must leave no file behind.
  m.console.type(m.dataPath()).key(keys::Enter).key(keys::Enter).type("N");
  EXPECT_EQ(runTallyup(m.app), 0);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_FALSE(std::filesystem::exists(m.dataDir / "TALLYUP.INI"));
}

TEST(TodayText, TwoDigitMonthDayAndYear) {
  // ClockTime takes the year first, while the text puts it last and keeps its final two digits:
  // 2005 gives 05 and 2000 gives 00, with single-digit months and days padded by a zero.
  EXPECT_EQ(todayTextOf(ClockTime{1991, 12, 21, 0, 0, 0}), "12/21/91");
  EXPECT_EQ(todayTextOf(ClockTime{2005, 3, 7, 0, 0, 0}), "03/07/05");
  EXPECT_EQ(todayTextOf(ClockTime{2000, 1, 1, 0, 0, 0}), "01/01/00");
}

}  // namespace
}  // namespace tallyup
