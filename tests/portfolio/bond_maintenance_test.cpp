// The bond file's maintenance on the screen: the list of lines, change, add
// and delete keeping the end record, and clearing the year's interest.
#include "portfolio/bond_maintenance.h"

#include <gtest/gtest.h>

#include "portfolio/bond_lines.h"
#include "portfolio/bond_screen_fixture.h"

namespace tallyup {
namespace {

using testing::bond;
using testing::BondScreenTest;
using testing::kFund;
using testing::kReinvest;
using testing::kTulsa;
using testing::readBondFile;

TEST(BondLines, AddingMovesTheLinesAndTheEndRecordDown) {
  const BondRecord added = bond("B", "S", 5, "NEW", 500);
  const BondRecord end = asEndRecord(kFund);
  const std::vector<BondRecord> three = {kTulsa, kFund, kReinvest, end};
  struct Case {
    std::vector<BondRecord> records;
    // The line number, counted from 1; when adding, one past the last line is allowed.
    int n;
    // The number of the first record to write, then the records that go there and after it.
    BondRecordWrites writes;
  };
  const Case cases[] = {
      {three, 1, {1, {added, kTulsa, kFund, kReinvest, asEndRecord(added)}}},
      {three, 3, {3, {added, kReinvest, asEndRecord(added)}}},
      {three, 4, {4, {added, asEndRecord(added)}}},
      {{end}, 1, {1, {added, asEndRecord(added)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(addBondLine(c.records, c.n, added), c.writes);
  }
}

TEST(BondLines, DeletingMovesTheLinesAndTheEndRecordUp) {
  const BondRecord end = asEndRecord(kFund);
  const std::vector<BondRecord> three = {kTulsa, kFund, kReinvest, end};
  struct Case {
    std::vector<BondRecord> records;
    int n;
    BondRecordWrites writes;
  };
  const Case cases[] = {
      {three, 1, {1, {kFund, kReinvest, end}}},
      {three, 2, {2, {kReinvest, end}}},
      // The last line: the buffer holds that line, which becomes the end record.
      {three, 3, {3, {asEndRecord(kReinvest)}}},
      {{kTulsa, end}, 1, {1, {asEndRecord(kTulsa)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(deleteBondLine(c.records, c.n), c.writes);
  }
}

struct BondMaintenance : BondScreenTest {
  // Reads the file from disk again, so the checks do not depend on what the program holds in
  // memory. The result includes the end record and whatever lies after it, which is why sizes
  // exceed the number of lines.
  std::vector<BondRecord> file() const { return readBondFile(m.dataDir / "BONDS91.DTA"); }
};

TEST_F(BondMaintenance, TheListPutsEachItemAtItsColumn) {
  BondRecord late = kFund;
  late.firstPaymentMonth = 11;  // ends at column 73: the amount moves to the next row
  open({kTulsa, late});
  struct Item {
    int row, column;
    std::string text;
  };
  // The last item shows the wrapped amount: 72 blanks and eight more characters put its final
  // digit in column 80 of row 5, while row 4 ends after the month.
  const Item items[] = {
      {1, 1, "LN TYP TX? QTY     BOND OR FUND                BKR  COST   RETURN FREQ M  DIVS"},
      {3, 1, "1   B  N  10 "},
      {3, 20, "CITY OF TULSA 7%             A 10000.00  70.00   2  3  350.00"},
      {4, 1, "2   F  S  250.5 "},
      {4, 20, "NUVEEN TAX FREE              A  2500.00   0.65   12 11 "},
      {5, 1, std::string(72, ' ') + "   16.25"},
  };
  // No key comes between these checks, so they all look at the same finished list. N then leaves
  // at the choice.
  for (const Item& item : items) m.console.check(at(item.row, item.column, item.text));
  m.console.type("N");
  updateBonds(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());
}

TEST_F(BondMaintenance, AddingAtLineOneMovesTheOthersAndTheEndRecord) {
  open({kTulsa, kFund, kReinvest});
  // With three lines, a new one may go in at 1 to 4, so 5 is refused and the number is asked for
  // again after a key.
  m.console.check(onRow(24, "Delete, Add, or Change Line? "))
      .type("A")
      .check(onRow(4, "ADD A RECORD"))
      .check(onRow(24, "What is number of line to add? "))
      .type("5")
      .key(keys::Enter)
      .check(onRow(22, "Line Number Error!"))
      .key(" ")
      .type("1")
      .key(keys::Enter)
      .check(onRow(4, "BOND/FUND INFORMATION FORM"))
      .check(at(6, 6, "Type (B,F or R)"));
  // The texts go in the order of the form's ten fields, from type to this year's interest.
  typeForm({"b", "n", "5", "ATLANTA AIRPORT", "x", "0.125", "10.5", "2", "7", "0"});
  m.console.check(onRow(24, "More updates to this file? ")).type("N");
  updateBonds(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());

  const std::vector<BondRecord> records = file();
  // Three old lines, the new one and the end record.
  ASSERT_EQ(records.size(), 5U);
  const BondRecord& added = records[0];
  EXPECT_EQ(added.type, "B");
  EXPECT_EQ(added.taxStatus, "N");
  EXPECT_EQ(added.quantity, 5);
  // Names come back from the file padded with blanks to 30 characters; this one has 15 of its own.
  EXPECT_EQ(added.name, "ATLANTA AIRPORT" + std::string(15, ' '));
  EXPECT_EQ(added.broker, "x");
  EXPECT_EQ(added.totalCost, 12);  // 12.5 cents to the even neighbour
  EXPECT_EQ(added.annualReturn, 1050);
  EXPECT_EQ(added.paymentsPerYear, 2);
  EXPECT_EQ(added.firstPaymentMonth, 7);
  // Comparing the encoded records covers all stored bytes, so the line has moved without any
  // change.
  EXPECT_EQ(records[1].encode(), kTulsa.encode());
  EXPECT_EQ(records[2].name, kFund.name + std::string(15, ' '));
  EXPECT_EQ(records[3].quantity, kReinvest.quantity);
  EXPECT_TRUE(records[4].isEndRecord());
  EXPECT_EQ(portfolio.bonds->bondCount, 4);
}

TEST_F(BondMaintenance, DeletingTheOnlyLineLeavesTheEndRecordFirst) {
  open({kTulsa});
  // A one-line file refuses 2 here, although adding would accept it: a deletion needs a line that
  // exists.
  m.console.type("D")
      .check(onRow(24, "Which line do you want to delete"))
      .type("2")
      .key(keys::Enter)
      .check(onRow(22, "Error in Line Number!"))
      .key(" ")
      .type("1")
      .key(keys::Enter)
      .check(at(3, 1, std::string(20, ' ')))  // the list has no line left
      .type("N");
  updateBonds(m.app, portfolio);
  EXPECT_EQ(portfolio.bonds->bondCount, 0);
  const std::vector<BondRecord> records = file();
  // The file does not get shorter. Record 1 has become the end record and the old one still lies
  // behind it, so the count of 0 follows from the end record and not from the file's size.
  ASSERT_EQ(records.size(), 2U);
  EXPECT_TRUE(records[0].isEndRecord());
}

TEST_F(BondMaintenance, AnEmptyFileSaysItHasNoLineToChangeOrDelete) {
  open({});
  const struct {
    const char* choice;
    const char* message;
  } cases[] = {{"C", "The file has no line to change"}, {"D", "The file has no line to delete"}};
  // Y after each message returns to the choice, so both cases run within one call. The last N is
  // given at the choice itself.
  for (const auto& c : cases)
    m.console.type(c.choice)
        .check(onRow(22, c.message))
        .key(" ")
        .check(onRow(24, "More updates to this file? "))
        .type("Y");
  m.console.type("N");
  updateBonds(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(file().size(), 1U);
}

TEST_F(BondMaintenance, AChangeShowsTheRecordAndWritesTheTypedFields) {
  open({kTulsa, kFund});
  m.console.type("C")
      .check(onRow(4, "MODIFY A BOND RECORD"))
      .type("3")
      .key(keys::Enter)
      .check(onRow(22, "TRY AGAIN"))
      .key(" ")
      .type("2")
      .key(keys::Enter)
      .check(at(6, 22, "F"))
      .check(at(8, 25, "250.5"))
      .check(at(10, 23, "NUVEEN TAX FREE "))
      .check(at(12, 51, "2500.00"))
      .key(keys::Enter)
      .type("y")
      .key(keys::F5)
      .check(onRow(24, "More changes to this file? "))
      .type("N")
      .check(onRow(24, "More updates to this file? "))
      .type("N");
  updateBonds(m.app, portfolio);
  const std::vector<BondRecord> records = file();
  EXPECT_EQ(records[0].encode(), kTulsa.encode());
  EXPECT_EQ(records[1].taxStatus, "Y");
  // The cost went out to the form as 2500.00 and came back as the same number of cents, so fields
  // that were not touched keep their values.
  EXPECT_EQ(records[1].totalCost, kFund.totalCost);
  EXPECT_EQ(records[1].interestThisYear, kFund.interestThisYear);
  EXPECT_TRUE(records[2].isEndRecord());
}

TEST_F(BondMaintenance, F4InTheFormWritesNothingAndEscAtTheChoiceIsTheBondMenu) {
  open({kTulsa});
  // F has already been typed into the form when F4 leaves it, and it must not reach the file. The
  // second call is given nothing but Esc and has to return at the choice.
  m.console.type("A").type("1").key(keys::Enter).type("F").key(keys::F4);
  updateBonds(m.app, portfolio);
  m.console.key(keys::Esc);
  updateBonds(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());
  // The one line and its end record, as opened.
  EXPECT_EQ(file().size(), 2U);
}

TEST_F(BondMaintenance, ASixtyNinthLineIsRefused) {
  open(std::vector<BondRecord>(68, kTulsa));
  // The list of 68 lines pauses after every 20.
  auto listPages = [&] {
    for (int page = 0; page < 3; ++page)
      m.console.check(onRow(24, "PRESS 'C' TO CONTINUE, 'Q' TO QUIT")).type("C");
  };
  listPages();
  // The refusal follows the A at once, before a line number or any field is asked for.
  m.console.type("A").check(onRow(22, "The bond file holds 68 lines at most")).key(" ");
  // The list is shown again after the message, so its three pauses have to be answered a second
  // time.
  listPages();
  m.console.check(onRow(24, "More updates to this file? ")).type("N");
  updateBonds(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(file().size(), 69U);
}

TEST_F(BondMaintenance, ZeroingClearsEveryLinesInterestOnlyAfterYes) {
  open({kTulsa, kFund});
  // The first run answers N and must leave the file alone; the second answers Y. Of the fields,
  // the interest becomes 0 while the cost stays.
  m.console.check(onRow(24, "Do you wish to make all dividends zero?")).type("N");
  zeroYearInterest(m.app, portfolio);
  EXPECT_EQ(file()[0].interestThisYear, kTulsa.interestThisYear);
  m.console.type("Y");
  zeroYearInterest(m.app, portfolio);
  const std::vector<BondRecord> records = file();
  EXPECT_EQ(records[0].interestThisYear, 0);
  EXPECT_EQ(records[1].interestThisYear, 0);
  EXPECT_EQ(records[1].totalCost, kFund.totalCost);
  EXPECT_TRUE(records[2].isEndRecord());
}

// Another program on the same folder, with the same bond file open.
struct SharedBondFile : BondMaintenance {
  BondFile other() const {
    // Opens the same path a second time while the portfolio keeps its own file open, as a second
    // program would.
    return BondFile::open(portfolio.bonds->file.path(), FileAccess::Update);
  }
  // The other program's lines written over the file.
  auto otherWrites(std::vector<BondRecord> lines) {
    // The given lines get an end record of their own. Records beyond it are left as they were, so
    // a shorter list leaves old ones behind.
    lines.push_back(asEndRecord({}));
    // The returned function runs later, as a step of the console's script. It holds its own copy
    // of the lines because the parameter is gone by then.
    return [this, lines](const VideoBuffer&) {
      BondFile file = other();
      for (std::size_t k = 0; k < lines.size(); ++k)
        ASSERT_TRUE(file.write(static_cast<int>(k) + 1, lines[k]));
    };
  }
};

TEST_F(SharedBondFile, AnAddOverLinesAnotherProgramChangedSinceTheListIsRefusedAndListedAgain) {
  open({kTulsa, kFund});
  // The other program writes after the line number has been entered and before the form is filled
  // in, that is, between the list and the write.
  m.console.type("A").type("1").key(keys::Enter).check(otherWrites({kTulsa, kFund, kReinvest}));
  typeForm({"b", "n", "5", "ATLANTA AIRPORT", "x", "1", "1", "2", "7", "0"});
  m.console.check(onRow(22, "was changed by another TALLYUP program. List it again."))
      .key(" ")
      .check(at(5, 1, "3   R"))  // the list again, with the other program's line
      .check(onRow(24, "More updates to this file? "))
      .type("N");
  updateBonds(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());
  const std::vector<BondRecord> records = file();
  // Three lines and an end record, all from the other program; the typed bond is in none of them.
  ASSERT_EQ(records.size(), 4U);
  EXPECT_EQ(records[2].encode(), kReinvest.encode());
  EXPECT_TRUE(records[3].isEndRecord());
}

TEST_F(SharedBondFile, AChangeAfterAnotherProgramDeletedALineIsRefused) {
  open({kTulsa, kFund});
  // The other program leaves one line, so record 2, which is being changed here, has become the
  // end record. Writing the form there would have removed the end of the file's lines.
  m.console.type("C").type("2").key(keys::Enter).check(otherWrites({kFund}));
  m.console.key(keys::Enter).type("y").key(keys::F5);
  m.console.check(onRow(22, "was changed by another TALLYUP program. List it again."))
      .key(" ")
      .check(at(3, 1, "1   F"))
      .check(at(4, 1, "    "))
      .type("N");
  updateBonds(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());
  const std::vector<BondRecord> records = file();
  ASSERT_EQ(records.size(), 3U);  // the other's end record, and what lay after it before
  EXPECT_EQ(records[0].encode(), kFund.encode());
  EXPECT_TRUE(records[1].isEndRecord());
}

TEST_F(SharedBondFile, TheFileKeptOpenIsReadAfreshForEachOperation) {
  open({kTulsa});
  // Called directly, before the update starts, so the portfolio's file was opened when it had a
  // single line. The argument merely fits the function's signature and is not used.
  otherWrites({kTulsa, kFund})(m.video);
  m.console.check(at(4, 1, "2   F")).type("D").type("1").key(keys::Enter);
  m.console.check(at(3, 1, "1   F")).type("N");
  updateBonds(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());
  const std::vector<BondRecord> records = file();
  EXPECT_EQ(records[0].encode(), kFund.encode());
  EXPECT_TRUE(records[1].isEndRecord());
}

}  // namespace
}  // namespace tallyup
