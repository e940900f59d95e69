/*
 * Checks the text that keeps a portfolio's stock prices by date, working on strings without a
 * file. A save takes the old text and one block and returns the new text: the blocks that stay are
 * copied with their header's date in quotes, and the saved block goes last with its date unquoted.
 * A search has to read both forms. The helpers below build the expected bytes, and the price given
 * to them tells one block from another.
 */
#include "portfolio/stock_price_history.h"

#include <gtest/gtest.h>

#include <string>

#include "portfolio/price_history_test_data.h"

namespace tallyup {
namespace {

using testing::kDec31;
using testing::key;
using testing::kJan1;
using testing::kMar7;

StockPriceBlock stockBlock(const PackedDate& date, float price) {
  return {date, {{"IBM ", price, 1.21F, 0}, {"GE  ", .5F, 0, 250}}};
}

// Numbers are written without a leading zero, .5 and not 0.5, while symbols keep their padding
// inside the quotes.
std::string lines(const std::string& price) {
  return "\"IBM \"," + price + ",1.21,0\r\n\"GE  \",.5,0,250\r\n";
}
// A block as a save writes it and as a later save copies it.
std::string savedBlock(const PackedDate& date, const std::string& price) {
  return key(date) + ", 0 , 0 , 0 \r\n" + lines(price);
}
std::string copiedBlock(const PackedDate& date, const std::string& price) {
  return "\"" + key(date) + "\",0,0,0\r\n" + lines(price);
}

// A name shorter than four characters is used as it is, without padding.
TEST(StockPriceHistory, FileNameFromTheFirstFourCharacters) {
  EXPECT_EQ(stockPriceFileName("GROWTH"), "GROWPRIC.Dat");
  EXPECT_EQ(stockPriceFileName("IRA"), "IRAPRIC.Dat");
}

TEST(StockPriceHistory, FirstSavePrintsTheHeader) {
  EXPECT_EQ(saveStockPrices("", stockBlock(kJan1, 50)), savedBlock(kJan1, "50"));
}

TEST(StockPriceHistory, ASecondSaveQuotesTheCopiedHeader) {
  const std::string first = saveStockPrices("", stockBlock(kJan1, 50));
  const std::string second = saveStockPrices(first, stockBlock(kMar7, 52.125F));
  EXPECT_EQ(second, copiedBlock(kJan1, "50") + savedBlock(kMar7, "52.125"));
  // Both header forms are found.
  EXPECT_EQ(findStockPrices(second, kJan1), stockBlock(kJan1, 50).lines);
  EXPECT_EQ(findStockPrices(second, kMar7), stockBlock(kMar7, 52.125F).lines);
  EXPECT_EQ(findStockPrices(second, kDec31), std::nullopt);
}

// A save cut off in the lines of its block, after the unquoted header it
// prints: that block is neither found nor saved again.
TEST(StockPriceHistory, ABlockWhoseLastLineWasCutOffIsLeftOut) {
  const std::string whole = copiedBlock(kJan1, "50");
  // The header takes 16 bytes, so 20 leave just "IBM with its opening quote of the first line: a
  // header with no whole line after it.
  const std::string cut = whole + savedBlock(kMar7, "51").substr(0, 20);
  EXPECT_EQ(findStockPrices(cut, kMar7), std::nullopt);
  EXPECT_EQ(findStockPrices(cut, kJan1), stockBlock(kJan1, 50).lines);
  EXPECT_EQ(saveStockPrices(cut, stockBlock(kDec31, 52)), whole + savedBlock(kDec31, "52"));
}

// The new block does not take the old one's place but goes to the end, and the block of 12/31,
// last until now, gets the quoted header of a copy.
TEST(StockPriceHistory, SavingADateAgainReplacesOnlyItsBlock) {
  const std::string before =
      copiedBlock(kJan1, "50") + copiedBlock(kMar7, "51") + savedBlock(kDec31, "52");
  const std::string after = saveStockPrices(before, stockBlock(kMar7, 49.5F));
  EXPECT_EQ(after,
            copiedBlock(kJan1, "50") + copiedBlock(kDec31, "52") + savedBlock(kMar7, "49.5"));
}

// The date alone does not identify a block here; the symbols decide which of two blocks with one
// date is meant, in a search as in a save.
TEST(StockPriceHistory, PortfoliosSharingTheFileKeepTheirOwnBlockOfADate) {
  // GROWTH and GROWL both keep their prices in GROWPRIC.Dat.
  const StockPriceBlock growl{kMar7, {{"XYZ ", 7, 0, 0}}};
  std::string text = saveStockPrices(savedBlock(kJan1, "50"), stockBlock(kMar7, 51));
  text = saveStockPrices(text, growl);
  EXPECT_EQ(text, copiedBlock(kJan1, "50") + copiedBlock(kMar7, "51") + key(kMar7) +
                      ", 0 , 0 , 0 \r\n\"XYZ \",7,0,0\r\n");
  const std::vector<std::string> growth{"IBM ", "GE  "};
  struct Case {
    const char* what;
    std::vector<std::string> symbols;
    std::vector<StockPriceLine> lines;
  };
  const Case cases[] = {
      {"GROWTH", growth, stockBlock(kMar7, 51).lines},
      {"GROWL", {"XYZ"}, growl.lines},  // padding does not count
      {"lines changed since", {"IBM ", "GE  ", "NEW "}, stockBlock(kMar7, 51).lines},
  };
  for (const Case& c : cases) EXPECT_EQ(findStockPrices(text, kMar7, c.symbols), c.lines) << c.what;

  // Saving GROWTH's date again replaces its block, not GROWL's.
  const std::string again = saveStockPrices(text, stockBlock(kMar7, 49.5F));
  EXPECT_EQ(findStockPrices(again, kMar7, growth), stockBlock(kMar7, 49.5F).lines);
  EXPECT_EQ(findStockPrices(again, kMar7, {"XYZ "}), growl.lines);
  EXPECT_EQ(findStockPrices(again, kJan1, growth), stockBlock(kJan1, 50).lines);
}

// A block runs on to the next header, so a third line is part of it though the block was saved
// with two.
TEST(StockPriceHistory, LinesAreTakenInOrderWhateverTheirSymbols) {
  const std::string text = savedBlock(kJan1, "50") + "\"XYZ \",1,2,3\r\n";
  const auto found = findStockPrices(text, kJan1);
  ASSERT_TRUE(found.has_value());
  ASSERT_EQ(found->size(), 3u);
  EXPECT_EQ((*found)[2], (StockPriceLine{"XYZ ", 1, 2, 3}));
}

TEST(StockPriceHistory, EveryDateOfAYearReadsBackInBothHeaderForms) {
  // 1991's keys run from 80 69 to 81 D5, so their low bytes take every value.
  std::string saved;
  // Day numbers of 1/1/91 and 12/31/91, 80 69 and 81 D5 as keys. The day serves as the price too,
  // so a block found under a wrong date shows.
  for (int day = 32873; day <= 33237; ++day)
    saved += saveStockPrices("", stockBlock(packedFromDayNumber(day), static_cast<float>(day)));
  // A save of another date copies every header into the quoted form.
  const std::string copied = saveStockPrices(saved, stockBlock(kJan1, 1));
  // First and last match are the same place: one unquoted header is left, that of the block just
  // saved.
  ASSERT_EQ(copied.find(", 0 , 0 , 0 "), copied.rfind(", 0 , 0 , 0 "));
  // Starts a day later, because the save above replaced the block of 1/1 with the price 1.
  for (int day = 32874; day <= 33237; ++day) {
    const PackedDate date = packedFromDayNumber(day);
    const auto lines = stockBlock(date, static_cast<float>(day)).lines;
    EXPECT_EQ(findStockPrices(saved, date), lines) << day;
    EXPECT_EQ(findStockPrices(copied, date), lines) << day;
  }
}

// Key bytes that are also quotes, commas, blanks or line ends must not be taken for the text
// around them. The awkward block stands after an ordinary one in the first text and before it in
// the second, and the neighbour has to be found as well.
TEST(StockPriceHistory, KeysOfAwkwardBytesInEitherHeaderForm) {
  const PackedDate keys[] = {{0x22, 0x22}, {0x22, 0x2C}, {0x2C, 0x20}, {0x0D, 0x0A},
                             {0x0A, 0x0D}, {0x1A, 0x00}, {0x20, 0x20}, {0x00, 0x00}};
  for (const PackedDate& date : keys) {
    const std::string saved = savedBlock(kJan1, "50") + savedBlock(date, "7");
    const std::string copied = copiedBlock(date, "7") + savedBlock(kJan1, "50");
    for (const std::string& text : {saved, copied}) {
      EXPECT_EQ(findStockPrices(text, date), stockBlock(date, 7).lines)
          << int(date[0]) << " " << int(date[1]);
      EXPECT_EQ(findStockPrices(text, kJan1), stockBlock(kJan1, 50).lines)
          << int(date[0]) << " " << int(date[1]);
    }
  }
}

TEST(StockPriceHistory, ItemsReadAsTheOriginalReadThem) {
  // Blanks around numbers, an unquoted symbol, missing items, a lone LF.
  const std::string text = savedBlock(kJan1, "50") + " IBM , 12.5 ,  3\n\"GE  \"\r\n";
  const auto found = findStockPrices(text, kJan1);
  ASSERT_TRUE(found.has_value());
  ASSERT_EQ(found->size(), 4u);
  // Without quotes the blanks around a symbol are dropped, IBM; inside quotes they stay, "GE  ".
  // Missing numbers read as 0, and the two lines follow the two that the block already had.
  EXPECT_EQ((*found)[2], (StockPriceLine{"IBM", 12.5F, 3, 0}));
  EXPECT_EQ((*found)[3], (StockPriceLine{"GE  ", 0, 0, 0}));
}

}  // namespace
}  // namespace tallyup
