/*
 * Drives the journal entry form with a scripted console and then reads back what it stored. The
 * tests queue typing, keys and screen checks first; nothing is played until run() calls
 * runJournalEntry, so a check sees the screen as it stands at its place in the script. Where
 * scriptDone() is asked afterwards, it shows that the form took the whole script and did not
 * return early.
 */
#include "business/journal_entry.h"

#include <gtest/gtest.h>

#include "business/business_test_fixture.h"
#include "support/case_text.h"

namespace tallyup {
namespace {

using testing::BusinessTest;
using testing::projectRecord;
using testing::rowText;

class JournalEntry : public BusinessTest {
 protected:
  void run() { runJournalEntry(m.app, business); }
};

TEST_F(JournalEntry, AcceptedFormsAreAppendedWithTheirFields) {
  m.console.check([](const VideoBuffer& v) {
    EXPECT_EQ(rowText(v, 4, 29, 49), "BUSINESS JOURNAL FORM");
    EXPECT_EQ(rowText(v, 7, 5, 8), "Date");
    EXPECT_EQ(rowText(v, 9, 40, 52), "Credit Code #");
    EXPECT_EQ(rowText(v, 11, 47, 57), "Payee/Payer");
    EXPECT_EQ(rowText(v, 24, 13, 22), "F8 = CODES");
  });
  // Each \r ends a field, in the order date, amount, debit code, credit code, project, reference,
  // payee, remarks; F5 then submits the form.
  m.console.type("1/15/91\r250.00\r1\r11\r2\rINV-17\rSmith & Sons\rJanuary").key(keys::F5);
  m.console.check([](const VideoBuffer& v) {
    EXPECT_NE(v.rowText(24).find("Do you want to make another journal entry? "), std::string::npos);
  });
  // A debit code of 0 is not empty; an amount is rounded to whole cents.
  m.console.type("Y").type("3/1/1991\r12.349\r0\r10").key(keys::F5).type("N");
  run();
  EXPECT_TRUE(m.console.scriptDone());
  const auto saved = journal();
  ASSERT_EQ(saved.size(), 2u);
  // Counting 1/1/1901 as day 1, 1/15/91 is day 32887, or 0x8077, kept high byte first.
  EXPECT_EQ(saved[0].date, (PackedDate{0x80, 0x77}));
  EXPECT_EQ(saved[0].amount, 25000);
  EXPECT_EQ(saved[0].debitCode, 1);
  EXPECT_EQ(saved[0].creditCode, 11);
  EXPECT_EQ(saved[0].project, 2);
  EXPECT_EQ(saved[0].reference, "INV-17    ");
  EXPECT_EQ(saved[0].payee, "Smith & Sons        ");
  EXPECT_EQ(saved[1].date, packDate(3, 1, 91));
  // 12.349 is 1234.9 cents and rounds up; cutting it off would give 1234.
  EXPECT_EQ(saved[1].amount, 1235);
  EXPECT_EQ(saved[1].debitCode, 0);
  // F5 came right after the credit code, so a project that was not typed is stored as 0.
  EXPECT_EQ(saved[1].project, 0);
}

struct Refusal {
  const char* typed;  // the fields from the date on, then F5
  const char* message;
  int fieldRow;  // where the cursor goes back to
  int fieldColumn;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in Refusal's namespace;
// without it a failing case would be listed as raw bytes.
void PrintTo(const Refusal& c, std::ostream* out) {
  *out << testing::typedText(c.typed);
}

class JournalEntryRefusal : public JournalEntry, public ::testing::WithParamInterface<Refusal> {};

TEST_P(JournalEntryRefusal, TheMessageAndTheFieldAgainWithNothingWritten) {
  const Refusal& c = GetParam();
  m.console.type(c.typed).key(keys::F5);
  m.console.check([&](const VideoBuffer& v) {
    EXPECT_NE(v.rowText(22).find(c.message), std::string::npos) << v.rowText(22);
  });
  m.console.key(" ");
  m.console.check([&](const VideoBuffer& v) {
    EXPECT_EQ(v.cursor.row, c.fieldRow);
    EXPECT_EQ(v.cursor.column, c.fieldColumn);
  });
  // F4 leaves the form without submitting, so run() returns and the journal can be looked at.
  m.console.key(keys::F4);
  run();
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_TRUE(journal().empty());
}

// A missing credit code and a missing debit code both send the cursor to the debit field. 2080 is
// the first year past the range. 22000000 is 2,200,000,000 cents, more than the 2,147,483,647 that
// the record's four signed bytes can hold.
INSTANTIATE_TEST_SUITE_P(
    Cases, JournalEntryRefusal,
    ::testing::Values(
        Refusal{"1/15/91\r5\r1\r", "Both Debit and Credit Codes must be entered", 9, 18},
        Refusal{"1/15/91\r5\r\r11\r", "Both Debit and Credit Codes must be entered", 9, 18},
        Refusal{"1/15/1850\r5\r1\r11", "The year must have two digits or be 1901 to 2079", 7, 10},
        Refusal{"1/15/2080\r5\r1\r11", "The year must have two digits or be 1901 to 2079", 7, 10},
        Refusal{"1/15/91\r22000000\r1\r11", "Amount is too large", 7, 47}));

TEST_F(JournalEntry, F8ListsPutTheChoiceOrLeaveTheValue) {
  // Record 0 is the business itself, so Garden is project 1 and Shop project 2.
  writeProjects({projectRecord("ACME itself"), projectRecord("Garden"), projectRecord("Shop")});
  // The two \r pass over date and amount, which stay untyped; the entry is accepted all the same.
  m.console.type("\r\r7").key(keys::F8);
  m.console.check(
      [](const VideoBuffer& v) { EXPECT_NE(v.rowText(2).find(" 1 -Cash"), std::string::npos); });
  m.console.key(keys::Esc);                                             // the debit code stays 7
  m.console.type("\r").key(keys::F8).key(keys::Down).key(keys::Enter);  // credit: code 2
  m.console.type("\r").key(keys::F8);
  m.console.check([](const VideoBuffer& v) {
    EXPECT_NE(v.rowText(2).find(" 1 -Garden"), std::string::npos);
    EXPECT_NE(v.rowText(3).find(" 2 -Shop"), std::string::npos);
    EXPECT_EQ(v.rowText(4).find("ACME"), std::string::npos);
  });
  m.console.key(keys::Down).key(keys::Enter).key(keys::F5).type("N");
  run();
  EXPECT_TRUE(m.console.scriptDone());
  const auto saved = journal();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].debitCode, 7);
  EXPECT_EQ(saved[0].creditCode, 2);
  EXPECT_EQ(saved[0].project, 2);
}

// Project 0 is never offered, so a business of one project has an empty list:
// it is shown, and the key that closes it does not reach the form.
class EmptyProjectList : public JournalEntry, public ::testing::WithParamInterface<Key> {};

TEST_P(EmptyProjectList, IsShownAndClosedAndTheFormKeepsWhatWasTyped) {
  writeProjects({projectRecord("ACME itself")});
  // There is no project 5 here, so a list that changed the field would be noticed; the form takes
  // the number as typed.
  m.console.type("1/15/91\r250\r1\r11\r5").key(keys::F8);
  m.console.check([](const VideoBuffer& v) {
    EXPECT_EQ(rowText(v, 25, 15, 64), "Press <Enter> when the desired code is highlighted");
    // 218 is the upper left corner of a box in code page 437.
    EXPECT_EQ(v.cell(0, 1, 1).ch, 218);  // the list's box
    EXPECT_EQ(rowText(v, 2, 2, 78), std::string(77, ' '));
  });
  m.console.key(keys::Down).key(keys::End).key(GetParam());
  m.console.check([](const VideoBuffer& v) {
    EXPECT_EQ(rowText(v, 4, 29, 49), "BUSINESS JOURNAL FORM");
    EXPECT_EQ(rowText(v, 11, 20, 20), "5");
  });
  m.console.key(keys::F5).type("N");
  run();
  EXPECT_TRUE(m.console.scriptDone());
  ASSERT_EQ(journal().size(), 1u);
  EXPECT_EQ(journal()[0].project, 5);
  EXPECT_EQ(journal()[0].amount, 25000);
}

INSTANTIATE_TEST_SUITE_P(EnterOrEsc, EmptyProjectList, ::testing::Values(keys::Enter, keys::Esc));

TEST_F(JournalEntry, EscGoesToTheMainMenuWithNothingWritten) {
  m.console.type("1/15/91\r5\r1\r11").key(keys::Esc);
  // Esc leaves the form by a jump and not by a return, so run() is called through jumpOf, which
  // hands back the place it leads to.
  EXPECT_EQ(jumpOf([&] { run(); }), Jump::Place::MainMenu);
  EXPECT_FALSE(exists("ACME.ACC"));
}

}  // namespace
}  // namespace tallyup
