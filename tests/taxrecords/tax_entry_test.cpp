/*
 * Plays scripted keys against the tax record entry form, then checks the screen, the way the form
 * was left and the records that reached TAXES91.DAT. Apart from the layout check, a test queues
 * its keys and screen checks on m.console first and only then calls run(), which consumes them in
 * order. The script has to match the questions asked: where the file does not exist yet, the first
 * accepted F5 brings the creation question ahead of the one about more records.
 */
#include "taxrecords/tax_entry.h"

#include <gtest/gtest.h>

#include "bank/bank_test_fixture.h"
#include "kit/colour.h"
#include "support/form_layout.h"

namespace tallyup {
namespace {

using testing::BankTest;

// The 45 code names are supplied here and marked as loaded, so the F8 list has entries whatever
// the test directory holds.
class TaxEntry : public BankTest {
 protected:
  TaxEntry() {
    m.app.shared.itemColour = 6;
    m.app.taxCodeNames.assign(45, "Name");
    m.app.taxCodeNamesLoaded = true;
  }
  void run() { enterTaxRecords(m.app, "91"); }
  std::vector<TaxRecord> saved() const { return taxRecords("TAXES91.DAT"); }
};

// The check runs while the form waits for its first key. Esc then leaves by a jump to the main
// menu, before anything could create the file.
TEST_F(TaxEntry, FormLabelsAndTheCodesKey) {
  m.console
      .check([](const VideoBuffer& v) {
        EXPECT_EQ(BankTest::rowText(v, 4, 29, 49), "TAX RECORD ENTRY FORM");
        EXPECT_EQ(BankTest::rowText(v, 7, 5, 12), "Tax Code");
        EXPECT_EQ(BankTest::rowText(v, 7, 33, 36), "Date");
        EXPECT_EQ(BankTest::rowText(v, 7, 55, 60), "Amount");
        EXPECT_EQ(BankTest::rowText(v, 11, 5, 15), "Payee/Payer");
        EXPECT_EQ(BankTest::rowText(v, 11, 40, 46), "Purpose");
        EXPECT_EQ(BankTest::rowText(v, 24, 13, 22), "F8 = Codes");
        EXPECT_EQ(v.cell(0, 24, 13).attr, textAttribute(14, 0));
        EXPECT_EQ(BankTest::rowText(v, 23, 69, 78), "ESC = MAIN");
      })
      .key(keys::Esc);
  EXPECT_EQ(jumpOf([&] { run(); }), Jump::Place::MainMenu);
  EXPECT_FALSE(exists("TAXES91.DAT"));
}

// After the first F5, one y creates the file and the next asks for another form; the last n ends
// the entry. In the second form an Enter passes over the empty date, which is stored as {0, 0},
// and -12.5 becomes -1250 cents.
TEST_F(TaxEntry, RecordsFollowEachOtherAtTheEndOfTheFile) {
  m.console.type("29").key(keys::Enter).type("3/7/91").key(keys::Enter).type("1234.5");
  m.console.key(keys::Enter).type("Dr. Smith").key(keys::Enter).type("Checkup").key(keys::F5);
  m.console
      .type("y")  // create TAXES91.DAT
      .check([](const VideoBuffer& v) {
        EXPECT_NE(v.rowText(24).find("Enter more Tax records?  Y  or  N "), std::string::npos);
      })
      .type("y")
      .type("-5")
      .key(keys::Enter)
      .key(keys::Enter)
      .type("-12.5")
      .key(keys::F5)
      .type("n");
  run();
  const auto records = saved();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].code, 29);
  EXPECT_EQ(records[0].date, testing::kMar7th91);
  EXPECT_EQ(records[0].amount, 123450);
  EXPECT_EQ(records[0].payee, "Dr. Smith           ");
  EXPECT_EQ(records[1].code, -5);
  EXPECT_EQ(records[1].date, (PackedDate{0, 0}));
  EXPECT_EQ(records[1].amount, -1250);
  EXPECT_EQ(records[1].purpose, std::string(20, ' '));
}

TEST_F(TaxEntry, FieldsStayApartInsideTheFrame) {
  testing::expectFieldsApart(taxRecordFormTable());
}

TEST_F(TaxEntry, AFourDigitYearIsStoredAsTypedAndOneThatWouldBeCutIsRefused) {
  // With an empty file already there no creation question comes, so the y after the first F5
  // answers the one about more records.
  std::ofstream(path("TAXES91.DAT"));
  m.console.type("26").key(keys::Enter).type("12/31/1999").key(keys::F5).type("y");
  m.console.type("26").key(keys::Enter).type("6/5/2080").key(keys::F5);
  m.console
      .check([](const VideoBuffer& v) {
        EXPECT_NE(v.rowText(22).find("The year must have two digits or be 1901 to 2079"),
                  std::string::npos);
      })
      .key(" ")
      .check([](const VideoBuffer& v) {
        // The refusal puts the cursor back on the first column of the date. F4 then drops this
        // second form, which leaves one record in the file.
        EXPECT_EQ(v.cursor.row, 7);
        EXPECT_EQ(v.cursor.column, 38);
      })
      .key(keys::F4);
  run();
  EXPECT_TRUE(m.console.scriptDone());
  const auto records = saved();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].date, packDate(12, 31, 99));
}

TEST_F(TaxEntry, NToTheNewYearsFileGoesToTheMainMenuAndSavesNothing) {
  m.console.type("1").key(keys::F5).type("n");
  EXPECT_EQ(jumpOf([&] { run(); }), Jump::Place::MainMenu);
  EXPECT_FALSE(exists("TAXES91.DAT"));
}

// Unlike Esc, F4 returns normally to the caller, so jumpOf sees no jump.
TEST_F(TaxEntry, F4LeavesWithoutWriting) {
  m.console.type("1").key(keys::F4);
  EXPECT_EQ(jumpOf([&] { run(); }), std::nullopt);
  EXPECT_FALSE(exists("TAXES91.DAT"));
}

TEST_F(TaxEntry, ACodeChosenFromTheListGoesIntoTheCodeFieldWithoutItsBlank) {
  m.console.type("12").key(keys::Enter).key(keys::F8);
  // Four Downs end on code 5, so the list opens on code 1 and not on the 12 already typed.
  for (int k = 0; k < 4; ++k) m.console.key(keys::Down);
  m.console.key(keys::Enter)
      .check([](const VideoBuffer& v) {  // being edited again: the fill shows
        EXPECT_EQ(BankTest::rowText(v, 7, 14, 15), "5\xB1");
      })
      .type("7")  // the code field is current again
      .key(keys::F5)
      .type("y")
      .type("n");
  run();
  ASSERT_EQ(saved().size(), 1u);
  EXPECT_EQ(saved()[0].code, 7);
}

// Esc closes only the list here; the form stays open with its 12 and can still be saved.
TEST_F(TaxEntry, EscInTheListLeavesTheCodeAsItWas) {
  m.console.type("12")
      .key(keys::F8)
      .key(keys::Down)
      .key(keys::Esc)
      .check([](const VideoBuffer& v) { EXPECT_EQ(BankTest::rowText(v, 7, 14, 15), "12"); })
      .key(keys::F5)
      .type("y")
      .type("n");
  run();
  ASSERT_EQ(saved().size(), 1u);
  EXPECT_EQ(saved()[0].code, 12);
}

// 999999999 would be 99999999900 cents, far above the 2147483647 a 32-bit amount holds. The
// refusal comes before the creation question and keeps the typed text with the amount field
// current, so Home and Ctrl+End must clear it before 99 is typed.
TEST_F(TaxEntry, AnAmountTooLargeForCentsIsRefusedAndTheFormEditedAgain) {
  m.console.type("1")
      .key(keys::Enter)
      .key(keys::Enter)
      .type("999999999")
      .key(keys::F5)
      .check([](const VideoBuffer& v) {
        EXPECT_NE(v.rowText(22).find("Amount is too large"), std::string::npos);
      })
      .key(" ")
      .check([](const VideoBuffer& v) {
        EXPECT_EQ(BankTest::rowText(v, 7, 62, 70), "999999999");
        EXPECT_EQ(BankTest::rowText(v, 24, 13, 22), "F8 = Codes");
      })
      .key(keys::Home)
      .key(keys::CtrlEnd)
      .type("99")
      .key(keys::F5)
      .type("y")
      .type("n");
  run();
  ASSERT_EQ(saved().size(), 1u);
  EXPECT_EQ(saved()[0].amount, 9900);
}

}  // namespace
}  // namespace tallyup
