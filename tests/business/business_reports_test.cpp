/*
 * Plays scripted keystrokes to the statement, ledger, journal, project and account-name screens
 * and compares what they show and store with exact text. A test sets up its files, queues keys and
 * checks on m.console, then calls the screen's function, which works through the queue in order,
 * so a check sees the screen as it stands between the keys around it. Checks may capture locals by
 * reference because that call returns before the test body ends. Where scriptDone is tested
 * afterwards, it proves that no key or check was left over.
 */
#include "business/business_reports.h"

#include <gtest/gtest.h>

#include "business/business_test_fixture.h"
#include "business/general_ledger.h"
#include "business/journal_display.h"
#include "business/project_management.h"
#include "kit/settings.h"

namespace tallyup {
namespace {

// The text at a row and column of the screen.
std::string at(const VideoBuffer& v, int row, int column, std::size_t length) {
  // Columns count from 1 as on the screen, offsets in the row from 0: column 14 is offset 13.
  return v.rowText(row).substr(static_cast<std::size_t>(column - 1), length);
}
// The expected text sets how much of the row is compared: blanks at its end must be on the screen
// too, and what follows it is not looked at. As a macro it reports a failure at the line of the
// check, not inside a helper.
#define EXPECT_AT(v, row, column, text) \
  EXPECT_EQ(at(v, row, column, std::string(text).size()), std::string(text))

using testing::BusinessTest;
using testing::journalRecord;
using testing::projectRecord;

// Also the base of the two parameterized suites below, which share its example journal.
class BusinessReports : public BusinessTest {
 protected:
  // Cash 500.00 from Service Fees, then Advertising 50.00 paid in cash.
  void writeExample() {
    // Amounts are in cents and the debit code comes first. The first record takes the default date
    // 1/15/91, so a date between it and 2/3/91 tells the two records apart.
    writeJournal({journalRecord(1, 11, 50000), journalRecord(16, 1, 5000, packDate(2, 3, 91))});
  }
  // The income statement of 1991 for overhead and all projects, on the screen.
  void incomeStatement() {
    // The date questions come with an answer already in the field. End and ten Backspaces empty
    // it, ten being enough for the longest form, such as 06/30/1950.
    m.console.key(keys::End);
    for (int k = 0; k < 10; ++k) m.console.key(keys::Backspace);
    m.console.type("1/1/91\r").key(keys::End);
    for (int k = 0; k < 10; ++k) m.console.key(keys::Backspace);
    // Y takes in overhead and the projects, N declines the printer. These keys are just queued
    // here; they are used when runIncomeStatement is called.
    m.console.type("12/31/91\r").type("Y").type("N");
  }
};

TEST_F(BusinessReports, TheIncomeStatementOfTheExample) {
  writeExample();
  incomeStatement();
  // 50000 cents of fees less 5000 of advertising leave 45000, shown as 450.00.
  m.console.check([](const VideoBuffer& v) {
    EXPECT_AT(v, 1, 14, "I N C O M E   S T A T E M E N T 01/01/91 to 12/31/91");
    EXPECT_AT(v, 3, 1, "Service Fees                               500.00      ");
    EXPECT_AT(v, 4, 1, "         TOTAL INCOME:                                    500.00");
    EXPECT_AT(v, 7, 1, "Advertising                                 50.00");
    EXPECT_AT(v, 8, 10, "TOTAL EXPENSES:                                   50.00");
    EXPECT_AT(v, 10, 10, "TOTAL NET:                                       450.00");
  });
  m.console.key(" ");
  runIncomeStatement(m.app, business);
  EXPECT_TRUE(m.console.scriptDone());
}

TEST_F(BusinessReports, TheBalanceSheetOfTheExampleBalances) {
  writeExample();
  // The balance sheet asks for one date, the ending one, and then about the printer.
  m.console.key(keys::Home).type("12/31/91\r").type("N");
  m.console.check([](const VideoBuffer& v) {
    EXPECT_NE(v.rowText(1).find("B A L A N C E   S H E E T   as of 12/31/91"), std::string::npos);
    EXPECT_AT(v, 3, 1, "Cash                                   $   450.00");
    EXPECT_AT(v, 4, 40, "$     0.00");
    EXPECT_AT(v, 15, 5, "TOTAL ASSETS                                 $   450.00");
    // 78 dashes and 2 blanks make up the full 80 columns, so this also proves that nothing else
    // stands on the row.
    EXPECT_EQ(v.rowText(16), std::string(78, '-') + "  ");
  });
  // The sheet takes two screens, assets and then liabilities with equity, and each waits for a
  // key.
  m.console.key(" ");
  m.console.check([](const VideoBuffer& v) {
    // The row of this line is left open: the 24 rows are searched for it. With no liabilities, the
    // proprietor's share equals the cash, 500.00 - 50.00 = 450.00.
    bool proprietor = false;
    for (int row = 1; row <= 24; ++row)
      proprietor =
          proprietor || at(v, row, 1, 49) == "Proprietor                             $   450.00";
    EXPECT_TRUE(proprietor);
    EXPECT_AT(v, 23, 5, "TOTAL LIABILITIES & EQUITY                   $   450.00");
  });
  m.console.key(" ");
  runBalanceSheet(m.app, business);
  EXPECT_TRUE(m.console.scriptDone());
}

// The ending date reads as the income statement's does: short parts and a
// four-digit year are the date typed; a text that is no date, or a year that
// would be read as another, is the message and the question again.
struct SheetDateCase {
  const char* name;
  const char* typed;    // after the offered date is cleared
  const char* asOf;     // the sheet's date
  const char* cash;     // its cash balance
  const char* message;  // on row 22 when refused; then 1/20/91 is typed
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it, a failing case would be shown as the raw bytes of the struct.
void PrintTo(const SheetDateCase& c, std::ostream* out) {
  *out << c.name;
}

// BusinessReports already derives from googletest's Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class BalanceSheetDate : public BusinessReports,
                         public ::testing::WithParamInterface<SheetDateCase> {};

// Service fees come in on 1/15/91 and the advertising is paid on 2/3/91.
TEST_P(BalanceSheetDate, IsTheDateTypedOrAskedAgain) {
  const SheetDateCase& c = GetParam();
  writeExample();
  // Home and CtrlEnd clear the field from its start to its end, whatever the length of the offered
  // date.
  m.console.key(keys::Home).key(keys::CtrlEnd).type(c.typed).key(keys::Enter);
  // A refused date costs a key for the message and then a second answer. From there on both kinds
  // of case share one script, which is why the refused ones expect the sheet of 1/20/91.
  if (*c.message != '\0') {
    m.console.check([&](const VideoBuffer& v) {
      EXPECT_NE(v.rowText(22).find(c.message), std::string::npos) << v.rowText(22);
    });
    m.console.key(" ").key(keys::Home).key(keys::CtrlEnd).type("1/20/91\r");
  }
  m.console.type("N");
  m.console.check([&](const VideoBuffer& v) {
    EXPECT_NE(v.rowText(1).find(std::string("as of ") + c.asOf), std::string::npos) << v.rowText(1);
    EXPECT_AT(v, 3, 1, std::string("Cash                                   $") + c.cash);
  });
  m.console.key(" ").key(" ");
  runBalanceSheet(m.app, business);
  EXPECT_TRUE(m.console.scriptDone());
}

// Cash follows the date: 0.00 on 1/1, before the fees of 1/15; 500.00 on 1/20, with the
// advertising of 2/3 still to come; 450.00 at the end of the year. The month is read first, so
// 31/12/91 is no date.
INSTANTIATE_TEST_SUITE_P(
    Cases, BalanceSheetDate,
    ::testing::Values(SheetDateCase{"ShortParts", "1/1/91", "01/01/91", "     0.00", ""},
                      SheetDateCase{"BeforeTheAdvertising", "1/20/91", "01/20/91", "   500.00", ""},
                      SheetDateCase{"FourDigitYear", "12/31/1991", "12/31/91", "   450.00", ""},
                      SheetDateCase{"NoDate", "31/12/91", "01/20/91", "   500.00", "Not a date"},
                      SheetDateCase{"YearOfNoCentury", "1/1/9191", "01/20/91", "   500.00",
                                    "The year must have two digits or be 1901 to 2079"}));

// An empty beginning date starts with the first record; an empty ending date
// is asked again.
TEST_F(BusinessReports, OnlyTheEndingDateOfTheIncomeStatementMustBeADate) {
  writeExample();
  m.console.key(keys::End);
  for (int k = 0; k < 10; ++k) m.console.key(keys::Backspace);
  m.console.key(keys::Enter).key(keys::End);
  for (int k = 0; k < 10; ++k) m.console.key(keys::Backspace);
  m.console.key(keys::Enter);
  m.console.check(
      [](const VideoBuffer& v) { EXPECT_NE(v.rowText(22).find("Not a date"), std::string::npos); });
  // The refused field is still empty, so the date is typed without clearing it first.
  m.console.key(" ").type("12/31/91\r").type("Y").type("N");
  m.console.check([](const VideoBuffer& v) {
    // The empty beginning date is printed as 00/00/0 and shuts out neither record, so the net is
    // the same 450.00 as for the whole of 1991.
    EXPECT_AT(v, 1, 14, "I N C O M E   S T A T E M E N T 00/00/0 to 12/31/91");
    EXPECT_AT(v, 10, 10, "TOTAL NET:                                       450.00");
  });
  m.console.key(" ");
  runIncomeStatement(m.app, business);
  EXPECT_TRUE(m.console.scriptDone());
}

TEST_F(BusinessReports, ARenamedIncomeCodeShowsOnTheNextStatement) {
  writeJournal({journalRecord(1, 12, 7000)});
  m.console.type("I").key(keys::Enter).key(keys::End);
  for (int k = 0; k < 25; ++k) m.console.key(keys::Backspace);
  m.console.type("Licences").key(keys::F5).type("N");
  modifyAccountNames(m.app);
  // The statement runs on the same machine, and the test does not load the names again in between.
  incomeStatement();
  m.console.check([](const VideoBuffer& v) {
    EXPECT_EQ(v.rowText(3).substr(0, 49), "Licences                                    70.00");
  });
  m.console.key(" ");
  runIncomeStatement(m.app, business);
  EXPECT_TRUE(m.console.scriptDone());
}

// Saving the expense form with one name changed writes that name alone: the
// other slots stay blank, and code 27 keeps all 26 characters of its name.
TEST_F(BusinessReports, SavingTheExpenseNamesKeepsTheBuiltInOnesBuiltIn) {
  m.console.type("E").key(keys::Enter).key(keys::End);
  for (int k = 0; k < 25; ++k) m.console.key(keys::Backspace);
  m.console.type("Bad Loans").key(keys::F5).type("N");
  modifyAccountNames(m.app);
  const RecordBytes bytes = fileBytes("TALLYUP.INI");
  // The slices below need four whole records of 256 bytes, so the test stops here if the file is
  // shorter. Record n starts at byte (n - 1) * 256 and its names lie 25 bytes apart: code 17 is at
  // offset 25 of record 3.
  ASSERT_GE(bytes.size(), 4u * 256);
  const std::string record3(bytes.begin() + 2 * 256, bytes.begin() + 3 * 256);
  const std::string record4(bytes.begin() + 3 * 256, bytes.begin() + 4 * 256);
  EXPECT_EQ(record3.substr(0, 25), std::string(25, ' '));  // code 16
  EXPECT_EQ(record3.substr(25, 25), "Bad Loans" + std::string(16, ' '));
  EXPECT_EQ(record3.substr(50, 200), std::string(200, ' '));  // codes 18 to 25
  EXPECT_EQ(record4.substr(0, 200), std::string(200, ' '));   // codes 26 to 33
  // Loading again takes the names from the file just saved, where a blank slot stands for the
  // built-in name. Code 27 shows why that matters: its 26 characters would lose the last one in a
  // slot of 25.
  loadAccountNames(m.app);
  EXPECT_EQ(m.app.accountNames[17], "Bad Loans");
  EXPECT_EQ(m.app.accountNames[27], "Interest on Business Debts");
  EXPECT_EQ(m.app.accountNames[16], "Advertising");
}

// Names another program saved while the form showed the old ones are not
// written over: the save is refused and the codes chosen again show them.
TEST_F(BusinessReports, AccountNamesAnotherProgramSavedMeanwhileAreKept) {
  // This check does not look at the screen; it uses its place in the script to change the file
  // after the form was chosen and before F5 saves it. The names are blank but for the first slot
  // of record 2.
  m.console.type("I").check([&](const VideoBuffer&) {
    RecordBytes names(256, ' ');
    std::copy_n("Consulting", 10, names.begin());  // code 11
    ASSERT_EQ(writeSettingsRecords(m.app, {{2, names}}), FileProblem::None);
  });
  m.console.key(keys::Enter).key(keys::End);
  for (int k = 0; k < 25; ++k) m.console.key(keys::Backspace);
  m.console.type("Licences").key(keys::F5);
  m.console.check([](const VideoBuffer& v) {
    EXPECT_NE(v.rowText(22).find("TALLYUP.INI was changed by another TALLYUP program."),
              std::string::npos)
        << v.rowText(22);
  });
  // After the refusal the codes are chosen afresh, and the form now starts from the names in the
  // file.
  m.console.key(" ").type("I").check([](const VideoBuffer& v) {
    EXPECT_NE(v.rowText(5).find("Consulting"), std::string::npos) << v.rowText(5);
  });
  m.console.key(keys::F4);
  modifyAccountNames(m.app);
  EXPECT_TRUE(m.console.scriptDone());
  loadAccountNames(m.app);
  EXPECT_EQ(m.app.accountNames[11], "Consulting");
  // Code 12 has its built-in name: neither the refused Licences nor the blank slot written above
  // replaced it.
  EXPECT_EQ(m.app.accountNames[12], "Royalties");
}

TEST_F(BusinessReports, ALedgerOfOneAccountEndsWithItsTotals) {
  // The second record does not touch account 1, so the ledger lists journal numbers 1 and 3.
  // Account 1 is debited in the first and credited in the third, and each line names the other
  // account, 11 and 16.
  writeJournal({journalRecord(1, 11, 25000), journalRecord(2, 3, 1),
                journalRecord(16, 1, 10000, packDate(2, 3, 91), 0, "Daily News")});
  m.console.type("1\r").type("N");
  m.console.check([](const VideoBuffer& v) {
    EXPECT_EQ(v.rowText(1).substr(33, 11), "Cash - # 1 ");
    EXPECT_EQ(v.rowText(2).substr(0, 70),
              "JOURN  DATE       DEBIT   CREDIT  ACCT   PAYEE OR PAYOR        REMARKS");
    EXPECT_EQ(v.rowText(4).substr(0, 67),
              "1     01/15/91    250.00           11  Payee                Remarks");
    EXPECT_AT(v, 5, 1, "3     02/03/91             100.00  16  Daily News  ");
    EXPECT_EQ(v.rowText(6).substr(0, 33), "      TOTALS      250.00   100.00");
  });
  m.console.key(" ");
  runGeneralLedger(m.app, business);
  EXPECT_TRUE(m.console.scriptDone());
}

// A menu item, the criterion typed for it and the record numbers, counted from 1, that the list
// must show.
struct ListingCase {
  int item;
  const char* criterion;
  std::vector<int> listed;
};

void PrintTo(const ListingCase& c, std::ostream* out) {
  *out << "item " << c.item << " " << c.criterion;
}

class JournalListing : public BusinessReports, public ::testing::WithParamInterface<ListingCase> {};

TEST_P(JournalListing, ListsTheSelectedRecordsInFileOrder) {
  std::vector<JournalRecord> records;
  // Each record differs so that a criterion can pick it out: 3 has account 11 as debit and 6 as
  // credit, 4 has no date, 7 is from Jones, the dates run by month and the projects go 1, 2, 0 in
  // turn.
  for (int k = 1; k <= 8; ++k)
    records.push_back(journalRecord(k == 3 ? 11 : 1, k == 6 ? 11 : 2, 100 * k,
                                    k == 4 ? PackedDate{} : packDate(k, 1, 91), k % 3,
                                    k == 7 ? "Jones" : "Smith"));
  writeJournal(records);
  const ListingCase& c = GetParam();
  m.console.type(std::string(c.criterion) + "\r").type("N");
  std::vector<int> listed;
  m.console.check([&](const VideoBuffer& v) {
    EXPECT_AT(v, 1, 1, "REC #   DATE      AMOUNT   Db  Cr  PROJ    REF       PAYEE(R)/REMARKS");
    // A record takes two rows, so the numbers stand on rows 3, 5 and so on to 21, ten to a screen.
    // A row without a record is passed over before std::stoi, which throws on blanks.
    for (int row = 3; row <= 21; row += 2) {
      const std::string first = v.rowText(row).substr(0, 5);
      if (first[0] >= '1' && first[0] <= '9') listed.push_back(std::stoi(first));
    }
  });
  m.console.type("N");
  runJournalDisplaySelection(m.app, business, c.item);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(listed, c.listed);
}

// Project 2 is k % 3 == 2, so 2, 5 and 8. Item 2 lists from record 5 on. From 3/1/91 on, record 4
// drops out for want of a date. Account 11 matches on either side, and "jon" finds Jones whatever
// the case.
INSTANTIATE_TEST_SUITE_P(Cases, JournalListing,
                         ::testing::Values(ListingCase{1, "2", {2, 5, 8}},
                                           ListingCase{2, "5", {5, 6, 7, 8}},
                                           ListingCase{3, "3/1/91", {3, 5, 6, 7, 8}},
                                           ListingCase{4, "11", {3, 6}},
                                           ListingCase{5, "jon", {7}}));

TEST_F(BusinessReports, AJournalCorrectionKeepsANegativeAmountAndAnOldYear) {
  writeJournal({journalRecord(1, 11, -2500, packDate(6, 30, 50))});
  // List from record 1, no printer, yes to corrections, then the number of the record to correct.
  m.console.type("1\r").type("N").type("Y").type("1\r");
  m.console.check([](const VideoBuffer& v) {
    EXPECT_EQ(v.rowText(7).substr(9, 10), "06/30/1950");
    EXPECT_EQ(v.rowText(7).substr(46, 5), "-25.0");
  });
  // F5 saves with no field edited, so a change in the stored record could come just from turning
  // it into form text and back.
  m.console.key(keys::F5);
  runJournalDisplaySelection(m.app, business, 2);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(journal().at(0).amount, -2500);
  EXPECT_EQ(journal().at(0).date, packDate(6, 30, 50));
}

TEST_F(BusinessReports, ModifyingProject2RewritesRecord3) {
  // Project n is found at index n of the stored records, since index 0 is not project 0's
  // competitor but the file's first record, here ACME.
  writeProjects({projectRecord("ACME"), projectRecord("One"), projectRecord("Two")});
  m.console.type("2\r");
  m.console.check([](const VideoBuffer& v) {
    EXPECT_EQ(v.rowText(7).substr(17, 3), "Two");
    EXPECT_EQ(v.rowText(15).substr(25, 7), "00/00/0");
  });
  m.console.key(keys::End);
  for (int k = 0; k < 20; ++k) m.console.key(keys::Backspace);
  m.console.type("Second").key(keys::F5);
  EXPECT_EQ(modifyProject(m.app, business), ManageExit::ManageMenu);
  // The name is stored padded to 20 characters. The neighbour at index 1 must be untouched, and
  // the date shown as 00/00/0 must go back as zeros.
  const auto stored = projects();
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[2].name, "Second              ");
  EXPECT_EQ(stored[1].name, "One                 ");
  EXPECT_EQ(stored[2].started, (PackedDate{0, 0}));
}

TEST_F(BusinessReports, AHundredthProjectRecordIsRefused) {
  // With 99 records in the file, the refusal comes before any question: the one key in the script
  // dismisses the message, and the count stays at 99.
  writeProjects(std::vector<ProjectRecord>(99, projectRecord("P")));
  m.console.check([](const VideoBuffer& v) {
    EXPECT_NE(v.rowText(22).find("The project file is full"), std::string::npos);
  });
  m.console.key(" ");
  EXPECT_EQ(newProject(m.app, business), ManageExit::ManageMenu);
  EXPECT_EQ(projects().size(), 99u);
}

}  // namespace
}  // namespace tallyup
