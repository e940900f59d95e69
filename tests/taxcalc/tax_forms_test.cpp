// The consolidator's forms: the tax table form and its file, the section
// forms and the payer form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/print_destination.h"
#include "runtime/keys.h"
#include "support/data_files.h"
#include "taxcalc/section_forms.h"
#include "taxcalc/tax_file_totals.h"
#include "taxcalc/tax_table_file.h"
#include "taxcalc/tax_table_form.h"

namespace tallyup {
namespace {

using testing::DataDirTest;

// Tests script keys and checks on m.console first, then call the form, which works through them in
// order. A check sees the screen as it stands before the key scripted after it.
struct TaxForms : DataDirTest {
  TaxSession session;
  TaxForms() {
    m.app.shared.textColour = 7;
    m.app.shared.backColour = 1;
    openOutputChannels(m.app);
  }
  // Types the text into the current field in place of its value.
  void retype(const std::string& text) { m.console.key(keys::CtrlEnd).type(text); }
};

// A zero amount shows as 0.00, but a zero limit of the top bracket shows dashes until the cursor
// has been there. Rows 16, 18 and 20 hold the three brackets.
TEST_F(TaxForms, ANewYearOpensAnEmptyTableWithTheDashesOfTheTopBracket) {
  m.console.check([&](const VideoBuffer&) {
    EXPECT_EQ(m.text(14, 25, 59), "TAX TABLE for Married, Joint Return");
    EXPECT_EQ(m.text(6, 4, 15), "Tax Year 92 ");
    EXPECT_EQ(m.text(6, 19, 39), "Exemption Amount $ 0 ");
    EXPECT_EQ(m.text(16, 5, 22), "But Not Over 0.00 ");
    EXPECT_EQ(m.text(20, 5, 26), "But Not Over -------- ");
  });
  // Fifteen Enters lead from field 1 to field 16, just past field 15, the limit of the third
  // bracket.
  for (int field = 1; field <= 15; ++field) m.console.key(keys::Enter);
  m.console
      .check([&](const VideoBuffer&) {
        // The cursor has passed the top limit: its row shows the value alone.
        EXPECT_EQ(m.text(20, 5, 28), "But Not Over 0.00       ");
      })
      .key(keys::F4);
  // F4 leaves by a jump instead of a return, so jumpOf has to catch it. The file check below shows
  // that nothing is saved on the way out.
  EXPECT_EQ(jumpOf([&] { editTaxTable(m.app, 2, "92"); }), Jump::Place::StartOfDialogue);
  EXPECT_FALSE(exists("TaxTable.92"));
}

// Fields count from 1 and texts from 0: texts[8] is field 9, the standard deduction, and the
// brackets start at texts[9]. The header keeps 9100 as dollars, while the schedule turns 20350
// into 2035000 cents and 3052.50 into 305250.
TEST_F(TaxForms, TableFiveIsTheJointReturnsScheduleAndTheHeaderIsWholeDollars) {
  std::vector<std::string> texts = taxTableTexts(TaxTable{}, 5, "91");
  texts[1] = "2275";
  texts[8] = "9100";
  texts[9] = "20350";
  texts[10] = "15";
  texts[11] = "49300";
  texts[12] = "3052.50";
  texts[13] = "28";
  ASSERT_FALSE(taxTableTextsProblem(texts));
  const TaxTableEntry entry = taxTableEntryFrom(texts, RateSchedule{});
  ASSERT_TRUE(saveTaxTable(m.app, "91", 5, entry.header, entry.schedule));
  const TaxTable saved = TaxTable::decode(fileBytes("TaxTable.91"));
  EXPECT_EQ(saved.header.taxYear, 91);
  EXPECT_EQ(saved.header.standardDeduction[4], 9100);
  EXPECT_EQ(saved.scheduleFor(2), (RateSchedule{2035000, 15, 4930000, 305250, 28, 0, 0, 0}));
  EXPECT_TRUE(findTaxTable(m.app, "91", 5));
  EXPECT_FALSE(findTaxTable(m.app, "91", 2));  // no standard deduction for type 2
  EXPECT_FALSE(findTaxTable(m.app, "90", 5));
  // Type 2 reads the schedule entered under type 5, since the two share one.
  EXPECT_EQ(taxTableTexts(saved, 2, "91")[12], "3052.50");
}

TEST_F(TaxForms, AnAmountWiderThanItsFieldShowsItsDollarsAndKeepsItsCentsUnchanged) {
  TaxTableHeader header;
  header.taxYear = 92;
  header.standardDeduction[0] = 3600;
  const RateSchedule schedule{2135000, 15, 1234567800, 999999950, 28, 0, 0, 31};
  ASSERT_TRUE(saveTaxTable(m.app, "92", 1, header, schedule));
  m.console
      .check([&](const VideoBuffer&) {
        // 12,345,678.00 and 9,999,999.50 would run into the labels after them.
        EXPECT_EQ(m.text(18, 5, 56), "But Not Over 12345678   Tax is $ 10000000  Plus % 28");
      })
      .key(keys::F5);
  editTaxTable(m.app, 1, "92");
  EXPECT_TRUE(m.console.scriptDone());
  // 999999950 cents is shown rounded, as 10000000. Reading that text back would give 1000000000
  // cents, 50 too many, so F5 must keep the stored amount of an untouched field.
  EXPECT_EQ(TaxTable::decode(fileBytes("TaxTable.92")).scheduleFor(1), schedule);
}

TEST_F(TaxForms, NumbersThatDoNotFitTheTableAreRefused) {
  struct Case {
    int field;
    const char* text;
  };
  // Field 2 is in the header, 11 is a percentage and 10 a limit in dollars: 99999999 there would
  // be 9999999900 cents, more than a signed 32-bit number holds.
  for (const Case c : {Case{2, "40000"}, Case{11, "99999"}, Case{10, "99999999"}}) {
    std::vector<std::string> texts = taxTableTexts(TaxTable{}, 1, "91");
    texts[static_cast<std::size_t>(c.field - 1)] = c.text;
    const auto problem = taxTableTextsProblem(texts);
    ASSERT_TRUE(problem) << c.text;
    EXPECT_EQ(problem->field, c.field);
  }
}

TEST_F(TaxForms, ASectionFormShowsItsTotalsAndF5TakesEveryField) {
  session.taxpayer.source = "K";
  session.totals[1] = 123450;
  session.totals[3] = 500;
  // Enter passes field 1 unchanged, 99.5 goes into field 2 and Ctrl+End empties field 3. F5 is
  // pressed in field 3, so it must take the fields passed earlier too.
  m.console
      .check([&](const VideoBuffer&) {
        EXPECT_EQ(m.text(6, 3, 35), "Wages, Salaries, Tips     1234.50");
        EXPECT_EQ(m.text(6, 40, 68), "Taxable Interest Income      ");
        EXPECT_EQ(m.text(8, 3, 32), "Dividend Income           5.00");
        EXPECT_EQ(m.text(20, 40, 67), "Other Income                ");
      })
      .key(keys::Enter)
      .type("99.5")
      .key(keys::Enter)
      .key(keys::CtrlEnd)
      .key(keys::F5);
  editSection(m.app, session, 1);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(session.totals[1], 123450);
  EXPECT_EQ(session.totals[2], 9950);
  EXPECT_EQ(session.totals[3], 0);
}

TEST_F(TaxForms, F5OnThePayerFormSetsTotalsTwoAndThreeToTheirSums) {
  // 777 and 888 match no payer, so the zeros below can come only from adding up the amounts left
  // on the form.
  session.totals[2] = 777;
  session.totals[3] = 888;
  session.payers.interest[0] = {"FIRST BANK          ", "30.50"};
  m.console
      .check([&](const VideoBuffer&) {
        EXPECT_EQ(m.text(5, 32, 46), "INTEREST INCOME");
        EXPECT_EQ(m.text(6, 3, 12), "FIRST BANK");
        EXPECT_EQ(m.text(6, 29, 38), "30.50     ");
      })
      .key(keys::Enter)
      .key(keys::CtrlEnd)
      .key(keys::F5);
  editPayers(m.app, session);
  EXPECT_EQ(session.totals[2], 0);
  EXPECT_EQ(session.totals[3], 0);
  // The name comes back without its padding to 20 characters.
  EXPECT_EQ(session.payers.interest[0], (Payer{"FIRST BANK", ""}));
}

// Nine interest payers: eight on the form (310.00) and one past them (10.00).
// The total keeps the ninth however the eight are changed.
struct NinthPayerCase {
  const char* name;
  std::vector<Key> keys;  // on the form, before F5
  std::int32_t interest;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in its
// messages instead of the bytes of the struct.
void PrintTo(const NinthPayerCase& c, std::ostream* out) {
  *out << c.name;
}

class NinthPayer : public TaxForms, public ::testing::WithParamInterface<NinthPayerCase> {};

TEST_P(NinthPayer, StaysInTheTotal) {
  std::vector<TaxRecord> records;
  for (char c = 'A'; c <= 'H'; ++c)
    records.push_back(TaxRecord{
        2, {}, c == 'H' ? 3000 : 4000, "BANK " + std::string(15, c), std::string(20, ' ')});
  // The ninth record finds no row left on the form. Its 1000 cents are in the total and are kept
  // apart in unlistedInterest.
  records.push_back(TaxRecord{2, {}, 1000, std::string(20, 'I'), std::string(20, ' ')});
  const TaxFileTotals gathered = totalTaxRecords(records);
  session.totals = gathered.totals;
  session.payers = gathered.payers;
  ASSERT_EQ(session.totals[2], 32000);
  for (const Key& key : GetParam().keys) m.console.key(key);
  m.console.key(keys::F5);
  editPayers(m.app, session);
  // F5 adds unlistedInterest to the sum of the rows. With the first raised from 40.00 to 45 that
  // is 31500 + 1000 = 32500; with it emptied, 27000 + 1000 = 28000.
  EXPECT_EQ(session.totals[2], GetParam().interest);
  EXPECT_EQ(session.payers.unlistedInterest, 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NinthPayer,
    ::testing::Values(NinthPayerCase{"Unchanged", {}, 32000},
                      NinthPayerCase{
                          "FirstRaised", {keys::Enter, keys::CtrlEnd, Key("4"), Key("5")}, 32500},
                      NinthPayerCase{"FirstEmptied", {keys::Enter, keys::CtrlEnd}, 28000}));

TEST_F(TaxForms, ThePayerFormKeepsItsKeyLabelsBesideThePrompt) {
  m.console
      .check([&](const VideoBuffer&) {
        EXPECT_EQ(m.text(24, 2, 12), "F4 = Cancel");
        EXPECT_EQ(m.text(24, 25, 54), "Enter Name of Payer and Amount");
        EXPECT_EQ(m.text(24, 68, 78), "F5 = Accept");
      })
      .key(keys::F5);
  editPayers(m.app, session);
  EXPECT_TRUE(m.console.scriptDone());
}

// sectionTotals works on the texts alone, without a console. It applies all sixteen fields or,
// when one is refused, returns the totals as they were and the number of the first refused field.
TEST(SectionForms, F5SetsEveryCodeOfTheSectionAndKeepsTheOthers) {
  TaxTotals before;
  before[1] = 100;  // section 1: codes 1 to 16
  before[16] = 200;
  before[17] = 300;  // section 2
  struct Case {
    const char* name;
    std::vector<std::string> texts;
    std::optional<int> tooLarge;
    std::int32_t code1, code2, code16;
  };
  const std::vector<std::string> none(16, "");
  std::vector<std::string> second = none;
  second[1] = "12.34";
  // The valid 12.34 stays in field 2 of the refused entries. Code 2 must still come out as 0,
  // which shows that no field is applied ahead of a refusal.
  std::vector<std::string> tooLarge = second;
  tooLarge[5] = "99999999";
  std::vector<std::string> tooWide = second;
  tooWide[0] = "1000000";  // 1000000.00 would not fit the field's nine columns
  std::vector<std::string> widest = second;
  // Both amounts take exactly nine characters; the minus sign costs a digit, so the limit below
  // zero is a tenth of the one above.
  widest[0] = "999999.99";
  widest[15] = "-99999.99";
  std::vector<std::string> tooWideBelow = second;
  tooWideBelow[15] = "-100000";
  const Case cases[] = {
      {"empty fields are 0", none, std::nullopt, 0, 0, 0},
      {"a typed amount in cents", second, std::nullopt, 0, 1234, 0},
      {"too large: the first such field, totals unchanged", tooLarge, 6, 100, 0, 200},
      {"too wide for the field", tooWide, 1, 100, 0, 200},
      {"the widest amounts that fit", widest, std::nullopt, 99999999, 1234, -9999999},
      {"too wide below zero", tooWideBelow, 16, 100, 0, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SectionEntry entry = sectionTotals(before, taxSection(1), c.texts);
    EXPECT_EQ(entry.tooLarge, c.tooLarge);
    EXPECT_EQ(entry.totals[1], c.code1);
    EXPECT_EQ(entry.totals[2], c.code2);
    EXPECT_EQ(entry.totals[16], c.code16);
    EXPECT_EQ(entry.totals[17], 300);
  }
}

TEST(SectionForms, ATotalTooWideForItsFieldShowsItsDollarsAndKeepsItsCentsUnchanged) {
  struct Case {
    std::int32_t cents;
    const char* shown;
  };
  // The cents are shown while the amount fits nine characters, beyond that the rounded dollars:
  // 12345678.91 becomes 12345679 and -100000.50 becomes -100001. The last case is the smallest
  // 32-bit number, written as a subtraction because 2147483648 does not fit a 32-bit int.
  for (const Case c : {Case{0, ""}, Case{99999999, "999999.99"}, Case{-9999999, "-99999.99"},
                       Case{100000000, "1000000"}, Case{1234567891, "12345679"},
                       Case{-10000050, "-100001"}, Case{-2147483647 - 1, "-21474836"}}) {
    EXPECT_EQ(sectionFieldText(c.cents), c.shown) << c.cents;
    // F5 with the field as it was shown keeps the total exactly.
    TaxTotals totals;
    totals[2] = c.cents;
    std::vector<std::string> texts(16, "");
    texts[1] = c.shown;
    // 1000000 typed over another amount is refused as too wide, yet here it is accepted, because
    // it is the text that the total itself shows.
    EXPECT_EQ(sectionTotals(totals, taxSection(1), texts).totals[2], c.cents) << c.cents;
  }
}

TEST_F(TaxForms, AWideTotalStaysInItsFieldAndAWideAmountTypedIsRefused) {
  session.totals[1] = 1234567891;  // 12,345,678.91 of wages
  session.totals[2] = 50000;
  m.console
      .check([&](const VideoBuffer&) {
        EXPECT_EQ(m.text(6, 29, 36), "12345679");  // the field being edited: 29 to 37
        EXPECT_EQ(m.text(6, 38, 39), "  ");
        EXPECT_EQ(m.text(6, 40, 62), "Taxable Interest Income");
        EXPECT_EQ(m.text(6, 69, 78), "500.00    ");
        EXPECT_EQ(m.ch(6, 79), 0xB3);
      })
      .key(keys::Enter);
  // 1234567.00 takes ten columns and is refused. The space clears the message and the cursor is
  // still in field 2, so the next retype replaces the refused text; 123456.00 takes nine columns
  // and is accepted.
  retype("1234567");
  m.console.key(keys::F5)
      .check([&](const VideoBuffer&) {
        EXPECT_NE(m.text(22).find("Amount is too large"), std::string::npos);
      })
      .key(" ");
  retype("123456");
  m.console.key(keys::F5);
  editSection(m.app, session, 1);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(session.totals[1], 1234567891);  // untouched: to the cent
  EXPECT_EQ(session.totals[2], 12345600);
}

TEST(SectionForms, FieldsLieInTwoColumnsOfPairs) {
  // Two fields share a row and the rows are two apart: field 16 is in the eighth pair, at 6 + 7 x
  // 2 = 20.
  EXPECT_EQ(sectionFieldPlace(1).row, 6);
  EXPECT_EQ(sectionFieldPlace(2).valueColumn, 69);
  EXPECT_EQ(sectionFieldPlace(16).row, 20);
  // The payer form has four fields to a row, name and amount twice over. Fields 1 to 16 begin at
  // row 6 and 17 to 32 at row 15, so field 32 lies at 15 + 3 x 2 = 21.
  const int rows[] = {6, 6, 6, 6, 8};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(payerFieldPlace(i).row, rows[i - 1]);
  EXPECT_EQ(payerFieldPlace(17).row, 15);
  EXPECT_EQ(payerFieldPlace(32).row, 21);
  const int columns[] = {3, 29, 43, 69};
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(payerFieldPlace(16 + i).valueColumn, columns[i - 1]);
}

}  // namespace
}  // namespace tallyup
