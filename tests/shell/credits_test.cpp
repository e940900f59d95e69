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
    const std::string pattern = std::string(kBanner[r]) + std::string(72, ' ');
    for (int column = 7; column <= 78; ++column) {
      SCOPED_TRACE(std::to_string(4 + r) + "," + std::to_string(column));
      const bool block = pattern[column - 7] == '#';
      EXPECT_EQ(m.ch(4 + r, column), block ? 178 : ' ');
      if (block) {
        EXPECT_EQ(m.attr(4 + r, column), textAttribute(6 + 8, 0));
      }
    }
  }
}

TEST_F(CreditsTest, CreditTitleAndNoLabelsInTheFrame) {
  const std::string title = m.app.shared.screenTitle;
  EXPECT_NE(title, "before");
  EXPECT_FALSE(title.empty());
  const int start = static_cast<int>((80 - title.size()) / 2);
  const int end = start + static_cast<int>(title.size()) - 1;
  // Between the clock (columns 2 to 9) and the date (from column 66).
  EXPECT_GT(start, 10);
  EXPECT_LT(end, 65);
  EXPECT_EQ(m.text(2, start, end), title);
  EXPECT_EQ(m.text(23, 69, 78), std::string(10, ' '));
  EXPECT_EQ(m.ch(1, 1), 218);
}

TEST_F(CreditsTest, TwoCreditLinesTwoRowsUnderTheBanner) {
  EXPECT_EQ(m.text(9, 2, 78), std::string(77, ' '));
  EXPECT_EQ(m.ch(10, 21), ' ');
  EXPECT_NE(m.ch(10, 22), ' ');
  EXPECT_EQ(m.ch(11, 14), ' ');
  EXPECT_NE(m.ch(11, 15), ' ');
  EXPECT_EQ(m.text(12, 2, 78), std::string(77, ' '));
  for (int column = 2; column <= 78; ++column) {
    EXPECT_NE(m.ch(10, column), 178);
    EXPECT_NE(m.ch(11, column), 178);
  }
}

}  // namespace
}  // namespace tallyup
