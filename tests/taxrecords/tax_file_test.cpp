/*
 * Checks how a year's tax file is named, opened or created, and how the five texts of a form
 * become a 48-byte record in it. openTaxFile may ask on the console, so the answer is queued
 * before the call; an N leaves by a jump instead of returning. The tests that write use record
 * numbers starting at 1 and compare the raw bytes on disk.
 */
#include "taxrecords/tax_file.h"

#include <gtest/gtest.h>

#include "bank/bank_test_fixture.h"

namespace tallyup {
namespace {

using testing::BankTest;

class TaxFileTest : public BankTest {};

// The year goes into the name as given, so "05" keeps its zero. An empty data path gives the bare
// name with no separator in front.
TEST_F(TaxFileTest, NameIsDataPathTaxesYear) {
  EXPECT_EQ(taxFileName(m.app, "91"), m.dataPath() + "TAXES91.DAT");
  m.app.shared.dataPath.clear();
  EXPECT_EQ(taxFileName(m.app, "05"), "TAXES05.DAT");
}

TEST_F(TaxFileTest, NToTheCreationQuestionGoesToTheMainMenuWithNothingWritten) {
  m.console
      .check([](const VideoBuffer& v) {
        EXPECT_NE(v.rowText(24).find("TAXES91.DAT not found.  Do you want to create?  Y  or  N "),
                  std::string::npos);
      })
      .type("n");
  EXPECT_EQ(jumpOf([&] { openTaxFile(m.app, "91"); }), Jump::Place::MainMenu);
  EXPECT_FALSE(exists("TAXES91.DAT"));
}

TEST_F(TaxFileTest, AnyOtherAnswerCreatesTheFile) {
  for (const Key& answer : {Key("y"), keys::Esc, keys::F6}) {
    // The file of the round before must go, or the question would not be asked again. In the first
    // round there is nothing to remove, which is no error.
    std::filesystem::remove(path("TAXES91.DAT"));
    m.console.key(answer);
    const std::optional<TaxFile> file = openTaxFile(m.app, "91");
    ASSERT_TRUE(file) << scanCode(answer);
    EXPECT_EQ(file->count(), 0);
    EXPECT_TRUE(exists("TAXES91.DAT"));
  }
}

// The inner block closes the file before its size is changed. 126 bytes are 2.625 records: the
// message names the 2 whole ones, while count() rounds to 3.
TEST_F(TaxFileTest, AnExistingFileOpensWithoutQuestionAndCountsRoundedRecords) {
  {
    RecordFile file(path("TAXES91.DAT"), kTaxRecordLength);
    ASSERT_TRUE(file.write(2, RecordBytes(kTaxRecordLength, 0)));
  }
  std::filesystem::resize_file(path("TAXES91.DAT"), 48 * 2 + 30);  // 2.6 records
  m.console
      .check([](const VideoBuffer& v) {
        EXPECT_NE(v.rowText(22).find("TAXES91.DAT is damaged: only 2 whole records."),
                  std::string::npos)
            << v.rowText(22);
        EXPECT_EQ(v.rowText(24).find("create"), std::string::npos);
      })
      .key(" ");
  const std::optional<TaxFile> file = openTaxFile(m.app, "91");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->count(), 3);
  EXPECT_TRUE(m.console.scriptDone());
}

TEST_F(TaxFileTest, WriteTaxRecordConvertsTheFiveTexts) {
  m.console.type("y");
  std::optional<TaxFile> file = openTaxFile(m.app, "91");
  ASSERT_TRUE(file);
  ASSERT_TRUE(writeTaxRecord(*file, {"29", "3/7/91", "1234.5", "Dr. Smith", "Checkup"}, 1));
  ASSERT_TRUE(writeTaxRecord(*file, {"", "", "", "", ""}, 2));
  EXPECT_EQ(file->count(), 2);

  // The code 29 and the amount 123450 (0x0001E23A) are stored low byte first, but the date high
  // byte first.
  RecordBytes expected = {0x1D, 0x00, 0x80, 0xAA, 0x3A, 0xE2, 0x01, 0x00};
  for (char ch : std::string("Dr. Smith           Checkup             ")) expected.push_back(ch);
  // An empty form: code 0, no date, amount 0, blank texts.
  expected.insert(expected.end(), 8, 0);
  expected.insert(expected.end(), 40, ' ');
  // The file is still open here, so writeTaxRecord must have passed its bytes on to the system
  // before it returned.
  EXPECT_EQ(fileBytes("TAXES91.DAT"), expected);
}

// The limits are those of a signed 32-bit count of cents: 21474836.47 just fits, one cent more
// gives no record, and the negative side reaches one cent further. A blank inside a number is
// skipped, so "1 000" is 1000.00.
TEST_F(TaxFileTest, AmountsKeepTheirSignAndAreRoundedToCents) {
  const struct {
    std::string typed;
    std::optional<std::int32_t> cents;
  } cases[] = {{"-12.5", -1250},
               {"1 000", 100000},
               {"21474836.47", INT32_MAX},
               {"-21474836.48", INT32_MIN},
               {"21474836.48", std::nullopt},
               {"999999999", std::nullopt}};
  for (const auto& c : cases) {
    const auto record = taxRecordFromTexts({"1", "", c.typed, "", ""});
    EXPECT_EQ(record.has_value(), c.cents.has_value()) << c.typed;
    if (record && c.cents) {
      EXPECT_EQ(record->amount, *c.cents) << c.typed;
    }
  }
}

// Opening has already created the file, so a refused amount must leave it there with no bytes at
// all.
TEST_F(TaxFileTest, AnAmountThatDoesNotFitWritesNothing) {
  m.console.type("y");
  std::optional<TaxFile> file = openTaxFile(m.app, "91");
  ASSERT_TRUE(file);
  EXPECT_FALSE(writeTaxRecord(*file, {"1", "", "999999999", "", ""}, 1));
  EXPECT_EQ(file->count(), 0);
  EXPECT_TRUE(fileBytes("TAXES91.DAT").empty());
}

}  // namespace
}  // namespace tallyup
