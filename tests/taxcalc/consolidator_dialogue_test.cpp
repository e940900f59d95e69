/*
 * Checks the opening screen of the tax consolidator and the printed form of its disclaimer. The
 * screen test scripts a check and a key on the test console: the check inspects the video buffer
 * while the dialogue waits for input, then Esc ends the dialogue. The printer test calls
 * showDisclaimer directly and compares the resulting file byte for byte.
 */
#include "taxcalc/consolidator_dialogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "kit/colour.h"
#include "kit/print_destination.h"
#include "runtime/keys.h"
#include "support/data_files.h"
#include "support/test_machine.h"

namespace tallyup {
namespace {

using testing::TestMachine;

const char* const kIntro[] = {
    "This program accepts tax data from a tax file created by the Tax Manage-",
    "ment and Home Business Accounting portions of TALLYUP and then permits",
    "you to alter items from the keyboard, OR you may enter all of your",
    "tax information from the keyboard.  It then combines like items in your",
    "DATA so that you may enter them on the appropiate tax forms.",
    "A third input alternative is to use previously saved Tax Data.",
    "As an option, you may have the program estimate your taxes.",
};
const std::string kDisclaimer1 =
    "DISCLAIMER: The results of this program are neither warranted nor guaranteed.";
const std::string kDisclaimer2 =
    "Use with extreme caution and at your own risk.  Double-check ALL figures.";

struct ConsolidatorDialogue : ::testing::Test {
  TestMachine m;
  // The colours set here are the ones the attribute checks expect, and the data path is the
  // directory where the printer test looks for PRINTER.TXT.
  void SetUp() override {
    m.app.shared.textColour = 7;
    m.app.shared.backColour = 1;
    m.app.shared.dataPath = m.dataPath();
    openOutputChannels(m.app);
  }
};

TEST_F(ConsolidatorDialogue, TheIntroTheDisclaimerAndTheEstimateQuestion) {
  m.console
      .check([&](const VideoBuffer&) {
        EXPECT_EQ(m.text(4, 23, 55), "INCOME TAX CONSOLIDATOR/ESTIMATOR");
        EXPECT_EQ(m.text(23, 69, 78), "ESC = MAIN");
        for (int k = 0; k < 7; ++k) {
          const std::string line = kIntro[k];
          // The text starts in column 4 with one blank, so the range covers size + 1 columns and
          // the first letter stands in column 5. The seven lines take rows 6, 8 and so on to 18.
          EXPECT_EQ(m.text(6 + 2 * k, 4, 4 + static_cast<int>(line.size())), " " + line);
          EXPECT_EQ(m.attr(6 + 2 * k, 5), textAttribute(7, 1));
        }
        EXPECT_EQ(m.text(20, 2, 78), kDisclaimer1);
        // Column 1 holds the byte 0xB3, the 73 characters of the text fill columns 2 to 74, and a
        // blank follows in column 75.
        EXPECT_EQ(m.text(21, 1, 75), "\xB3" + kDisclaimer2 + " ");
        EXPECT_EQ(m.attr(20, 2), textAttribute(15, 1));
        EXPECT_EQ(m.attr(21, 74), textAttribute(15, 1));
        EXPECT_NE(m.text(24).find("Do you want the program to estimate your tax?  "),
                  std::string::npos);
      })
      .key(keys::Esc);
  TaxSession session;
  EXPECT_EQ(testing::jumpOf([&] { runConsolidatorDialogue(m.app, session); }),
            Jump::Place::MainMenu);
  EXPECT_TRUE(m.console.scriptDone());
}

TEST_F(ConsolidatorDialogue, TheDisclaimerOnThePrinterIsTwoLines) {
  showDisclaimer(m.app, kPrinterChannel);
  // The output must be flushed before the file is read back, or the comparison could miss buffered
  // text.
  ASSERT_TRUE(m.app.printerChannel.flush());
  std::ifstream in(m.dataDir / "PRINTER.TXT", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
            kDisclaimer1 + "\r\n" + kDisclaimer2 + "\r\n");
  // The screen row where the first line would stand is still blank: output to the printer channel
  // leaves it alone.
  EXPECT_EQ(m.text(20, 2, 78), std::string(77, ' '));
}

}  // namespace
}  // namespace tallyup
