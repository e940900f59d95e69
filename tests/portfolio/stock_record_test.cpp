/*
 * Holds the 40-byte form of a stock record against bytes written out by hand, so that a shifted
 * field or a changed byte order shows. The byte list and the matching record describe the same
 * holding; the tests encode the one, decode the other, or alter single bytes before a round trip.
 * The last two cover the record that closes a list and the count that stops at it.
 */
#include "portfolio/stock_record.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace tallyup {
namespace {

// 100 shares of IBM at broker 1: dividend 4.84 a share, 2,500.00 on margin,
// 11,500.00 paid, dividends from March on the 10th, bought 3/7/91, 2.42
// received this year; written out field by field.
RecordBytes stockBytes() {
  RecordBytes r;
  auto add = [&r](std::initializer_list<int> bytes) {
    for (int b : bytes) r.push_back(static_cast<std::uint8_t>(b));
  };
  auto addText = [&r](const std::string& text) { r.insert(r.end(), text.begin(), text.end()); };
  addText("IBM ");                // 0 symbol
  addText("1");                   // 4 broker
  add({0x00, 0x00, 0xC8, 0x42});  // 5 shares 100
  add({0xE4, 0x01, 0x00, 0x00});  // 9 annual dividend 484
  add({0x90, 0xD0, 0x03, 0x00});  // 13 margin 250000
  add({0x30, 0x8C, 0x11, 0x00});  // 17 amount paid 1150000
  add({0x03, 0x00});              // 21 first dividend month
  add({0x0A, 0x00});              // 23 dividend day
  add({0x80, 0xAA});              // 25 date bought 3/7/91, high byte first
  add({0xF2, 0x00, 0x00, 0x00});  // 27 gross dividend 242
  addText("N");                   // 31 type
  add({0, 0, 0, 0, 0, 0, 0, 0});  // 32 reserved
  return r;
}

StockRecord stock() {
  StockRecord s;
  s.symbol = "IBM";
  s.broker = "1";
  s.shares = 100;
  s.annualDividend = 484;
  s.margin = 250000;
  s.amountPaid = 1150000;
  s.firstDividendMonth = 3;
  s.dividendDay = 10;
  s.dateBought = {0x80, 0xAA};
  s.grossDividend = 242;
  s.type = "N";
  return s;
}

// Encoding fills the symbol out to four characters and decoding keeps the blank, so "IBM" goes in
// and "IBM " comes back.
TEST(StockRecord, FieldsAtTheirOffsets) {
  ASSERT_EQ(stockBytes().size(), 40u);
  EXPECT_EQ(stock().encode(), stockBytes());
  StockRecord expected = stock();
  expected.symbol = "IBM ";
  EXPECT_EQ(StockRecord::decode(stockBytes()), expected);
}

TEST(StockRecord, FractionsNegativesAndReservedBytesSurviveARoundTrip) {
  RecordBytes bytes = stockBytes();
  bytes[5] = 0x00, bytes[6] = 0x00, bytes[7] = 0xC9, bytes[8] = 0x42;      // 100.5
  bytes[13] = 0x18, bytes[14] = 0xFC, bytes[15] = 0xFF, bytes[16] = 0xFF;  // -1000
  // The first and the last reserved byte are set: the record has to carry them through, or encode
  // would give zeros back here.
  bytes[32] = 0x55, bytes[39] = 0xAA;
  const StockRecord record = StockRecord::decode(bytes);
  EXPECT_EQ(record.shares, 100.5F);
  EXPECT_EQ(record.margin, -1000);
  EXPECT_EQ(record.encode(), bytes);
}

TEST(StockRecord, LowerCaseSymbolIsKeptAndCutToFourCharacters) {
  StockRecord record = stock();
  record.symbol = "growth";
  const RecordBytes bytes = record.encode();
  // Four characters of "growth" remain and the broker follows at offset 4; a long symbol must not
  // push the later fields along.
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 5), "grow1");
}

TEST(StockRecord, EndRecordOfANewPortfolio) {
  const RecordBytes bytes = asEndRecord(StockRecord{}).encode();
  RecordBytes expected(40, 0);
  expected[0] = 'E', expected[1] = 'O', expected[2] = 'F', expected[3] = ' ';
  expected[4] = ' ', expected[31] = ' ';
  EXPECT_EQ(bytes, expected);
}

// "EOFX" ends the list just as "EOF" does, while "EO" and "XEOF" count as stocks. A list without
// an end record counts in full.
TEST(StockRecord, CountStopsAtTheFirstEndRecord) {
  struct Case {
    std::vector<std::string> symbols;
    int count;
  };
  const Case cases[] = {
      {{"EOF"}, 0},        {{"IBM", "GE", "EOF"}, 2},
      {{"IBM", "GE"}, 2},  {{"IBM", "EOFX", "GE"}, 1},
      {{"EO", "XEOF"}, 2},
  };
  for (const Case& c : cases) {
    std::vector<StockRecord> records;
    for (const std::string& symbol : c.symbols) {
      StockRecord record;
      record.symbol = symbol;
      // The trip through bytes gives the symbol its stored width of four before it is compared.
      records.push_back(StockRecord::decode(record.encode()));
    }
    EXPECT_EQ(linesBeforeEndRecord(records), c.count) << ::testing::PrintToString(c.symbols);
  }
}

}  // namespace
}  // namespace tallyup
