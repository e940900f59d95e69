/*
 * Checks the 63-byte layout of a bond record against bytes written by hand, then the rule for the
 * record that ends a file. The byte image and the struct describe the same holding, so encode and
 * decode are each tested against a known answer and cannot hide a shared mistake. Later tests
 * alter one of the two, or send a record through both, to reach signs, cut texts, padding and the
 * end mark.
 */
#include "portfolio/bond_record.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace tallyup {
namespace {

// A state-taxed bond: 10.5 bonds of "NY STATE DORM 6.5% 2010" at broker "a",
// cost 10,250.00, 65.00 a bond a year in 2 payments from March, 32.50 paid
// this year; written out field by field.
RecordBytes bondBytes() {
  RecordBytes r;
  auto add = [&r](std::initializer_list<int> bytes) {
    for (int b : bytes) r.push_back(static_cast<std::uint8_t>(b));
  };
  auto addText = [&r](const std::string& text) { r.insert(r.end(), text.begin(), text.end()); };
  addText("B");                               // 0 type
  addText("S");                               // 1 tax status
  add({0x00, 0x00, 0x28, 0x41});              // 2 quantity 10.5
  addText("NY STATE DORM 6.5% 2010       ");  // 6 name
  addText("a");                               // 36 broker
  // Money is held in cents, low byte first: E8 A3 0F 00 is 0x000FA3E8, or 1025000.
  add({0xE8, 0xA3, 0x0F, 0x00});              // 37 total cost 1025000
  add({0x64, 0x19, 0x00, 0x00});              // 41 annual return 6500
  add({0x02, 0x00});                          // 45 payments per year
  add({0x03, 0x00});                          // 47 first payment month
  add({0xB2, 0x0C, 0x00, 0x00});              // 49 interest this year 3250
  add({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});        // 53 reserved
  return r;
}

// The name is left unpadded on purpose: encode has to fill it to 30 characters, and decode hands
// those blanks back, so a decoded record equals this one only after its name is padded.
BondRecord bond() {
  BondRecord b;
  b.type = "B";
  b.taxStatus = "S";
  b.quantity = 10.5F;
  b.name = "NY STATE DORM 6.5% 2010";
  b.broker = "a";
  b.totalCost = 1025000;
  b.annualReturn = 6500;
  b.paymentsPerYear = 2;
  b.firstPaymentMonth = 3;
  b.interestThisYear = 3250;
  return b;
}

TEST(BondRecord, FieldsAtTheirOffsets) {
  ASSERT_EQ(bondBytes().size(), 63u);
  EXPECT_EQ(bond().encode(), bondBytes());
  const BondRecord decoded = BondRecord::decode(bondBytes());
  BondRecord expected = bond();
  expected.name = "NY STATE DORM 6.5% 2010       ";
  EXPECT_EQ(decoded, expected);
}

TEST(BondRecord, NegativeNumbersAndReservedBytesSurviveARoundTrip) {
  RecordBytes bytes = bondBytes();
  bytes[2] = 0x00, bytes[3] = 0x00, bytes[4] = 0xC0, bytes[5] = 0xBF;      // -1.5
  bytes[37] = 0x9C, bytes[38] = 0xFF, bytes[39] = 0xFF, bytes[40] = 0xFF;  // -100
  bytes[47] = 0xFF, bytes[48] = 0xFF;                                      // -1
  // The first and last of the ten reserved bytes: the record has to carry them, or encode could
  // not give back the same bytes.
  bytes[53] = 0x41, bytes[62] = 0x7F;
  const BondRecord record = BondRecord::decode(bytes);
  EXPECT_EQ(record.quantity, -1.5F);
  EXPECT_EQ(record.totalCost, -100);
  EXPECT_EQ(record.firstPaymentMonth, -1);
  EXPECT_EQ(record.encode(), bytes);
}

TEST(BondRecord, LongTextsAreCutToTheirFields) {
  BondRecord record = bond();
  record.name = std::string(30, 'N') + "XYZ";
  record.broker = "bc";
  const RecordBytes bytes = record.encode();
  ASSERT_EQ(bytes.size(), 63u);
  // Bytes 6 to 36 are the name and the broker side by side: a 33-character name that ran over
  // would put X where the broker's b belongs.
  EXPECT_EQ(std::string(bytes.begin() + 6, bytes.begin() + 37), std::string(30, 'N') + "b");
}

TEST(BondRecord, EndRecordOfANewFile) {
  const RecordBytes bytes = asEndRecord(BondRecord{}).encode();
  RecordBytes expected(63, 0);
  expected[0] = ' ', expected[1] = ' ', expected[36] = ' ';
  const std::string name = "EOF" + std::string(27, ' ');
  std::copy(name.begin(), name.end(), expected.begin() + 6);
  EXPECT_EQ(bytes, expected);
  EXPECT_TRUE(BondRecord::decode(bytes).isEndRecord());
}

// The mark is in the name, so a used record turned into an end record still carries its old cost
// and type; an end record can't be told by zero fields.
TEST(BondRecord, EndRecordKeepsTheOtherFieldsOfTheBuffer) {
  const BondRecord end = BondRecord::decode(asEndRecord(bond()).encode());
  EXPECT_EQ(end.name, "EOF" + std::string(27, ' '));
  EXPECT_EQ(end.totalCost, 1025000);
  EXPECT_EQ(end.type, "B");
}

BondRecord named(const std::string& name) {
  BondRecord record;
  record.name = name;
  return record;
}

TEST(BondRecord, CountStopsAtTheFirstEndRecord) {
  struct Case {
    std::vector<std::string> names;
    int count;
  };
  const Case cases[] = {
      {{}, 0},
      {{"EOF"}, 0},
      {{"A", "B", "EOF", "C", "EOF"}, 2},
      {{"A", "B"}, 2},              // no end record: every record counts
      {{"A", "EOFFICE PARKS"}, 1},  // the first three characters decide
      {{"A", " EOF", "EO", "B"}, 4},
  };
  // Encoding and decoding first gives the count names padded to 30 characters, as in a file: "EO"
  // becomes "EO" and 28 blanks, whose first three characters are not the mark.
  for (const Case& c : cases) {
    std::vector<BondRecord> records;
    for (const std::string& name : c.names)
      records.push_back(BondRecord::decode(named(name).encode()));
    EXPECT_EQ(linesBeforeEndRecord(records), c.count) << ::testing::PrintToString(c.names);
  }
}

}  // namespace
}  // namespace tallyup
