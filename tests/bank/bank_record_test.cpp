/*
 * Checks the conversion between a bank record's fields and its 64 stored bytes in both directions.
 * One byte image, written by hand, is the input for decode and the expected output of encode, so
 * the same wrong offset in both cannot cancel out. The other tests send values through decode and
 * encode together, at the limits of text length and number range.
 */
#include "bank/bank_record.h"

#include <gtest/gtest.h>

#include <string>

namespace tallyup {
namespace {

// A withdrawal by check 101 on 12/21/91 (day 33227, 0x81CB) of 25.00 with tax
// code 12, after which the balance is 1,234.56; written out field by field.
RecordBytes withdrawalBytes() {
  RecordBytes r;
  auto add = [&r](std::initializer_list<int> bytes) {
    for (int b : bytes) r.push_back(static_cast<std::uint8_t>(b));
  };
  auto addText = [&r](const std::string& text) { r.insert(r.end(), text.begin(), text.end()); };
  addText("W");                     // 0 type
  addText("FD ");                   // 1 budget code
  add({0x65, 0x00});                // 4 check number 101
  add({0x81, 0xCB});                // 6 date, high byte first
  add({0x3C, 0xF6, 0xFF, 0xFF});    // 8 amount -2500
  add({0x0C, 0x00});                // 12 tax code 12
  addText("Corner Grocer       ");  // 14 payee
  addText("Food                ");  // 34 purpose
  addText("O");                     // 54 status
  add({0x40, 0xE2, 0x01, 0x00});    // 55 balance 123456
  add({0, 0, 0, 0, 0});             // 59 unused
  return r;
}

TEST(BankRecord, DecodesEveryFieldAtItsOffset) {
  const RecordBytes bytes = withdrawalBytes();
  ASSERT_EQ(bytes.size(), 64u);
  const BankRecord record = BankRecord::decode(bytes);
  EXPECT_EQ(record.type, "W");
  // Decoding keeps the padding blanks, so the code comes back as three characters although encode
  // accepts a bare "FD".
  EXPECT_EQ(record.budgetCode, "FD ");
  EXPECT_EQ(record.checkNumber, 101);
  EXPECT_EQ(record.date, (PackedDate{0x81, 0xCB}));
  EXPECT_EQ(record.amount, -2500);
  EXPECT_EQ(record.taxCode, 12);
  EXPECT_EQ(record.payee, "Corner Grocer       ");
  EXPECT_EQ(record.purpose, "Food                ");
  EXPECT_EQ(record.status, "O");
  EXPECT_EQ(record.balance, 123456);
}

TEST(BankRecord, EncodesPaddedTextsAndZeroUnusedBytes) {
  const BankRecord record{.type = "W",
                          .budgetCode = "FD",
                          .checkNumber = 101,
                          .date = {0x81, 0xCB},
                          .amount = -2500,
                          .taxCode = 12,
                          .payee = "Corner Grocer",
                          .purpose = "Food",
                          .status = "O",
                          .balance = 123456};
  EXPECT_EQ(record.encode(), withdrawalBytes());
}

// Texts lose their right end. An uncut payee of 25 characters would run 5 bytes into the purpose,
// which starts at offset 34.
TEST(BankRecord, LongTextsAreCutToTheirFields) {
  BankRecord record;
  record.budgetCode = "ABCDE";
  record.payee = std::string(25, 'p');
  record.purpose = std::string(25, 'q');
  record.status = "OC";
  const BankRecord back = BankRecord::decode(record.encode());
  EXPECT_EQ(back.budgetCode, "ABC");
  EXPECT_EQ(back.payee, std::string(20, 'p'));
  EXPECT_EQ(back.purpose, std::string(20, 'q'));
  EXPECT_EQ(back.status, "O");
  EXPECT_EQ(back.balance, 0);
}

TEST(BankRecord, ExtremeAmountsKeepTheirSign) {
  RecordBytes bytes(64, 0);
  const auto put = [&bytes](std::size_t at, std::initializer_list<int> values) {
    for (int v : values) bytes[at++] = static_cast<std::uint8_t>(v);
  };
  // The limits in low-byte-first order: 00 80 is 8000 hex, which reads as -32768 in 16 signed
  // bits.
  put(4, {0x00, 0x80});               // check number -32768
  put(8, {0x00, 0x00, 0x00, 0x80});   // amount -2147483648
  put(55, {0xFF, 0xFF, 0xFF, 0x7F});  // balance 2147483647
  const BankRecord record = BankRecord::decode(bytes);
  EXPECT_EQ(record.amount, INT32_MIN);
  EXPECT_EQ(record.balance, INT32_MAX);
  EXPECT_EQ(record.checkNumber, INT16_MIN);
  // The text fields here hold zero bytes, not blanks, and have to come back as zeros; blanks are
  // added only where a text is shorter than its field.
  EXPECT_EQ(record.encode(), bytes);
}

}  // namespace
}  // namespace tallyup
