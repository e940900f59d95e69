// The data sources end to end in the dialogue: the tax file and a business
// journal (P), a saved file (S), the keyboard (K), and the files that are
// only read.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "business/journal_record.h"
#include "kit/print_destination.h"
#include "runtime/keys.h"
#include "support/data_files.h"
#include "taxcalc/consolidator_dialogue.h"
#include "taxcalc/initial_tax_form.h"
#include "taxcalc/saved_tax_data.h"
#include "taxcalc/saved_tax_file.h"
#include "taxcalc/tax_consolidation.h"
#include "taxrecords/tax_record.h"

namespace tallyup {
namespace {

using testing::DataDirTest;

// Amounts are in cents, so 3000000 stands for 30,000.00. The code is narrowed to the record's 16
// bits, and fields not set here keep their defaults.
TaxRecord taxRecord(int code, std::int32_t cents, const std::string& payee) {
  TaxRecord r;
  r.code = static_cast<std::int16_t>(code);
  r.amount = cents;
  r.payee = payee;
  return r;
}

// One amount with its debited and credited code. The posting of 100000 with debit 1 and credit 14
// is expected to reach tax total 6, so journal codes are not tax codes.
JournalRecord posting(std::int32_t cents, int debit, int credit) {
  JournalRecord r;
  r.amount = cents;
  r.debitCode = static_cast<std::int16_t>(debit);
  r.creditCode = static_cast<std::int16_t>(credit);
  return r;
}

// Writes the encoded records back to back with no header, replacing an existing file. It takes any
// record type whose encode() gives RecordBytes, which is how tax files and journals share it.
template <typename Record>
void writeFile(const std::string& path, const std::vector<Record>& records) {
  // Binary mode keeps a byte equal to a line feed from being expanded on Windows, which would
  // shift the records after it. The stream closes on return, so the dialogue finds the file
  // complete.
  std::ofstream out(path, std::ios::binary);
  for (const Record& r : records) {
    const RecordBytes bytes = r.encode();
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
}

// Sets up the screen, the date, a tax file and a business journal before each test. The tests
// queue keys and screen checks on m.console first and then run the dialogue, which consumes them
// in that order.
struct TaxSources : DataDirTest {
  TaxSession session;
  TaxSources() {
    m.app.shared.textColour = 7;
    m.app.shared.backColour = 1;
    // The initial form test ends with tax year 91 without typing one, the same year as in this
    // date.
    m.app.todayText = "04/15/91";
    openOutputChannels(m.app);
    // The two code 2 records differ in the payee's case, so they show whether payers are merged.
    // Code 45 lies above the codes 1 to 42 that the save test compares.
    writeFile(path("TAXES91.DAT"), std::vector<TaxRecord>{
                                       taxRecord(1, 3000000, "ACME"),
                                       taxRecord(2, 1000, "First Bank"),
                                       taxRecord(2, 2050, "FIRST BANK"),
                                       taxRecord(29, -10000, "DR SMITH"),
                                       taxRecord(45, 99999, "SKIPPED"),
                                   });
    writeFile(path("SHOP.ACC"), std::vector<JournalRecord>{posting(100000, 1, 14)});
  }
  // Gives a check for the console script. It runs when the script reaches it, long after onRow has
  // returned, so row and text are captured by value; a reference would dangle by then.
  auto onRow(int row, std::string text) {
    return [this, row, text](const VideoBuffer&) {
      EXPECT_NE(m.text(row).find(text), std::string::npos) << m.text(row);
    };
  }
  // Consolidation only with source P: the year 91 and the business SHOP.
  void consolidateFromTaxFile(const std::string& business) {
    // N skips the initial form that Y would open, and P picks the tax file as the source. The year
    // typed next becomes part of the file name, so 91 reads TAXES91.DAT.
    m.console.type("N")
        .type("P")
        .check(onRow(18, "Note: If your tax file was developed via the TALLYUP program"))
        .type("91")
        .key(keys::Enter);
    // An empty name answers N to the business question, and the tax file is then the sole source.
    if (business.empty()) {
      m.console.type("N");
    } else {
      m.console.type("Y").type(business).key(keys::Enter);
    }
    // Seeing the consolidator form proves that the files were accepted; Esc then ends the
    // dialogue.
    m.console.check(onRow(4, "FEDERAL INCOME TAX CONSOLIDATOR")).key(keys::Esc);
  }
  // Runs the dialogue to its end and gives the place it jumped to. The whole script must be queued
  // before this call.
  std::optional<Jump::Place> dialogue() {
    return jumpOf([&] { runConsolidatorDialogue(m.app, session); });
  }
};

TEST_F(TaxSources, TheTaxFileAndTheJournalAreAddedUp) {
  // Both files are kept byte for byte, so the end of the test can show that consolidating reads
  // them without writing.
  const RecordBytes taxBefore = fileBytes("TAXES91.DAT");
  const RecordBytes journalBefore = fileBytes("SHOP.ACC");
  consolidateFromTaxFile("SHOP");
  EXPECT_EQ(dialogue(), Jump::Place::MainMenu);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(session.totals[1], 3000000);
  // 1000 and 2050 cents, from the two spellings of the bank, add up to 3050.
  EXPECT_EQ(session.totals[2], 3050);
  EXPECT_EQ(session.totals[29], -10000);
  EXPECT_EQ(session.totals[6], 100000);
  // No record here has code 23, so this total is computed by the consolidation. In size it is
  // 13.02 percent of the 100000 cents in total 6.
  EXPECT_EQ(session.totals[23], -13020);
  // Both spellings end up as one payer, in upper case and filled to 20 characters, with the joint
  // amount as text. The next entry must therefore still be empty.
  EXPECT_EQ(session.payers.interest[0], (Payer{"FIRST BANK          ", "30.50"}));
  EXPECT_EQ(session.payers.interest[1], Payer{});
  EXPECT_EQ(fileBytes("TAXES91.DAT"), taxBefore);
  EXPECT_EQ(fileBytes("SHOP.ACC"), journalBefore);
}

// TAXES90.DAT does not exist, and R leads back to the year question, where 91 is found. The
// business name then fails twice, once for a missing file and once for a path, and each time it is
// asked again.
TEST_F(TaxSources, AMissingTaxFileIsRetypedOrGivenUp) {
  m.console.type("N")
      .type("P")
      .type("90")
      .key(keys::Enter)
      .check(onRow(22, "TAXES90.DAT file not found."))
      .key(" ")
      .check(onRow(24, "Rename or Quit?"))
      .type("R")
      .type("91")
      .key(keys::Enter)
      .type("Y")
      .type("NOSHOP")
      .key(keys::Enter)
      .check(onRow(22, "NOSHOP.ACC not found."))
      .key(" ")
      .type("../SHOP")
      .key(keys::Enter)
      .check(onRow(22, "plain file name"))
      .key(" ")
      .key(keys::Esc);
  EXPECT_EQ(dialogue(), Jump::Place::MainMenu);
  EXPECT_TRUE(m.console.scriptDone());
  // The tax file had already been accepted when Esc was pressed at the business name, yet nothing
  // may have been added to the totals.
  EXPECT_EQ(session.totals, TaxTotals{});
}

TEST_F(TaxSources, SavedAndReadBackTheTotalsAndPayersAreTheSame) {
  consolidateFromTaxFile("SHOP");
  dialogue();
  // This copy is what the reread values are compared with, because the session itself is cleared
  // before the file is read.
  const TaxSession gathered = session;
  // Saving under MYDATA.TXT writes MYDATA.TAX.
  m.console.type("Y").type("MYDATA.TXT").key(keys::Enter);
  saveTaxData(m.app, session);
  ASSERT_TRUE(exists("MYDATA.TAX"));
  // A saved file is three records of 192 bytes, 576 in all.
  EXPECT_EQ(fileBytes("MYDATA.TAX").size(), 3u * 192);

  // Starting from an empty session makes sure that the totals checked below come from the file and
  // are not left over from the gathering.
  session = TaxSession{};
  m.console.type("N").type("S").type("MYDATA").key(keys::Enter).key(keys::Esc);
  EXPECT_EQ(dialogue(), Jump::Place::MainMenu);
  EXPECT_TRUE(m.console.scriptDone());
  for (int code = 1; code <= 42; ++code) EXPECT_EQ(session.totals[code], gathered.totals[code]);
  EXPECT_EQ(session.payers.interest[0], (Payer{"FIRST BANK          ", "30.50"}));
  // An unused payer does not come back as Payer{}: the file's fixed fields return 20 spaces and a
  // zero amount.
  EXPECT_EQ(session.payers.interest[1], (Payer{std::string(20, ' '), "0.00"}));
}

// A saved file is its three records exactly: any other size is refused with
// its name, the name is asked again, and the totals in use stay.
struct OddSavedFile {
  std::size_t size;
  // Begins with a space because the test puts it straight after the file name.
  const char* message;
};

// GoogleTest calls this to show the parameter in its output.
void PrintTo(const OddSavedFile& c, std::ostream* out) {
  *out << c.size << " bytes";
}

class SavedFileOfAnotherSize : public TaxSources,
                               public ::testing::WithParamInterface<OddSavedFile> {};

// The session starts with values of its own, and the file is filled with 0x11, so both a reset and
// a partly read file would show up as a change.
TEST_P(SavedFileOfAnotherSize, IsRefusedAndNothingChanges) {
  std::vector<std::uint8_t> bytes(GetParam().size, 0x11);
  std::ofstream(path("ODD.TAX"), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  session.totals[1] = 123400;
  session.totals[30] = -5000;
  session.payers.interest[0] = Payer{"FIRST BANK", "30.50"};
  const TaxSession before = session;
  m.console.type("N")
      .type("S")
      .type("ODD")
      .key(keys::Enter)
      .check(onRow(22, std::string("ODD.TAX") + GetParam().message))
      .key(" ")
      .check(onRow(24, "What is the name of your saved file?"))
      .key(keys::Esc);
  EXPECT_EQ(dialogue(), Jump::Place::MainMenu);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(session.totals, before.totals);
  EXPECT_EQ(session.payers.interest, before.payers.interest);
}

// Whole records in the wrong number, such as 192 or 768 bytes, are not a saved file at all. A
// broken last record counts as damage: 400 is 2 * 192 + 16, and 575 is one byte short of a full
// file, so both have 2 whole records.
INSTANTIATE_TEST_SUITE_P(Sizes, SavedFileOfAnotherSize,
                         ::testing::Values(OddSavedFile{0, " is not a saved tax file."},
                                           OddSavedFile{192, " is not a saved tax file."},
                                           OddSavedFile{4 * 192, " is not a saved tax file."},
                                           OddSavedFile{400, " is damaged: only 2 whole records."},
                                           OddSavedFile{575,
                                                        " is damaged: only 2 whole records."}));

// The file on disk holds a single tax record and is no valid saved file. The question depends on
// the name being taken, whatever the file contains.
TEST_F(TaxSources, AnExistingSavedFileIsOverwrittenOnlyAfterTheQuestion) {
  writeFile(path("OLD.TAX"), std::vector<TaxRecord>{taxRecord(1, 1, "X")});
  const RecordBytes before = fileBytes("OLD.TAX");
  session.totals[1] = 500;
  m.console.type("Y")
      .type("OLD")
      .key(keys::Enter)
      .check(onRow(22, "OLD.TAX file already on disk."))
      .key(" ")
      .check(onRow(24, "Do you want to over-write it?"))
      .type("N")
      // The name is asked again, starting with the last answer.
      .check(onRow(24, "OLD"))
      .key(keys::Esc);
  saveTaxData(m.app, session);
  EXPECT_EQ(fileBytes("OLD.TAX"), before);
  // Enter alone is enough for the name, since the question still offers OLD from the first call.
  // This time the over-write question gets Y.
  m.console.type("Y").key(keys::Enter).key(" ").type("Y");
  saveTaxData(m.app, session);
  // The file's totals count from 0 while the session's are indexed by code, so code 1 is found at
  // totals[0].
  EXPECT_EQ(SavedTaxFile::decode(fileBytes("OLD.TAX")).totals[0], 500);
}

// A slash would lead out of the data directory. The name is refused before anything is created, so
// no entry named a may appear.
TEST_F(TaxSources, ASavedFileNameMustBeAPlainName) {
  m.console.type("Y")
      .type("a/b")
      .key(keys::Enter)
      .check(onRow(22, "plain file name"))
      .key(" ")
      .key(keys::Esc);
  saveTaxData(m.app, session);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_FALSE(exists("a"));
}

// Choosing K opens the form on the totals already in the session and must not clear them.
TEST_F(TaxSources, TheKeyboardKeepsTheTotalsOfAnEarlierSource) {
  session.totals[1] = 123400;
  m.console.type("N").type("K").check(onRow(4, "FEDERAL INCOME TAX CONSOLIDATOR")).key(keys::Esc);
  EXPECT_EQ(dialogue(), Jump::Place::MainMenu);
  EXPECT_EQ(session.totals[1], 123400);
}

// Each F5 submits the form and reports one problem, and the key after the message goes to the
// field at fault. That is why Backspace can remove the refused 7 before 1 is typed.
TEST_F(TaxSources, TheInitialFormRefusesWhatItCannotUse) {
  // Tax year 79 is a year like any other two digits.
  m.console.type("Y")
      .check(onRow(4, "INITIAL INCOME TAX FORM"))
      .check(onRow(16, " 1 - Single"))
      .key(keys::F5)
      .check(onRow(22, "You must enter a return type"))
      .key(" ")
      .type("7")
      .key(keys::F5)
      .check(onRow(22, "You must enter a return type"))
      .key(" ")
      .key(keys::Backspace)
      .type("1")
      .key(keys::F5)
      .check(onRow(22, "You must indicate K, P or S for data source."))
      .key(" ")
      .type("k")
      .key(keys::F5)
      // No table for 91: the estimate is dropped.
      .check(onRow(22, "Tax Table for your Return Type Not Found"))
      .key(" ")
      .type("N")
      .check(onRow(22, "Tax Estimate will NOT be made"))
      .key(" ")
      .check(onRow(4, "FEDERAL INCOME TAX CONSOLIDATOR"))
      .key(keys::Esc);
  EXPECT_EQ(dialogue(), Jump::Place::MainMenu);
  EXPECT_TRUE(m.console.scriptDone());
  // Declining after the missing table gives up the estimate but not the dialogue, which goes on to
  // the consolidator.
  EXPECT_FALSE(session.estimating);
  // The source was typed as a small k and is stored as a capital.
  EXPECT_EQ(session.taxpayer.source, "K");
  EXPECT_EQ(session.taxpayer.taxYear, "91");
  EXPECT_EQ(session.taxpayer.returnType, 1);
  // Looking for the table must not leave an empty file behind.
  EXPECT_FALSE(exists("TaxTable.91"));
}

struct FormCase {
  // In the form's order, counted from 0, so field 2, the year, is values[1], field 4, the return
  // type, is values[3], and field 7, the source, is values[6].
  std::vector<std::string> values;
  int field;  // 0: accepted
};

TEST(InitialTaxForm, EveryTwoDigitYearPassesAndTheOtherChecksName) {
  // The year needs exactly two digits: 00 and 79 pass, while 7, an empty year and -1 are refused,
  // the last although it has two characters. The return type must be 1 to 5, and a small p is
  // accepted as source.
  const std::vector<FormCase> cases = {
      {{"A", "79", "", "1", "", "", "K"}, 0},   {{"A", "00", "", "5", "9", "99", "p"}, 0},
      {{"A", "7", "", "1", "", "", "K"}, 2},    {{"A", "", "", "1", "", "", "K"}, 2},
      {{"A", "-1", "", "1", "", "", "K"}, 2},   {{"A", "91", "", "0", "", "", "K"}, 4},
      {{"A", "91", "", "6", "", "", "K"}, 4},   {{"A", "91", "", "", "", "", "K"}, 4},
      {{"A", "91", "", "1", "", "", ""}, 7},    {{"A", "91", "", "1", "", "", "X"}, 7},
      {{"A", "91", "", "1", "", "-1", "S"}, 6},
  };
  for (const FormCase& c : cases) {
    const auto problem = initialFormProblem(c.values);
    // No problem is counted as field 0, which lets accepted and refused rows share one comparison.
    EXPECT_EQ(problem ? problem->field : 0, c.field) << c.values[1] << c.values[3] << c.values[6];
  }
}

}  // namespace
}  // namespace tallyup
