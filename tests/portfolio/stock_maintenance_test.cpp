// The portfolio update: a portfolio named or created, its lines listed,
// changed, added and deleted, the end record moving with them.
#include "portfolio/stock_maintenance.h"

#include <gtest/gtest.h>

#include "kit/colour.h"
#include "kit/print_destination.h"
#include "portfolio/stock_form.h"
#include "portfolio/stock_lines.h"
#include "support/data_files.h"
#include "support/form_layout.h"
#include "support/stock_portfolio.h"

namespace tallyup {
namespace {

using testing::DataDirTest;
using testing::stockLine;
using testing::writeStockFile;

// Symbols come back as the records hold them: AAA from a record built in memory, but padded to
// four places, "AAA ", from one read back from a file.
std::vector<std::string> symbols(const std::vector<StockRecord>& records) {
  std::vector<std::string> result;
  for (const StockRecord& r : records) result.push_back(r.symbol);
  return result;
}

// Both functions take the number of stocks apart from the records and return pairs of record
// number and record, leaving the file to the caller. A delete does not shorten the file: the end
// record moves up one place and the old one stays behind it, hence two EOF at the end.
TEST(StockLines, AddAndDeleteMoveTheLinesAndTheEndRecord) {
  const std::vector<StockRecord> file{stockLine("AAA", "1", 1, 0), stockLine("BBB", "1", 2, 0),
                                      stockLine("CCC", "1", 3, 0), asEndRecord(StockRecord{})};
  struct Case {
    const char* what;
    StockWrites writes;
    std::vector<std::string> after;  // the file's symbols
  };
  // Plays the writes onto a copy of the records, so that the cases do not disturb each other.
  auto apply = [&](const StockWrites& writes) {
    std::vector<StockRecord> records = file;
    for (const auto& [n, r] : writes) {
      // Record numbers count from 1. An add writes one past the old end, number 5 for a file of 4,
      // and the copy has to grow first.
      if (n > static_cast<int>(records.size())) records.resize(static_cast<std::size_t>(n));
      records[static_cast<std::size_t>(n - 1)] = r;
    }
    return symbols(records);
  };
  const StockRecord added = stockLine("NEW", "2", 5, 0);
  const Case cases[] = {
      {"add at 2", insertStockLine(file, 3, 2, added), {"AAA", "NEW", "BBB", "CCC", "EOF"}},
      {"add at 1", insertStockLine(file, 3, 1, added), {"NEW", "AAA", "BBB", "CCC", "EOF"}},
      {"add after the last",
       insertStockLine(file, 3, 4, added),
       {"AAA", "BBB", "CCC", "NEW", "EOF"}},
      {"delete 1", deleteStockLine(file, 3, 1), {"BBB", "CCC", "EOF", "EOF"}},
      {"delete the last", deleteStockLine(file, 3, 3), {"AAA", "BBB", "EOF", "EOF"}},
  };
  for (const Case& c : cases) EXPECT_EQ(apply(c.writes), c.after) << c.what;
}

TEST(StockLines, AFileWithoutEndRecordGetsOneAfterTheAddedLine) {
  const std::vector<StockRecord> file{stockLine("AAA", "1", 1, 0)};
  const StockWrites writes = insertStockLine(file, 1, 2, stockLine("NEW", "1", 1, 0));
  // One line and the added one put the end record at 3, and it comes first among the writes, ahead
  // of the line itself.
  ASSERT_EQ(writes.front().first, 3);
  EXPECT_TRUE(writes.front().second.isEndRecord());
}

TEST(StockLines, TheDeletedLinesEndRecordIsTheLastLineWithEofInItsSymbol) {
  const std::vector<StockRecord> file{stockLine("AAA", "1", 1, 0), stockLine("BBB", "2", 7, 900),
                                      asEndRecord(StockRecord{})};
  const StockWrites writes = deleteStockLine(file, 2, 1);
  ASSERT_EQ(writes.size(), 2U);
  StockRecord expected = asEndRecord(file[1]);
  EXPECT_EQ(writes[1], std::make_pair(2, expected));
}

TEST(StockForm, TheTableFitsTheFrame) {
  testing::expectFieldsApart(stockFormTable());
}

// Runs updateStocks against a scripted console. A test first queues keys and checks, then calls
// updateStocks, which works through them in order; a check sees the screen as it is at its place
// in the script. scriptDone afterwards shows that nothing queued was left over, which would mean
// that the dialogue ended too early.
struct StockMaintenance : DataDirTest {
  Portfolio portfolio;
  void SetUp() override { openOutputChannels(m.app); }

  std::string file() const { return path("GROWTH.DTA"); }
  std::string row22() const { return m.text(22); }
  // Typed into the form's fields one after the other, then F5.
  void fillForm(const std::vector<std::string>& texts) {
    // Ctrl+End clears what the field holds before the new text goes in. An empty text is a bare
    // Enter and leaves the field as it was.
    for (const std::string& t : texts) {
      if (!t.empty()) m.console.key(keys::CtrlEnd).type(t);
      m.console.key(keys::Enter);
    }
    // F5 saves from whichever field the cursor has reached, so a test may give fewer texts than
    // there are fields; the rest keep their starting values.
    m.console.key(keys::F5);
  }
  void expectMessage(const std::string& text) {
    // The text is captured by value because the check runs later, inside updateStocks, when this
    // method has returned and its parameter is gone.
    m.console.check([this, text](const VideoBuffer&) {
      EXPECT_NE(row22().find(text), std::string::npos) << row22();
    });
    // The message waits for a key; without this blank it would take the next key meant for the
    // dialogue.
    m.console.key(" ");
  }
};

TEST_F(StockMaintenance, GrowthIsCreatedWithItsEndRecordAndALineAddedMovesIt) {
  m.console.type("GROWTH").key(keys::Enter);
  expectMessage("GROWTH.DTA Not Found");
  m.console
      .check([&](const VideoBuffer&) {
        EXPECT_EQ(m.text(24, 20, 58), "Do you want to create a new portfolio? ");
      })
      .type("Y")
      .check([&](const VideoBuffer&) {
        // At this point the new file is a single record of 40 bytes, the end record, before a line
        // has been added.
        EXPECT_EQ(fileBytes("GROWTH.DTA").size(), 40U);
        EXPECT_EQ(
            m.text(1, 1, 79),
            "LN  STK  B   QTY     DIV     MARGIN    COST   DIVDATE   DATE BOT  DIVGROS    ST");
        // Adding 8 to a text colour gives its bright form.
        EXPECT_EQ(m.attr(1, 1),
                  textAttribute(m.app.shared.itemColour + 8, m.app.shared.backColour));
        EXPECT_NE(m.text(24).find("Delete, Add, Change,  or None"), std::string::npos);
      })
      .type("A")
      .type("1")
      .key(keys::Enter)
      .check([&](const VideoBuffer&) {
        EXPECT_EQ(m.text(4, 29, 50), "STOCK INFORMATION FORM");
        EXPECT_EQ(m.text(16, 6, 32), "Type Indicator (M, N, or R)");
      });
  fillForm({"grow", "1", "100", "1.2", "2500", "11500", "3", "10", "3-15-91", "2.42", "r"});
  m.console
      .check([&](const VideoBuffer&) {
        // The list starts on row 3, so line n is on row n + 2. The offsets below count from 0 and
        // the screen's columns from 1: offset 4 is column 5.
        const std::string line = m.text(3);
        EXPECT_EQ(line.substr(0, 4), "1   ");
        EXPECT_EQ(line.substr(4, 4), "grow");  // lower case as typed
        EXPECT_EQ(line.substr(9, 1), "1");
        EXPECT_EQ(line.substr(11, 5), " 100 ");
        EXPECT_EQ(line.substr(20, 6), "  1.20");
        EXPECT_EQ(line.substr(28, 8), " 2500.00");
        EXPECT_EQ(line.substr(38, 8), "11500.00");
        EXPECT_EQ(line.substr(47, 3), " 3 ");
        EXPECT_EQ(line.substr(50, 4), " 10 ");
        EXPECT_EQ(line.substr(56, 8), "03/15/91");
        EXPECT_EQ(line.substr(66, 7), "   2.42");
        EXPECT_EQ(line.substr(78, 1), "R");  // the type in upper case
        EXPECT_EQ(m.text(24, 26, 52), "More updates to this file? ");
      })
      .type("N");
  // The checks above run in here, not where they are written.
  updateStocks(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());

  // The this-> is needed: the variable being declared has the name of the fixture's method and
  // hides it.
  const auto records = this->records<StockRecord>("GROWTH.DTA");
  ASSERT_EQ(records.size(), 2U);
  EXPECT_TRUE(records[1].isEndRecord());
  const StockRecord& r = records[0];
  EXPECT_EQ(r.symbol, "grow");
  EXPECT_EQ(r.shares, 100);
  // Money is stored in cents, so the typed 1.2 is 120.
  EXPECT_EQ(r.annualDividend, 120);
  EXPECT_EQ(r.margin, 250000);
  EXPECT_EQ(r.amountPaid, 1150000);
  EXPECT_EQ(r.firstDividendMonth, 3);
  EXPECT_EQ(r.dividendDay, 10);
  EXPECT_EQ(dateText(r.dateBought), "03/15/91");
  EXPECT_EQ(r.grossDividend, 242);
  EXPECT_EQ(r.type, "R");
  const std::optional<StockFile> again = openStockFile(m.app, stockFileName(m.app, "GROWTH"));
  ASSERT_TRUE(again);
  // The file has two records, but the end record does not count as a stock.
  EXPECT_EQ(again->stockCount, 1);
}

// Three lines and their end record become five records: AAA stays where it is, BBB, CCC and the
// end record move down one.
TEST_F(StockMaintenance, AddAtLineTwoOfThreeMovesTwoLinesAndTheEndRecord) {
  writeStockFile(file(), {stockLine("AAA", "1", 1, 100), stockLine("BBB", "1", 2, 200),
                          stockLine("CCC", "1", 3, 300)});
  m.console.type("GROWTH").key(keys::Enter).type("A").type("2").key(keys::Enter);
  fillForm({"NEW", "2", "5"});
  m.console.type("N");
  updateStocks(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(symbols(records<StockRecord>("GROWTH.DTA")),
            (std::vector<std::string>{"AAA ", "NEW ", "BBB ", "CCC ", "EOF "}));
}

// The add is worked out from the list on the screen. With its two lines, an add at 1 would write
// BBB to record 3 and the end record to 4, and the other program's CCC would be lost.
TEST_F(StockMaintenance, AnAddOverLinesAnotherProgramChangedSinceTheListIsRefused) {
  writeStockFile(file(), {stockLine("AAA", "1", 1, 100), stockLine("BBB", "1", 2, 200)});
  m.console.type("GROWTH").key(keys::Enter).type("A").type("1").key(keys::Enter);
  // Another program on the same folder adds a line meanwhile.
  m.console.check([&](const VideoBuffer&) {
    // Runs after the line number is typed and before the form is saved. Record 3 was the end
    // record until now, so the new line takes its place and a new end record follows at 4.
    DataFile<StockRecord> other = DataFile<StockRecord>::open(file(), FileAccess::Update);
    ASSERT_TRUE(other.write(3, stockLine("CCC", "1", 3, 300)));
    ASSERT_TRUE(other.write(4, asEndRecord(StockRecord{})));
  });
  fillForm({"NEW", "2", "5"});
  expectMessage("GROWTH.DTA was changed by another TALLYUP program. List it again.");
  // CCC on row 5 shows that the file was read and listed again after the refusal.
  m.console.check([&](const VideoBuffer&) { EXPECT_EQ(m.text(5, 1, 8), "3   CCC "); }).type("N");
  updateStocks(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(symbols(records<StockRecord>("GROWTH.DTA")),
            (std::vector<std::string>{"AAA ", "BBB ", "CCC ", "EOF "}));
}

TEST_F(StockMaintenance, DeletingTheLastLineWritesAnEndRecordInItsPlace) {
  writeStockFile(file(), {stockLine("AAA", "1", 1, 100), stockLine("BBB", "1", 2, 200)});
  m.console.type("GROWTH")
      .key(keys::Enter)
      .type("D")
      .type("2")
      .key(keys::Enter)
      .check([&](const VideoBuffer&) {
        EXPECT_EQ(m.text(3, 1, 8), "1   AAA ");
        EXPECT_EQ(m.text(4, 1, 8), std::string(8, ' '));  // one line left
      })
      .type("N");
  updateStocks(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(symbols(records<StockRecord>("GROWTH.DTA")),
            (std::vector<std::string>{"AAA ", "EOF ", "EOF "}));
}

TEST_F(StockMaintenance, AChangeStartsFromTheStoredValuesAndKeepsTheReservedBytes) {
  StockRecord r = stockLine("IBM", "1", 100, 1150000);
  r.annualDividend = 484;
  r.dateBought = packDate(3, 7, 91);
  // Values that no field of the form shows; a save that built the record from the form's texts
  // alone would lose them.
  r.reserved = {1, 2, 3, 4, 5, 6, 7, 8};
  writeStockFile(file(), {r});
  m.console.type("GROWTH")
      .key(keys::Enter)
      .type("C")
      .type("1")
      .key(keys::Enter)
      .check([&](const VideoBuffer&) {
        EXPECT_EQ(m.text(6, 19, 22), "IBM ");
        EXPECT_EQ(m.text(8, 23, 25), "100");
        EXPECT_EQ(m.text(8, 68, 71), "4.84");
        EXPECT_EQ(m.text(10, 42 + 18, 42 + 22), "11500");
        EXPECT_EQ(m.text(14, 32, 39), "03/07/91");
        EXPECT_EQ(m.attr(8, 23),
                  textAttribute(m.app.shared.textColour + 8, m.app.shared.backColour));
      })
      .key(keys::Enter)
      .key(keys::Enter)
      .key(keys::CtrlEnd)
      .type("150")
      .key(keys::F5)
      .check(
          [&](const VideoBuffer&) { EXPECT_EQ(m.text(24, 26, 52), "More changes to this file? "); })
      .type("N")
      .type("N");
  updateStocks(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());
  // The two bare Enters passed over symbol and broker, so the shares are the one field that may
  // differ. Comparing the encoded bytes takes in the reserved ones as well.
  StockRecord changed = r;
  changed.shares = 150;
  EXPECT_EQ(records<StockRecord>("GROWTH.DTA").front().encode(), changed.encode());
}

// With two stocks, a change or delete takes 1 to 2, while an add also takes 3, the place after the
// last line. 0, a negative number and an empty entry are refused too.
TEST_F(StockMaintenance, OutOfRangeLineNumbersAreAskedAgain) {
  struct Case {
    std::string choice, number, message;
  };
  const Case cases[] = {
      {"C", "3", "Error in Line Number! "}, {"C", "0", "Error in Line Number! "},
      {"A", "4", "Invalid Line Number! "},  {"A", "", "Invalid Line Number! "},
      {"D", "3", "Error in Line Number"},   {"D", "-1", "Error in Line Number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice + " " + c.number);
    writeStockFile(file(), {stockLine("AAA", "1", 1, 100), stockLine("BBB", "1", 2, 200)});
    const RecordBytes before = fileBytes("GROWTH.DTA");
    m.console.type("GROWTH").key(keys::Enter).type(c.choice).type(c.number).key(keys::Enter);
    expectMessage(c.message);
    // The line number is asked again after the message; N and Enter leave that question, the last
    // N ends the updates.
    m.console.type("N").key(keys::Enter).type("N");
    updateStocks(m.app, portfolio);
    EXPECT_TRUE(m.console.scriptDone());
    EXPECT_EQ(fileBytes("GROWTH.DTA"), before);
  }
}

// The refusal comes straight after the A, before a line number is asked for, so the script types
// none.
TEST_F(StockMaintenance, TheThirtyFifthLineIsRefused) {
  writeStockFile(file(), std::vector<StockRecord>(34, stockLine("AAA", "1", 1, 100)));
  const RecordBytes before = fileBytes("GROWTH.DTA");
  m.console.type("GROWTH").key(keys::Enter).type("A");
  expectMessage("A portfolio holds at most 34 stocks");
  m.console.type("N");
  updateStocks(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(fileBytes("GROWTH.DTA"), before);
}

// A name with a folder in it could reach outside the data folder. After the message the name is
// asked again, and a small n is taken as none.
TEST_F(StockMaintenance, ANameThatIsNotAPlainFileNameIsAskedAgain) {
  for (const std::string name : {"../GROW", "..", "a/b"}) {
    SCOPED_TRACE(name);
    m.console.type(name).key(keys::Enter);
    expectMessage("The name must be a plain file name");
    m.console.type("n").key(keys::Enter);
    updateStocks(m.app, portfolio);
    EXPECT_TRUE(m.console.scriptDone());
  }
  // The place where ../GROW would have ended up, one folder above the data.
  EXPECT_FALSE(std::filesystem::exists(m.dataDir.parent_path() / "GROW.DTA"));
}

// Declining leads back to the question for the name, not out of the update; the N there is what
// leaves, and no file has been created on the way.
TEST_F(StockMaintenance, NoToANewPortfolioAsksForTheNameAgain) {
  m.console.type("GROWTH").key(keys::Enter);
  expectMessage("GROWTH.DTA Not Found");
  m.console.type("N")
      .check([&](const VideoBuffer&) {
        EXPECT_NE(m.text(24).find("Which portfolio? (N=None) "), std::string::npos);
      })
      .type("N")
      .key(keys::Enter);
  updateStocks(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_FALSE(exists("GROWTH.DTA"));
}

// No answer is queued after F4: the form is left without a further question, and the X typed into
// it is dropped.
TEST_F(StockMaintenance, F4InTheFormLeavesForTheStockMenuWithNothingWritten) {
  writeStockFile(file(), {stockLine("AAA", "1", 1, 100)});
  const RecordBytes before = fileBytes("GROWTH.DTA");
  m.console.type("GROWTH")
      .key(keys::Enter)
      .type("A")
      .type("1")
      .key(keys::Enter)
      .type("X")
      .key(keys::F4);
  updateStocks(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(fileBytes("GROWTH.DTA"), before);
}

// An add moves several records, so a failure must not leave some of them moved. The sync of the
// file is made to fail, and the bytes must be those from before the add.
TEST_F(StockMaintenance, AnAddThatCannotBeSavedChangesNothing) {
  writeStockFile(file(), {stockLine("AAA", "1", 1, 100), stockLine("BBB", "1", 2, 200)});
  const RecordBytes before = fileBytes("GROWTH.DTA");
  testing::FailingCalls failing{.name = "GROWTH.DTA", .syncFails = true};
  // Has to be set before updateStocks runs, as the file is opened and written in there.
  m.app.fileCalls = failing.calls();
  m.console.type("GROWTH").key(keys::Enter).type("A").type("1").key(keys::Enter);
  fillForm({"NEW"});
  expectMessage("GROWTH.DTA could not be written. Nothing was changed.");
  m.console.type("N");
  updateStocks(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(fileBytes("GROWTH.DTA"), before);
}

// The date field takes "/" as its label says; a typed date that is not one
// is the message and the date field again, never a silent zero date.
TEST_F(StockMaintenance, TheDateBoughtIsTheDateTypedOrAskedAgain) {
  writeStockFile(file(), {stockLine("AAA", "1", 1, 100)});
  m.console.type("GROWTH").key(keys::Enter).type("C").type("1").key(keys::Enter);
  // Eight Enters pass the fields in front of the date, which is the ninth.
  for (int k = 0; k < 8; ++k) m.console.key(keys::Enter);
  // The Enter after the date moves on to the tenth field, so F5 is pressed from there and the
  // cursor must be seen to jump back.
  m.console.key(keys::CtrlEnd).type("13/2/79").key(keys::Enter).key(keys::F5);
  expectMessage("Not a date: type month/day/year, e.g. 06/30/91");
  m.console.check([&](const VideoBuffer& v) {  // back on the date, from the next field
    EXPECT_EQ(v.cursor.row, 14);
    EXPECT_EQ(v.cursor.column, 32);
  });
  // The form is still open with its other values, so correcting the date and pressing F5 is enough
  // to save.
  m.console.key(keys::CtrlEnd).type("1/2/89").key(keys::F5).type("N").type("N");
  updateStocks(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(this->records<StockRecord>("GROWTH.DTA")[0].dateBought, packDate(1, 2, 89));
}

TEST_F(StockMaintenance, ANumberTooLargeForItsFieldIsSaidAndTheFormStays) {
  writeStockFile(file(), {stockLine("AAA", "1", 1, 100)});
  const RecordBytes before = fileBytes("GROWTH.DTA");
  m.console.type("GROWTH").key(keys::Enter).type("C").type("1").key(keys::Enter);
  // Four Enters lead to the fifth field, the margin. Its dollars become cents, and this many do
  // not fit.
  for (int k = 0; k < 4; ++k) m.console.key(keys::Enter);
  m.console.key(keys::CtrlEnd).type("999999999").key(keys::F5);
  expectMessage("A number is too large for its field");
  // The message leaves the form open, so F4 is still needed to get out, and it writes nothing.
  m.console.key(keys::F4);
  updateStocks(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(fileBytes("GROWTH.DTA"), before);
}

}  // namespace
}  // namespace tallyup
