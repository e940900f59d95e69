// The stock valuation as the user runs it: the questions, the entry screens
// (typed or retrieved from the price history), the report on the screen and
// the printer, the save and the update of the portfolio file.
#include "portfolio/stock_valuation_screen.h"

#include <gtest/gtest.h>

#include <utility>

#include "kit/colour.h"
#include "kit/conversions.h"
#include "kit/print_destination.h"
#include "support/data_files.h"
#include "support/stock_portfolio.h"

namespace tallyup {
namespace {

using testing::DataDirTest;
using testing::stockLine;
using testing::writeStockFile;

// A report line written from the columns of its items.
std::string columns(std::initializer_list<std::pair<int, std::string>> items) {
  // Columns count from 1, so an item at column 8 first fills the line out to 7 characters. The
  // items have to come in rising order without overlap, because resize would cut off text that
  // already reaches past the next column.
  std::string line;
  for (const auto& [column, text] : items) {
    line.resize(static_cast<std::size_t>(column - 1), ' ');
    line += text;
  }
  return line;
}

// The tests find the report by this heading: the title stands two rows above it and the first
// stock two rows below.
const std::string kColumnLine =
    " QTY   STK   COST  MARGIN  B  PRICE  NTVAL   GAIN %GAIN  %D-I     DIVS   YRDIVS";

// The two bytes of the packed date stand as raw characters at the head of a block in the price
// history, so the expected files are built from them.
std::string keyOf(int month, int day, int year) {
  const PackedDate d = packDate(month, day, year);
  return {static_cast<char>(d[0]), static_cast<char>(d[1])};
}

// ABC: 100 ordinary shares with 1,000.00 on margin; MMF: a money fund whose
// shares count a dollar each; RIV: dividends reinvested, at a broker without
// totals of its own.
std::vector<StockRecord> threeStocks() {
  // Amounts are in cents and dividends are per share: ABC has 4,000.00 paid, 2.00 a year on each
  // share and 50.00 received so far this year.
  StockRecord abc = stockLine("ABC", "1", 100, 400000);
  abc.annualDividend = 200;
  abc.margin = 100000;
  abc.grossDividend = 5000;
  StockRecord mmf = stockLine("MMF", "2", 1000, 100000, "M");
  mmf.annualDividend = 5;
  StockRecord riv = stockLine("RIV", "X", 200, 300000, "R");
  riv.annualDividend = 60;
  riv.grossDividend = 1200;
  return {abc, mmf, riv};
}

// The calls on the console queue keys and checks, which are played when runStockValuation asks for
// input. A test therefore writes its whole script first, runs once, and then asks scriptDone
// whether the run used all of it.
struct StockValuationScreen : DataDirTest {
  Portfolio portfolio;
  void SetUp() override {
    openOutputChannels(m.app);
    writeStockFile(path("GROWTH.DTA"), threeStocks());
  }
  // The as-of date, the portfolio, the margin rate and the retrieval answer.
  void start(const std::string& date = "3/15/91", const std::string& retrieve = "N") {
    // The first three answers end with Enter; the retrieval question takes its single letter
    // without one.
    m.console.type(date)
        .key(keys::Enter)
        .type("GROWTH")
        .key(keys::Enter)
        .type("10")
        .key(keys::Enter)
        .type(retrieve);
  }
  // Price, dividend and shares bought of each stock, then F5.
  void enter(const std::vector<std::string>& fields) {
    // Three fields belong to each stock, in the order of the screen. Ctrl-End clears what the
    // field holds, so the same helper works on an empty and on a filled screen, and an empty
    // string leaves the field blank.
    for (const std::string& f : fields) {
      m.console.key(keys::CtrlEnd);
      if (!f.empty()) m.console.type(f);
      m.console.key(keys::Enter);
    }
    m.console.key(keys::F5);
  }
  void expectMessage(const std::string& text) {
    // The text is captured by value because the check runs long after this function has returned.
    // The blank queued behind it answers the message, so that the run goes on.
    m.console.check([this, text](const VideoBuffer&) {
      EXPECT_NE(m.text(22).find(text), std::string::npos) << m.text(22);
    });
    m.console.key(" ");
  }
  int rowOf(const std::string& text) const {
    // Rows count from 1, which leaves 0 free to mean that the text is not on the screen; the
    // callers assert on that before they use the row.
    for (int row = 1; row <= 25; ++row)
      if (m.text(row).find(text) != std::string::npos) return row;
    return 0;
  }
  std::vector<std::string> printerLines() const {
    const RecordBytes bytes = testing::fileBytes(m.dataDir / "PRINTER.TXT");
    std::vector<std::string> lines;
    std::string text(bytes.begin(), bytes.end());
    // A text that ends with CR LF gives no empty last line, while a last piece without the line
    // end is still kept.
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = text.find("\r\n", at);
      lines.push_back(text.substr(at, end - at));
      if (end == std::string::npos) break;
      at = end + 2;
    }
    return lines;
  }
};

// One run goes through all four results: the screen, the printer file, the saved prices and the
// updated portfolio. The three types of stock each take another path, so one set of answers shows
// how they differ.
TEST_F(StockValuationScreen, TypedTheValuationIsPrintedSavedAndThePortfolioUpdated) {
  start();
  m.console.check([&](const VideoBuffer&) {
    EXPECT_EQ(m.text(4, 28, 51), "ENTER CURRENT STOCK DATA");
    EXPECT_EQ(m.text(24, 2, 78), "F4 = Cancel" + std::string(55, ' ') + "F5 = Accept");
    EXPECT_EQ(m.text(6, 3, 13), "Stock: ABC ");
    EXPECT_EQ(
        m.text(8, 3, 68),
        columns(
            {{1, "Stock: RIV "}, {16, "Price: "}, {32, "Div: "}, {45, "Number Shares Bought: "}}));
  });
  // ABC is at 50.00 with .50 of dividend, MMF at 1.00 with 250 shares bought, and RIV at 20.00
  // with 12.00 reinvested in half a share.
  enter({"50", ".5", "", "1", "", "250", "20", "12", ".5"});
  m.console
      .check([&](const VideoBuffer&) {
        const int columnsRow = rowOf(kColumnLine);
        ASSERT_GT(columnsRow, 1);
        EXPECT_NE(m.text(columnsRow - 2).find("GROWTH.DTA PORTFOLIO VALUE as of 03/15/91"),
                  std::string::npos);
        // Position 36 of the row is column 37, where NTVAL begins.
        EXPECT_EQ(m.text(columnsRow + 2, 1, 42).substr(36), "  3903");  // 5000 - 97 - 1000
      })
      .key(" ")
      .type("N")   // corrections
      .type("Y")   // save
      .type("Y");  // print
  expectMessage("Align paper in printer before continuing.");
  m.console
      .type("N")   // laser printer
      .type("Y");  // update
  runStockValuation(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());

  const std::vector<std::string> lines = printerLines();
  // What comes before the heading is searched for the title alone; from the heading to the end of
  // the printout, each line has to match exactly.
  std::size_t at = 0;
  while (at < lines.size() && lines[at] != kColumnLine) ++at;
  ASSERT_LT(at, lines.size());
  std::string header;
  for (std::size_t k = 0; k < at; ++k) header += lines[k];
  EXPECT_NE(header.find("GROWTH.DTA PORTFOLIO VALUE as of 03/15/91"), std::string::npos);
  const std::vector<std::string> report(lines.begin() + static_cast<std::ptrdiff_t>(at),
                                        lines.end());
  // RIV shows how the figures hang together. Its 200.5 shares count as 200, and the cost is 3000 +
  // 12 = 3012. The gain is 884, taken as a percentage of the 3,000.00 stored as paid, which gives
  // 29.5; 3012 would give 29.3. Its broker X gets no line of its own, though its amounts are in
  // the totals: 4000 + 1250 + 3012 = 8262.
  const std::vector<std::string> expected{
      kColumnLine,
      "",
      columns({{1, " 100 "},
               {8, "ABC "},
               {13, " 4000"},
               {21, " 1000"},
               {28, "1"},
               {30, " 50.00"},
               {37, "  3903"},
               {44, "   -97"},
               {51, " -2.4"},
               {58, " 2.6"},
               {65, "  0.50"},
               {73, "  50.50"}}),
      columns({{1, " 1250 "},
               {8, "MMF "},
               {13, " 1250"},
               {21, "    0"},
               {28, "2"},
               {30, "  1.00"},
               {37, "  1250"},
               {44, "     0"},
               {51, "  0.0"},
               {58, " 5.0"},
               {65, "  0.00"},
               {73, "   0.00"}}),
      columns({{1, " 200 "},
               {8, "RIV "},
               {13, " 3012"},
               {21, "    0"},
               {28, "X"},
               {30, " 20.00"},
               {37, "  3896"},
               {44, "   884"},
               {51, " 29.5"},
               {58, " 3.1"},
               {65, " 12.00"},
               {73, "  24.00"}}),
      "",
      columns({{1, "   TOTALS"},
               {12, "  8262"},
               {19, "   1000"},
               {37, "  9049"},
               {44, "   787"},
               {64, "  12.50"},
               {73, "  74.50"}}),
      "",
      columns({{1, "Broker #1:"}, {12, "  4000"}, {20, "  1000"}, {37, "  3903"}}),
      columns({{1, "Broker #2:"}, {12, "  1250"}, {20, "     0"}, {37, "  1250"}}),
  };
  EXPECT_EQ(report, expected);

  // The save keeps the numbers as they were typed, ".5" without a leading zero, and writes 0 for a
  // field left blank. The date key has no quotes here, whereas the symbols do.
  const RecordBytes prices = fileBytes("GROWPRIC.Dat");
  EXPECT_EQ(std::string(prices.begin(), prices.end()),
            keyOf(3, 15, 91) + ", 0 , 0 , 0 \r\n\"ABC \",50,.5,0\r\n\"MMF \",1,0,250\r\n" +
                "\"RIV \",20,12,.5\r\n");

  const auto records = this->records<StockRecord>("GROWTH.DTA");
  // Three stocks and the end record, which the update has to write back behind them.
  ASSERT_EQ(records.size(), 4U);
  std::vector<StockRecord> updated = threeStocks();
  // The report and the file round differently: RIV is valued at 200 whole shares, but its record
  // keeps the 200.5.
  updated[0].grossDividend = 5050;  // N: the dividend received counts in the year
  updated[1].shares = 1250;         // M: 250 shares bought at a dollar
  updated[1].amountPaid = 125000;
  updated[2].shares = 200.5F;  // R: the reinvested dividend bought half a share
  updated[2].amountPaid = 301200;
  updated[2].grossDividend = 2400;
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(records[k].encode(), updated[k].encode()) << k;
  EXPECT_TRUE(records[3].isEndRecord());
}

TEST_F(StockValuationScreen, RetrievedPricesOfEitherHeaderFormFillTheFirstScreen) {
  // Two blocks stand one behind the other, the first with its key in quotes and the second
  // without. The reader has to know both forms, also to see where the first block ends.
  const std::string history = "\"" + keyOf(3, 14, 91) +
                              "\",0,0,0\r\n\"ABC \",48,0,0\r\n\"MMF \",1.5,0,10\r\n" +
                              keyOf(3, 15, 91) + ", 0 , 0 , 0 \r\n\"ABC \",50,.5,0\r\n";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the run reads it.
  std::ofstream(path("GROWPRIC.Dat"), std::ios::binary) << history;
  struct Case {
    std::string date;
    std::vector<std::string> row6, row7;
  };
  const Case cases[] = {
      {"3/14/91", {"48", "0", "0"}, {"1.5", "0", "10"}},  // the quoted header a save copied
      {"3/15/91", {"50", ".5", "0"}, {"", "", ""}},       // a short block leaves rows empty
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    // Each case ends with F4, before the save, so the second one reads the same history as the
    // first.
    start(c.date, "Y");
    m.console
        .check([&](const VideoBuffer&) {
          // Price, dividend and shares bought begin at these columns, each seven characters wide.
          const int fields[] = {25, 39, 69};
          for (int f = 0; f < 3; ++f) {
            const std::string six = c.row6[static_cast<std::size_t>(f)];
            const std::string seven = c.row7[static_cast<std::size_t>(f)];
            // The first field is being edited: the editor fills it out.
            const char pad = f == 0 ? '\xB1' : ' ';
            EXPECT_EQ(m.text(6, fields[f], fields[f] + 6), six + std::string(7 - six.size(), pad));
            if (!seven.empty()) {
              EXPECT_EQ(m.text(7, fields[f], fields[f] + 6),
                        seven + std::string(7 - seven.size(), ' '));
            }
          }
          EXPECT_EQ(m.attr(6, 25),
                    textAttribute(m.app.shared.textColour + 8, m.app.shared.backColour));
        })
        .key(keys::F4);
    runStockValuation(m.app, portfolio);
    EXPECT_TRUE(m.console.scriptDone());
  }
}

// Two different messages: the first run finds no price file, the second finds one without a block
// for the date asked. In both the entry screen still opens, and the filler in the price field
// shows that nothing was put there.
TEST_F(StockValuationScreen, MissingHistoryIsSaidAndTheScreenStartsEmpty) {
  start("3/15/91", "Y");
  expectMessage("Previous Data Not Available");
  m.console.key(keys::F4);
  runStockValuation(m.app, portfolio);
  std::ofstream(path("GROWPRIC.Dat"), std::ios::binary)
      << keyOf(3, 14, 91) << ", 0 , 0 , 0 \r\n\"ABC \",48,0,0\r\n";
  start("3/15/91", "Y");
  expectMessage("DATA NOT FOUND");
  m.console.check([&](const VideoBuffer&) { EXPECT_EQ(m.text(6, 25, 26), std::string(2, '\xB1')); })
      .key(keys::F4);
  runStockValuation(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());
}

// After the message the question comes back, and N in place of a name ends the run. Asking for a
// portfolio that is not there must not create its file.
TEST_F(StockValuationScreen, APortfolioNotFoundIsSaidAndAskedAgain) {
  m.console.type("3/15/91").key(keys::Enter).type("VALUE").key(keys::Enter);
  expectMessage("VALUE.DTA Not Found");
  m.console
      .check([&](const VideoBuffer&) {
        EXPECT_NE(m.text(24).find("Which portfolio? "), std::string::npos);
      })
      .type("N")
      .key(keys::Enter);
  runStockValuation(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_FALSE(exists("VALUE.DTA"));
}

// Rows 6 to 22 hold 17 stocks, so S18 opens the second screen at row 6 again. Row 9 has to be
// blank there, or S4 from the first screen would still show below S20.
TEST_F(StockValuationScreen, TwentyStocksTakeTwoScreensOfSeventeenAndThree) {
  std::vector<StockRecord> twenty;
  for (int k = 1; k <= 20; ++k) twenty.push_back(stockLine("S" + std::to_string(k), "1", 100, 0));
  writeStockFile(path("GROWTH.DTA"), twenty);
  start();
  m.console
      .check([&](const VideoBuffer&) {
        EXPECT_EQ(m.text(6, 3, 13), "Stock: S1  ");
        EXPECT_EQ(m.text(22, 3, 13), "Stock: S17 ");
      })
      .key(keys::F5)
      .check([&](const VideoBuffer&) {
        EXPECT_EQ(m.text(6, 3, 13), "Stock: S18 ");
        EXPECT_EQ(m.text(8, 3, 13), "Stock: S20 ");
        EXPECT_EQ(m.text(9, 3, 13), std::string(11, ' '));
      })
      .key(keys::F4);
  runStockValuation(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());
}

// Going back for corrections must bring up the typed text and not the stored stocks. One price is
// changed and F5 accepts the rest as it stands, so ABC goes from 3903 to 6000 - 97 - 1000 = 4903.
TEST_F(StockValuationScreen, CorrectionsStartFromTheTypedValues) {
  start();
  enter({"50", ".5", "", "1", "", "250", "20", "12", ".5"});
  m.console.key(" ")
      .type("Y")
      .check([&](const VideoBuffer&) {
        EXPECT_EQ(m.text(6, 25, 31), "50\xB1\xB1\xB1\xB1\xB1");
        EXPECT_EQ(m.text(6, 39, 45), ".5     ");
        EXPECT_EQ(m.text(8, 69, 75), ".5     ");
      })
      .key(keys::CtrlEnd)
      .type("60")
      .key(keys::F5)
      .check([&](const VideoBuffer&) {
        const int row = rowOf("ABC ");
        ASSERT_GT(row, 0);
        EXPECT_EQ(m.text(row, 30, 42), " 60.00   4903");  // 6000 - 97 - 1000
      })
      .key(" ")
      .type("N")
      .type("N")
      .type("N")
      .type("N");
  runStockValuation(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());
  // The last four answers were no to corrections, save, print and update, so the entered dividend
  // must not have reached the file.
  EXPECT_EQ(records<StockRecord>("GROWTH.DTA").front().encode(), threeStocks().front().encode());
}

TEST_F(StockValuationScreen, FiguresThatDivideByZeroAreLeftEmpty) {
  // Nothing paid (no %GAIN), and no shares at no price (no net value, no %D-I).
  writeStockFile(path("GROWTH.DTA"),
                 {stockLine("GIFT", "1", 10, 0), stockLine("NONE", "1", 0, 500)});
  start();
  // GIFT is priced at 20.00 with nothing paid for it; NONE has neither shares nor a price.
  enter({"20", "", "", "0", "", ""});
  m.console
      .check([&](const VideoBuffer&) {
        const int gift = rowOf("GIFT");
        ASSERT_GT(gift, 0);
        EXPECT_EQ(m.text(gift, 51, 55), std::string(5, ' '));  // no %GAIN
        // A dividend of nothing over a real net value is a true zero and is printed, unlike the
        // blank for a figure that cannot be worked out.
        EXPECT_EQ(m.text(gift, 58, 61), " 0.0");
        EXPECT_EQ(m.text(gift + 1, 1, 11), " 0     NONE");
        EXPECT_EQ(m.text(gift + 1, 58, 61), std::string(4, ' '));  // no %D-I
      })
      .key(" ")
      .type("N")
      .type("N")
      .type("N")
      .type("N");
  runStockValuation(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());
}

// The write fails either at the save or at the update. The message names the file, the run carries
// on with its next question, and the bytes on the disk stay as they were.
TEST_F(StockValuationScreen, ASaveOrUpdateThatCannotBeWrittenChangesNothing) {
  struct Case {
    std::string file, message;
    bool atSave;  // else at the update
  };
  const Case cases[] = {
      {"GROWPRIC.Dat", "GROWPRIC.Dat is read-only. Nothing was saved.", true},
      {"GROWTH.DTA", "GROWTH.DTA is read-only. Nothing was changed.", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // An older block is put there afresh, so there is something to lose if a failed save had
    // already begun to write.
    std::ofstream(path("GROWPRIC.Dat"), std::ios::binary)
        << keyOf(3, 14, 91) << ", 0 , 0 , 0 \r\n\"ABC \",48,0,0\r\n";
    // Read anew for each case, because the first case goes on to update GROWTH.DTA after its save
    // was refused.
    const RecordBytes before = fileBytes(c.file);
    testing::FailingCalls failing{.name = c.file, .readOnly = true};
    m.app.fileCalls = failing.calls();
    start();
    enter({"50", ".5", "", "1", "", "250", "20", "12", ".5"});
    m.console.key(" ").type("N").type("Y");  // no corrections, save
    // The script has to hold the message where it appears: before the print question for the save,
    // after the last answer for the update.
    if (c.atSave) expectMessage(c.message);
    m.console.type("N").type("Y");  // not printed, update
    if (!c.atSave) expectMessage(c.message);
    runStockValuation(m.app, portfolio);
    EXPECT_TRUE(m.console.scriptDone());
    EXPECT_EQ(fileBytes(c.file), before);
  }
}

}  // namespace
}  // namespace tallyup
