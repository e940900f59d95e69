/*
 * Draws the credits screen once per test on a test machine and then reads single characters and
 * colours back from it. The fixture sets the item colour and an old screen title before
 * showCredits runs, so the tests can tell what the call changed. Together they cover the block
 * banner, the title in the frame and the two credit lines below.
 */
#include "shell/credits.h"

#include <gtest/gtest.h>

#include "kit/colour.h"
#include "support/test_machine.h"

namespace tallyup {
namespace {

using testing::TestMachine;

// TALLYUP in blocks, from column 7.
const char* const kBanner[] = {
    "       ######   ####   ##      ##      ##  ##  ##  ##  #####",
    "         ##    ##  ##  ##      ##       ####   ##  ##  ##  ##",
    "         ##    ######  ##      ##        ##    ##  ##  #####",
    "         ##    ##  ##  ##      ##        ##    ##  ##  ##",
    "         ##    ##  ##  ######  ######    ##     ####   ##",
};

struct CreditsTest : ::testing::Test {
  TestMachine m;
  void SetUp() override {
    m.app.shared.itemColour = 6;
    m.app.shared.screenTitle = "before";
    showCredits(m.app);
  }
};

TEST_F(CreditsTest, BannerSpellsTheNameInBlocksOfItemColourBright) {
  for (int r = 0; r < 5; ++r) {
    // The padding makes every index from 0 to 71 valid, so columns to the right of a banner row
    // are checked for blanks too.
    const std::string pattern = std::string(kBanner[r]) + std::string(72, ' ');
    for (int column = 7; column <= 78; ++column) {
      SCOPED_TRACE(std::to_string(4 + r) + "," + std::to_string(column));
      // Column 7 is index 0: the first row has seven leading spaces, so its first block stands in
      // column 14.
      const bool block = pattern[column - 7] == '#';
      EXPECT_EQ(m.ch(4 + r, column), block ? 178 : ' ');
      if (block) {
        // Adding 8 selects the bright form of a colour, here 6 to 14.
        EXPECT_EQ(m.attr(4 + r, column), textAttribute(6 + 8, 0));
      }
    }
  }
}

const std::string kCreditTitle = "TALLYUP  -  Home Finance, Taxes and Business";

TEST_F(CreditsTest, CreditTitleAndNoLabelsInTheFrame) {
  EXPECT_EQ(m.app.shared.screenTitle, kCreditTitle);
  // 44 characters centred in 80 columns: from column 18, between the clock
  // (columns 2 to 9) and the date (from column 66), in the title colour.
  EXPECT_EQ(m.text(2, 10, 17), std::string(8, ' '));
  EXPECT_EQ(m.text(2, 18, 61), kCreditTitle);
  EXPECT_EQ(m.text(2, 62, 65), std::string(4, ' '));
  EXPECT_EQ(m.attr(2, 18), textAttribute(m.app.shared.titleColour, m.app.shared.backColour));
  EXPECT_EQ(m.text(23, 69, 78), std::string(10, ' '));
  EXPECT_EQ(m.ch(1, 1), 218);
}

TEST_F(CreditsTest, TwoCreditLinesTwoRowsUnderTheBanner) {
  const std::string line1 = "Personal Finance for Home and Business";
  const std::string line2 = "Bank Accounts * Tax Records * Business Ledger * Portfolios";
  EXPECT_EQ(m.text(9, 2, 78), std::string(77, ' '));
  EXPECT_EQ(m.ch(10, 21), ' ');
  // The line has 38 characters, so it fills columns 22 to 59.
  EXPECT_EQ(m.text(10, 22, 21 + static_cast<int>(line1.size())), line1);
  EXPECT_EQ(m.ch(11, 14), ' ');
  EXPECT_EQ(m.text(11, 15, 14 + static_cast<int>(line2.size())), line2);
  // This line has 58 characters in columns 15 to 72, which leaves 64 - 58 = 6 blanks in columns 73
  // to 78.
  EXPECT_EQ(m.text(11, 15 + static_cast<int>(line2.size()), 78),
            std::string(64 - line2.size(), ' '));  // clear of the frame's side
  EXPECT_EQ(m.text(12, 2, 78), std::string(77, ' '));
  for (int column = 2; column <= 78; ++column) {
    EXPECT_NE(m.ch(10, column), 178);
    EXPECT_NE(m.ch(11, column), 178);
  }
}

}  // namespace
}  // namespace tallyup
