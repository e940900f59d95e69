/*
 * Pins the 90-byte layout of a journal record. feeBytes() spells one record out by hand, so decode
 * and encode are each compared with fixed bytes and not merely with each other: a mistake made
 * alike in both directions would still be caught. The last test goes there and back with values at
 * or past the edges of their fields.
 */
#include "business/journal_record.h"

#include <gtest/gtest.h>

#include <string>

namespace tallyup {
namespace {

// Cash debited and Service Fees credited with 250.00 for project 2 on
// 1/15/91 (day 32887, 0x8077); written out field by field.
RecordBytes feeBytes() {
  RecordBytes r;
  auto add = [&r](std::initializer_list<int> bytes) {
    for (int b : bytes) r.push_back(static_cast<std::uint8_t>(b));
  };
  auto addText = [&r](const std::string& text) { r.insert(r.end(), text.begin(), text.end()); };
  add({0x80, 0x77});                                    // 0 date, high byte first
  // 25000 is 0x61A8, stored low byte first, unlike the date before it.
  add({0xA8, 0x61, 0x00, 0x00});                        // 2 amount 25000
  add({0x01, 0x00});                                    // 6 debit code 1
  add({0x0B, 0x00});                                    // 8 credit code 11
  add({0x02, 0x00});                                    // 10 project 2
  addText("INV-17    ");                                // 12 reference
  addText("Smith & Sons        ");                      // 22 payee
  addText("January consulting                      ");  // 42 remarks
  add({0, 0, 0, 0, 0, 0, 0, 0});                        // 82 unused
  return r;
}

TEST(JournalRecord, DecodesEveryFieldAtItsOffset) {
  const RecordBytes bytes = feeBytes();
  // 2 + 4 + 3 * 2 bytes of numbers, 10 + 20 + 40 of text and 8 unused make 90.
  ASSERT_EQ(bytes.size(), 90u);
  const JournalRecord record = JournalRecord::decode(bytes);
  EXPECT_EQ(record.date, (PackedDate{0x80, 0x77}));
  EXPECT_EQ(record.amount, 25000);
  EXPECT_EQ(record.debitCode, 1);
  EXPECT_EQ(record.creditCode, 11);
  EXPECT_EQ(record.project, 2);
  EXPECT_EQ(record.reference, "INV-17    ");
  EXPECT_EQ(record.payee, "Smith & Sons        ");
  EXPECT_EQ(record.remarks, "January consulting                      ");
}

TEST(JournalRecord, EncodesPaddedTextsAndZeroUnusedBytes) {
  JournalRecord record;
  record.date = {0x80, 0x77};
  record.amount = 25000;
  record.debitCode = 1;
  record.creditCode = 11;
  record.project = 2;
  // The texts are given without padding: encode has to add 4 blanks to "INV-17" to fill its 10
  // characters.
  record.reference = "INV-17";
  record.payee = "Smith & Sons";
  record.remarks = "January consulting";
  EXPECT_EQ(record.encode(), feeBytes());
}

TEST(JournalRecord, NegativeNumbersAndLongTextsSurviveARoundTrip) {
  JournalRecord record;
  record.amount = -123456789;
  record.debitCode = -1;
  record.creditCode = 99;
  record.project = -32768;
  // Each text is longer than its field and has its own letter, so one that ran on into the next
  // field would show up there. Of 12, 25 and 45 characters, 10, 20 and 40 are kept.
  record.reference = std::string(12, 'r');
  record.payee = std::string(25, 'p');
  record.remarks = std::string(45, 'q');
  const RecordBytes bytes = record.encode();
  EXPECT_EQ(bytes[2], 0xEB);  // -123456789 is 0xF8A432EB
  EXPECT_EQ(bytes[5], 0xF8);
  EXPECT_EQ(bytes[6], 0xFF);
  // -32768 is 0x8000; the project starts at offset 10, so its high byte is at 11.
  EXPECT_EQ(bytes[11], 0x80);
  const JournalRecord back = JournalRecord::decode(bytes);
  EXPECT_EQ(back.amount, -123456789);
  EXPECT_EQ(back.debitCode, -1);
  EXPECT_EQ(back.creditCode, 99);
  EXPECT_EQ(back.project, -32768);
  EXPECT_EQ(back.reference, std::string(10, 'r'));
  EXPECT_EQ(back.payee, std::string(20, 'p'));
  EXPECT_EQ(back.remarks, std::string(40, 'q'));
}

}  // namespace
}  // namespace tallyup
