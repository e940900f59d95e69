/*
 * Drives the tax record listing, its selections and the correction form through a scripted
 * console, with a real tax file in a temporary data directory. Each test queues its keys and
 * screen checks first and then calls the function under test, which plays them in order. For a
 * listing the first answer says whether to print and a later one whether to correct a record.
 * Results are read from the screen, from the printer's text file or from the tax file itself,
 * where records count from 1.
 */
#include "taxrecords/tax_display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "kit/jump.h"
#include "kit/print_destination.h"
#include "support/data_files.h"
#include "support/numbered_topics.h"
#include "support/test_machine.h"

namespace tallyup {
namespace {

using testing::TestMachine;

// The spacing is part of what is checked, and the page break test also uses the length to find its
// place in the output.
const std::string kHeading =
    "REC #    DATE   CODE     AMOUNT          PAYEE/PAYER           PURPOSE";

class TaxDisplayTest : public ::testing::Test {
 protected:
  // The selections depend on these four records: ins occurs in the payees of 1 and 2 in different
  // case, and insurance is a payee word in 1 but the purpose of 3. Record 2 also has no date and a
  // negative amount. Changing them changes the expected lists and the total of 1,035.00.
  TaxDisplayTest() {
    m.app.shared.dataPath = m.dataPath();
    write({{26, packDate(3, 7, 91), 5000, "Jones Insurance", "Policy"},
           {29, {}, -2500, "WINSTON", "Checkup"},
           {26, packDate(4, 1, 91), 1000, "Smith", "insurance"},
           {1, packDate(5, 1, 91), 100000, "Acme", "Salary"}});
  }

  std::string path() const { return m.dataPath() + "TAXES91.DAT"; }
  void write(const std::vector<TaxRecord>& records) {
    // Records are written in place, so without removing the file a shorter list would leave the
    // tail of the longer one behind.
    std::filesystem::remove(path());
    RecordFile file(path(), kTaxRecordLength);
    for (std::size_t i = 0; i < records.size(); ++i)
      file.write(static_cast<int>(i) + 1, records[i].encode());
  }
  // Opens the file anew for each read, so the result is what reached the disk and not a value held
  // by the code under test.
  TaxRecord stored(int n) const {
    return TaxRecord::decode(RecordFile(path(), kTaxRecordLength).read(n));
  }
  std::string printed() const {
    // Binary mode keeps the carriage returns, which the expected texts contain.
    std::ifstream in(m.dataDir / "PRINTER.TXT", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Collects the record numbers in the listing area. A row counts when its first column is a
  // digit, which leaves out blank rows and the total, and stoi stops at the space after the
  // number.
  std::vector<int> listedOnScreen() const {
    std::vector<int> numbers;
    for (int row = 3; row <= 23; ++row) {
      const std::string first = m.text(row, 1, 5);
      if (first[0] >= '0' && first[0] <= '9') numbers.push_back(std::stoi(first));
    }
    return numbers;
  }

  TestMachine m;
};

TEST_F(TaxDisplayTest, APrintedListingHasItsColumnsAndTotal) {
  write({{26, packDate(3, 7, 91), 5000, "Jones Insurance", "Policy"},
         {29, {}, -2500, "WINSTON", "Checkup"}});
  // Needed by the tests that print; the channels must be open before the listing writes to the
  // printer.
  openOutputChannels(m.app);
  // Y asks for the printed listing, the space answers the prompt that follows, and N declines a
  // correction.
  m.console.key("Y").key(" ").key("N");
  listTaxRecords(m.app, "91", 'A', "");
  EXPECT_TRUE(m.console.scriptDone());
  // The missing date of record 2 prints as 00/00/0, and 50.00 less 25.00 gives the total. The
  // trailing spaces belong to the fixed width of the purpose.
  EXPECT_EQ(printed(), kHeading + "\r\n\r\n" +
                           "1      03/07/91   26       50.00    Jones Insurance       Policy"
                           "              \r\n"
                           "2      00/00/0    29      -25.00    WINSTON               Checkup"
                           "             \r\n"
                           "\r\n"
                           "              TOTAL:       25.00\r\n");
}

TEST_F(TaxDisplayTest, At66LinesPerPageAFormFeedFollows60Lines) {
  // The heading and the blank line below it take 2 lines, so 58 records fill the 60 and the 59th
  // is the first to need a new page.
  write(std::vector<TaxRecord>(59, TaxRecord{5, {}, 100, "A", "B"}));
  openOutputChannels(m.app);
  m.console.key("Y").key(" ").key("N");
  listTaxRecords(m.app, "91", 'A', "");
  const std::string bytes = printed();
  const std::size_t feed = bytes.find('\f');
  ASSERT_NE(feed, std::string::npos);
  EXPECT_EQ(std::count(bytes.begin(), bytes.begin() + static_cast<long>(feed), '\n'), 60);
  // After the form feed come a line end, the heading again and a blank line. The 3 counts the form
  // feed with its line end, the 4 the two line ends after the heading.
  EXPECT_EQ(bytes.substr(feed, 3 + kHeading.size() + 4), "\f\r\n" + kHeading + "\r\n\r\n");
  // The numbering goes on across the page break, and no record is lost or repeated there.
  EXPECT_EQ(bytes.substr(feed + 3 + kHeading.size() + 4, 3), "59 ");
}

struct SelectionCase {
  std::string name;
  // The item of the display menu, which also decides whether a criterion is asked for.
  int item;
  std::string typed;
  std::vector<int> listed;
};

void PrintTo(const SelectionCase& c, std::ostream* out) {
  *out << c.name;
}

class TaxSelections : public TaxDisplayTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(TaxSelections, ListTheMatchingRecords) {
  const SelectionCase c = GetParam();
  // Item 1 lists everything and asks for no criterion. Text queued for it would be taken as the
  // answer to the print question.
  if (c.item != 1) m.console.type(c.typed + "\r");
  m.console.key("N").key("N");
  runTaxDisplaySelection(m.app, "91", c.item);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(listedOnScreen(), c.listed);
}

// Text matches anywhere in the field and regardless of case, so ins finds both Jones Insurance and
// WINSTON. An empty text matches every record.
INSTANTIATE_TEST_SUITE_P(Criteria, TaxSelections,
                         ::testing::Values(SelectionCase{"All", 1, "", {1, 2, 3, 4}},
                                           SelectionCase{"TaxCode", 2, "26", {1, 3}},
                                           SelectionCase{"PayeeInUpperCase", 3, "ins", {1, 2}},
                                           SelectionCase{
                                               "EmptyPayeeMatchesAll", 3, "", {1, 2, 3, 4}},
                                           SelectionCase{"Purpose", 4, "INSURANCE", {3}}));

TEST_F(TaxDisplayTest, TheTotalCountsNegativeAmounts) {
  m.console.key("N").key("N");
  listTaxRecords(m.app, "91", 'A', "");
  EXPECT_EQ(m.text(3, 23, 32), "     50.00");
  EXPECT_EQ(m.text(4, 23, 32), "    -25.00");
  // 5000 - 2500 + 1000 + 100000 is 103500 cents. The amounts start on row 3, and a blank row
  // separates the four records from the total.
  EXPECT_EQ(m.text(8, 15, 32), "TOTAL:    1,035.00");
}

// With nothing listed there is nothing to correct, so the selection ends after the message without
// asking, and no key is queued for that question.
TEST_F(TaxDisplayTest, ACodeWithoutRecordsGivesTheMessageAndNoCorrection) {
  m.console.type("7\r").key("N");
  m.console.check([](const VideoBuffer& v) {
    EXPECT_NE(v.rowText(22).find("No entries found that for your selection"), std::string::npos);
  });
  m.console.key(" ");
  runTaxDisplaySelection(m.app, "91", 2);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(m.text(24).find("Any Corrections?"), std::string::npos);
}

TEST_F(TaxDisplayTest, TheCodeListChoosesTheCodeAndEscThereAsksAgain) {
  m.console.key(keys::F8).key(keys::Esc);  // nothing chosen: the question again
  m.console.key(keys::F8);
  // The list opens on its first entry, so 25 steps down reach code 26.
  for (int i = 1; i < 26; ++i) m.console.key(keys::Down);
  m.console.key(keys::Enter);
  EXPECT_EQ(askTaxCodeSelection(m.app), "26");
  EXPECT_TRUE(m.console.scriptDone());
  // The chosen code is also written into the answer field of the question, as if it had been
  // typed.
  EXPECT_EQ(m.text(24, 60, 61), "26");
}

// Esc leaves by an exception, so a caller never receives an empty code in its place.
TEST_F(TaxDisplayTest, EscAtTheCodeQuestionGoesToTheMainMenu) {
  m.console.key(keys::Esc);
  EXPECT_THROW(askTaxCodeSelection(m.app), Jump);
}

TEST_F(TaxDisplayTest, ACorrectionRewritesTheRecordInPlace) {
  m.console.key("N").key("Y").type("2\r");
  m.console.check([](const VideoBuffer& v) {
    EXPECT_NE(v.rowText(4).find("TAX RECORD CORRECTION"), std::string::npos);
    // substr counts from 0 and screen columns from 1, so position 13 is column 14.
    EXPECT_EQ(v.rowText(7).substr(13, 2), "29");
    EXPECT_EQ(v.rowText(7).substr(37, 7), "00/00/0");
    EXPECT_EQ(v.rowText(7).substr(61, 6), "-25.00");
    EXPECT_EQ(v.rowText(11).substr(16, 7), "WINSTON");
  });
  // Enter passes the code unchanged, and Ctrl-End clears a field before the new text is typed,
  // since the form opens with the stored values. F5 saves.
  m.console.key(keys::Enter).key(keys::CtrlEnd).type("4/15/91\r");
  m.console.key(keys::CtrlEnd).type("-30.00").key(keys::F5);
  listTaxRecords(m.app, "91", 'A', "");
  EXPECT_TRUE(m.console.scriptDone());
  const TaxRecord r = stored(2);
  EXPECT_EQ(r.amount, -3000);
  EXPECT_EQ(r.date, packDate(4, 15, 91));
  EXPECT_EQ(r.code, 29);
  // The fields left alone come back as stored, the payee filled to its 20 characters.
  EXPECT_EQ(r.payee, "WINSTON" + std::string(13, ' '));
  // A correction appended by mistake would make this 5.
  EXPECT_EQ(RecordFile(path(), kTaxRecordLength).count(), 4);
}

TEST_F(TaxDisplayTest, ACorrectionThatCannotBeWrittenKeepsItsFormAndTheFile) {
  const RecordBytes before = testing::fileBytes(path());
  // Makes the tax file act as read-only through the application's file calls, so the failure does
  // not depend on the rights of the user running the test.
  testing::FailingCalls failing{.name = "TAXES91.DAT", .readOnly = true};
  m.app.fileCalls = failing.calls();
  m.console.key("N").key("Y").type("2\r");
  m.console.key(keys::Enter).key(keys::Enter).key(keys::CtrlEnd).type("-30.00").key(keys::F5);
  m.console.check([this](const VideoBuffer&) {
    EXPECT_NE(m.text(22).find("TAXES91.DAT is read-only. Nothing was changed."), std::string::npos)
        << m.text(22);
  });
  m.console.key(" ");
  m.console.check([](const VideoBuffer& v) {
    EXPECT_NE(v.rowText(4).find("TAX RECORD CORRECTION"), std::string::npos);
    EXPECT_EQ(v.rowText(7).substr(61, 6), "-30.00");  // as typed
  });
  // F4 leaves the form without saving, and the file is then compared byte for byte.
  m.console.key(keys::F4);
  listTaxRecords(m.app, "91", 'A', "");
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(testing::fileBytes(path()), before);
}

// Another program corrected the record while the form showed it: this
// correction, resting on the record as it was, is refused.
TEST_F(TaxDisplayTest, ACorrectionOfARecordAnotherProgramChangedSinceIsRefused) {
  m.console.key("N").key("Y").type("2\r");
  // The check runs while the form is open, after it has read record 2, and so serves as the other
  // program. It writes through a separate RecordFile.
  m.console.check([this](const VideoBuffer&) {
    TaxRecord other = stored(2);
    other.amount = -4000;
    ASSERT_TRUE(RecordFile(path(), kTaxRecordLength).write(2, other.encode()));
  });
  m.console.key(keys::Enter).key(keys::Enter).key(keys::CtrlEnd).type("-30.00").key(keys::F5);
  m.console.check([this](const VideoBuffer&) {
    EXPECT_NE(m.text(22).find("TAXES91.DAT was changed by another TALLYUP program. List it again."),
              std::string::npos)
        << m.text(22);
  });
  m.console.key(" ");
  listTaxRecords(m.app, "91", 'A', "");
  EXPECT_TRUE(m.console.scriptDone());
  // The other program's -40.00 stands, and the refused -30.00 has not replaced it.
  EXPECT_EQ(stored(2).amount, -4000);
}

TEST_F(TaxDisplayTest, AnEmptiedDateIsStoredAsNoDate) {
  // The return passes the code, Ctrl-End empties the date and F5 saves it like that. An empty date
  // is accepted as no date and not refused as invalid.
  m.console.key("Y").type("1\r").key("\r").key(keys::CtrlEnd).key(keys::F5);
  std::optional<TaxFile> file = openTaxFile(m.app, "91");
  ASSERT_TRUE(file);
  correctTaxRecord(m.app, *file);
  EXPECT_EQ(stored(1).date, (PackedDate{0, 0}));
  EXPECT_EQ(stored(1).amount, 5000);
}

// The file has four records, so 9 is refused and offered again as the starting text. Typing 3 then
// replaces it; were it appended, the number would be 93 and the form would not show Smith.
TEST_F(TaxDisplayTest, TheRecordNumberQuestionStartsFromThePreviousAnswer) {
  m.console.key("Y").type("9\r");
  m.console.check([](const VideoBuffer& v) {
    EXPECT_NE(v.rowText(22).find("Invalid Record Number!"), std::string::npos);
  });
  m.console.key(" ");
  m.console.check([](const VideoBuffer& v) {
    EXPECT_NE(v.rowText(24).find("Which Record Number? 9"), std::string::npos);
  });
  m.console.type("3\r");
  m.console.check([](const VideoBuffer& v) { EXPECT_EQ(v.rowText(11).substr(16, 5), "Smith"); });
  m.console.key(keys::Esc);
  std::optional<TaxFile> file = openTaxFile(m.app, "91");
  ASSERT_TRUE(file);
  correctTaxRecord(m.app, *file);
  EXPECT_TRUE(m.console.scriptDone());
}

// The answer is remembered within one correction but not between two. The four shaded characters
// are the empty answer field, and Enter on it ends the second call.
TEST_F(TaxDisplayTest, ASecondCorrectionAsksForItsRecordNumberAfresh) {
  m.console.key("Y").type("3\r").key(keys::Esc);
  m.console.key("Y").check([](const VideoBuffer& v) {
    EXPECT_NE(v.rowText(24).find("Which Record Number? \xB1\xB1\xB1\xB1"), std::string::npos);
  });
  m.console.key("\r");
  std::optional<TaxFile> file = openTaxFile(m.app, "91");
  ASSERT_TRUE(file);
  correctTaxRecord(m.app, *file);
  correctTaxRecord(m.app, *file);
  EXPECT_TRUE(m.console.scriptDone());
}

TEST_F(TaxDisplayTest, AFourDigitYearIsStoredAsTypedAndOneThatWouldBeCutIsRefused) {
  // The first correction is accepted and stores 1999 as year 99. The second is refused, and the
  // cursor check shows that the form returns to the date field for another try.
  m.console.key("Y").type("1\r").key("\r").key(keys::CtrlEnd).type("12/31/1999").key(keys::F5);
  m.console.key("Y").type("1\r").key("\r").key(keys::CtrlEnd).type("6/5/2080").key(keys::F5);
  m.console
      .check([](const VideoBuffer& v) {
        EXPECT_NE(v.rowText(22).find("The year must have two digits or be 1901 to 2079"),
                  std::string::npos);
      })
      .key(" ")
      .check([](const VideoBuffer& v) {
        EXPECT_EQ(v.cursor.row, 7);
        EXPECT_EQ(v.cursor.column, 38);
      })
      .key(keys::Esc);
  std::optional<TaxFile> file = openTaxFile(m.app, "91");
  ASSERT_TRUE(file);
  correctTaxRecord(m.app, *file);
  correctTaxRecord(m.app, *file);
  EXPECT_TRUE(m.console.scriptDone());
  // The date from the first correction is still there, so the refused one has written nothing.
  EXPECT_EQ(stored(1).date, packDate(12, 31, 99));
}

// After a listing the menu comes back for another choice. Item 5 returns normally to the caller,
// while Esc throws the jump, so the two ways out are checked by separate calls.
TEST_F(TaxDisplayTest, TheMenuRunsItsListingsUntilItem5AndEscGoesToTheMainMenu) {
  m.console.check([](const VideoBuffer& v) {
    EXPECT_NE(v.rowText(4).find("DISPLAY/PRINT TAX DATA"), std::string::npos);
    EXPECT_EQ(v.rowText(14).substr(23, 38), "5 - Return to Bank/Tax Management Menu");
  });
  m.console.key("1").key("N").key("N").key("5");
  runTaxDisplayMenu(m.app, "91");
  EXPECT_TRUE(m.console.scriptDone());
  m.console.key(keys::Esc);
  EXPECT_THROW(runTaxDisplayMenu(m.app, "91"), Jump);
}

TEST_F(TaxDisplayTest, TheCorrectionFormHasATopicOfItsOwn) {
  // Each topic shows its own number on the screen, so the check can tell which one F1 opened from
  // within the form.
  m.app.help = testing::numberedTopics(40);
  m.console.key("Y").type("1\r").key(keys::F1);
  m.console.check([](const VideoBuffer& v) { EXPECT_TRUE(testing::screenShows(v, "TOPIC 38")); });
  m.console.key(" ").key(keys::F4);
  std::optional<TaxFile> file = openTaxFile(m.app, "91");
  ASSERT_TRUE(file);
  correctTaxRecord(m.app, *file);
  EXPECT_TRUE(m.console.scriptDone());
}

}  // namespace
}  // namespace tallyup
