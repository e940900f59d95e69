#include "portfolio/bond_price_history.h"

#include <gtest/gtest.h>

#include <string>

#include "portfolio/price_history_lines.h"
#include "portfolio/price_history_test_data.h"

namespace tallyup {
namespace {

using testing::kDec31;
using testing::key;
using testing::kJan1;
using testing::kMar7;
using testing::name27;

BondPriceBlock block(const PackedDate& date, double price) {
  return {date, {{name27("CITY OF BOSTON"), price, 35}, {name27("US TREASURY 8.5% 1999"), .25, 0}}};
}

// One block as a save writes it: a quoted header and a line per bond.
std::string blockText(const PackedDate& date, const std::string& price) {
  return "\"" + key(date) + "\",0,0\r\n" + "\"" + name27("CITY OF BOSTON") + "\"," + price +
         ",35\r\n" + "\"" + name27("US TREASURY 8.5% 1999") + "\",.25,0\r\n";
}

TEST(BondPriceHistory, FirstSaveWritesTheBlock) {
  const BondPriceBlock one{kJan1, {{name27("CITY OF BOSTON"), 98.5, 35}}};
  EXPECT_EQ(saveBondPrices("", one),
            "\"\x80i\",0,0\r\n\"CITY OF BOSTON             \",98.5,35\r\n");
}

TEST(BondPriceHistory, NumbersWithoutBlanksOrLeadingZeros) {
  struct Case {
    double price;
    float dividend;
    const char* text;
  };
  const Case cases[] = {
      {0.25, 0.5F, ",.25,.5"},
      {1234.56, -12.75F, ",1234.56,-12.75"},
      {9999.5, 1e7F, ",9999.5,1E+07"},
      {0, 0, ",0,0"},
      {123456.78, 1.0F / 3, ",123456.78,.3333333"},  // the price is a double
  };
  for (const Case& c : cases) {
    const std::string text = saveBondPrices("", {kJan1, {{name27("X"), c.price, c.dividend}}});
    EXPECT_EQ(text.substr(text.find("\",", 10) + 1), std::string(c.text) + "\r\n") << c.text;
  }
}

TEST(BondPriceHistory, FindsTheLinesOfADate) {
  const std::string text = blockText(kJan1, "98.5") + blockText(kMar7, "97");
  EXPECT_EQ(findBondPrices(text, kMar7), block(kMar7, 97).lines);
  EXPECT_EQ(findBondPrices(text, kJan1), block(kJan1, 98.5).lines);
  EXPECT_EQ(findBondPrices(text, kDec31), std::nullopt);
  EXPECT_EQ(findBondPrices("", kJan1), std::nullopt);
}

TEST(BondPriceHistory, AnEmptyBlockIsFoundWithoutLines) {
  const std::string text = "\"" + key(kJan1) + "\",0,0\r\n" + blockText(kMar7, "97");
  const auto lines = findBondPrices(text, kJan1);
  ASSERT_TRUE(lines.has_value());
  EXPECT_TRUE(lines->empty());
}

TEST(BondPriceHistory, SavingANewDateCopiesTheOthersAndAppends) {
  const std::string before = blockText(kJan1, "98.5");
  EXPECT_EQ(saveBondPrices(before, block(kMar7, 97)), before + blockText(kMar7, "97"));
}

TEST(BondPriceHistory, SavingADateAgainReplacesOnlyItsBlock) {
  const std::string before =
      blockText(kJan1, "98.5") + blockText(kMar7, "97") + blockText(kDec31, "96");
  const std::string after = saveBondPrices(before, block(kMar7, 95.25));
  // The later date is kept: only the block of the date saved again moves.
  EXPECT_EQ(after, blockText(kJan1, "98.5") + blockText(kDec31, "96") + blockText(kMar7, "95.25"));
  EXPECT_EQ(findBondPrices(after, kMar7), block(kMar7, 95.25).lines);
  EXPECT_EQ(findBondPrices(after, kDec31), block(kDec31, 96).lines);
}

TEST(BondPriceHistory, SavingTheLastDateAgainKeepsOneBlockOfIt) {
  const std::string first = saveBondPrices(blockText(kJan1, "98.5"), block(kMar7, 97));
  EXPECT_EQ(saveBondPrices(first, block(kMar7, 96)),
            blockText(kJan1, "98.5") + blockText(kMar7, "96"));
}

TEST(BondPriceHistory, CopiedLinesKeepTheirPricesAsSingles) {
  const std::string before = blockText(kJan1, "123456.78");
  const std::string after = saveBondPrices(before, block(kMar7, 1));
  EXPECT_EQ(after.substr(0, after.find(key(kMar7))), blockText(kJan1, "123456.8") + "\"");
}

TEST(BondPriceHistory, EveryDateOfAYearReadsBack) {
  // 1991's keys run from 80 69 to 81 D5, so their low bytes take every value:
  // quotes, commas, blanks, line ends, zero bytes and the DOS end-of-file byte.
  std::string text;
  for (int day = 32873; day <= 33237; ++day)
    text += saveBondPrices("", block(packedFromDayNumber(day), day));
  for (int day = 32873; day <= 33237; ++day) {
    const PackedDate date = packedFromDayNumber(day);
    EXPECT_EQ(findBondPrices(text, date), block(date, day).lines) << day;
  }
}

TEST(BondPriceHistory, KeysOfAwkwardBytesReadBackAfterAnyBlock) {
  const PackedDate keys[] = {{0x22, 0x22}, {0x22, 0x2C}, {0x2C, 0x22}, {0x0D, 0x0A}, {0x0A, 0x0D},
                             {0x1A, 0x1A}, {0x20, 0x20}, {0x00, 0x00}, {0x22, 0x00}, {0x0D, 0x22}};
  std::string text;
  double price = 1;
  for (const PackedDate& date : keys) text = saveBondPrices(text, block(date, price++));
  price = 1;
  for (const PackedDate& date : keys) {
    EXPECT_EQ(findBondPrices(text, date), block(date, price++).lines)
        << int(date[0]) << " " << int(date[1]);
  }
}

// A name may hold double quotes and commas of its own: the numbers never do,
// so the name is all before them, as a save wrote it (an earlier one too).
TEST(BondPriceHistory, NamesWithQuotesAndCommasReadBackWhole) {
  const char* const names[] = {"THE \"A\" FUND", "\"QUOTED\"", "SAY \"HI\", OR NOT", "A,B \"",
                               "\""};
  for (const char* name : names) {
    const BondPriceBlock one{kMar7, {{name27(name), 98.5, 35}, {name27("CITY OF BOSTON"), 97, 0}}};
    const std::string text = saveBondPrices(blockText(kJan1, "98.5"), one);
    EXPECT_NE(text.find("\"" + name27(name) + "\",98.5,35\r\n"), std::string::npos) << name;
    EXPECT_EQ(findBondPrices(text, kMar7), one.lines) << name;
    // Saving another date copies the block, and it still reads back.
    const std::string again = saveBondPrices(text, block(kDec31, 96));
    EXPECT_EQ(findBondPrices(again, kMar7), one.lines) << name;
    EXPECT_EQ(findBondPrices(again, kJan1), block(kJan1, 98.5).lines) << name;
  }
}

TEST(BondPriceHistory, AOneByteKeyGetsAZeroByte) {
  const std::string text =
      "\"\x81\",0,0\r\n" + std::string("\"") + name27("CITY OF BOSTON") + "\",98.5,35\r\n";
  const auto lines = findBondPrices(text, PackedDate{0x81, 0x00});
  ASSERT_TRUE(lines.has_value());
  EXPECT_EQ(lines->size(), 1u);
}

TEST(BondPriceHistory, EndOfFileByteAndLinesOutsideBlocks) {
  // Lines before the first header belong to no date; a save keeps them.
  const std::string text = "\"STRAY\",1,2\r\n" + blockText(kJan1, "98.5") + "\x1A";
  EXPECT_EQ(findBondPrices(text, kJan1), block(kJan1, 98.5).lines);
  EXPECT_EQ(saveBondPrices(text, block(kMar7, 97)),
            "\"STRAY\",1,2\r\n" + blockText(kJan1, "98.5") + blockText(kMar7, "97"));
}

// A save cut off leaves a last line without its line end: the block that
// holds it is neither found nor saved again.
TEST(BondPriceHistory, ABlockWhoseLastLineWasCutOffIsLeftOut) {
  const std::string whole = blockText(kJan1, "98.5");
  const std::string cut = whole + blockText(kMar7, "97").substr(0, 60);
  ASSERT_TRUE(history::endsCut(cut));
  EXPECT_EQ(findBondPrices(cut, kMar7), std::nullopt);
  EXPECT_EQ(findBondPrices(cut, kJan1), block(kJan1, 98.5).lines);
  EXPECT_EQ(saveBondPrices(cut, block(kDec31, 1)), whole + blockText(kDec31, "1"));
}

TEST(PriceHistoryLines, WithoutCutBlockKeepsTheWholeBlocksBeforeIt) {
  const std::string one = blockText(kJan1, "98.5");
  const std::string two = blockText(kMar7, "97");
  const struct {
    const char* name;
    std::string text;
    std::string kept;
  } cases[] = {
      {"whole", one + two, one + two},
      {"whole, then the end-of-file byte", one + "\x1A", one + "\x1A"},
      {"a data line cut", one + two.substr(0, two.size() - 3), one},
      {"the header itself cut", one + two.substr(0, 4), one},
      {"the first line cut", one.substr(0, 5), ""},
      {"a cut line before any header", "\"STRAY\",1", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(std::string(history::withoutCutBlock(c.text, 2)), c.kept) << c.name;
}

}  // namespace
}  // namespace tallyup
