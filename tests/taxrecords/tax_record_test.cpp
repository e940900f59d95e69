/*
 * Pins the 48-byte layout of a tax record by decoding and encoding one known record in both
 * directions. The bytes are written out by hand, so a mistake made alike in encode and decode
 * would still show.
 */
#include "taxrecords/tax_record.h"

#include <gtest/gtest.h>

#include <string>

namespace tallyup {
namespace {

// Medical bills of 1,234.50 paid on 3/7/91 (day 32938, 0x80AA), code 29.
RecordBytes medicalBytes() {
  RecordBytes r = {0x1D, 0x00,               // 0 code 29
                   0x80, 0xAA,               // 2 date, high byte first
                   0x3A, 0xE2, 0x01, 0x00};  // 4 amount 123450
  const std::string texts = "Dr. Smith           Checkup             ";
  r.insert(r.end(), texts.begin(), texts.end());  // 8 payee, 28 purpose
  return r;
}

TEST(TaxRecord, DecodesEveryFieldAtItsOffset) {
  const RecordBytes bytes = medicalBytes();
  ASSERT_EQ(bytes.size(), 48u);
  const TaxRecord record = TaxRecord::decode(bytes);
  EXPECT_EQ(record.code, 29);
  EXPECT_EQ(record.date, (PackedDate{0x80, 0xAA}));
  EXPECT_EQ(record.amount, 123450);
  EXPECT_EQ(record.payee, "Dr. Smith           ");
  // decode keeps the padding, so callers get all 20 characters of a text.
  EXPECT_EQ(record.purpose, "Checkup             ");
}

TEST(TaxRecord, EncodesPaddedTexts) {
  const TaxRecord record{29, {0x80, 0xAA}, 123450, "Dr. Smith", "Checkup"};
  EXPECT_EQ(record.encode(), medicalBytes());
}

// -2500 is 0xFFFFF63C in two's complement, stored low byte first as 3C F6 FF FF. A text of 30
// characters is cut to its 20, so it cannot run into the purpose at offset 28.
TEST(TaxRecord, NegativeAmountsAndLongTexts) {
  const TaxRecord record{12, {}, -2500, std::string(30, 'x'), ""};
  const RecordBytes bytes = record.encode();
  ASSERT_EQ(bytes.size(), 48u);
  EXPECT_EQ(bytes[4], 0x3C);
  EXPECT_EQ(bytes[5], 0xF6);
  EXPECT_EQ(bytes[6], 0xFF);
  EXPECT_EQ(bytes[7], 0xFF);
  EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 28), std::string(20, 'x'));
  EXPECT_EQ(std::string(bytes.begin() + 28, bytes.end()), std::string(20, ' '));
}

TEST(TaxRecord, NeverWrittenBytesReadAsZeroFields) {
  const TaxRecord record = TaxRecord::decode(RecordBytes(48, 0));
  EXPECT_EQ(record.code, 0);
  EXPECT_EQ(record.date, (PackedDate{0, 0}));
  EXPECT_EQ(record.amount, 0);
  // Zero bytes stay zero bytes and do not become blanks, which tells a record never written from a
  // saved empty form.
  EXPECT_EQ(record.payee, std::string(20, '\0'));
}

}  // namespace
}  // namespace tallyup
