/*
 * Runs the chart command in process on a data folder filled by the fixture and checks its exit
 * status, messages and pictures. The pixel tests draw a small PNG, read it back and look at points
 * that a ChartLayout computes from the expected amounts, so no reference picture is stored. This
 * works only while the test's layout has the command's size and values. Titles and labels are
 * looked up as text in SVG and PDF output instead.
 */
#include "commands/chart_command.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "bank/bank_test_file.h"
#include "business/journal_record.h"
#include "commands/chart_layout.h"
#include "commands/chart_series.h"
#include "commands/chart_test_records.h"
#include "commands/command_test_files.h"
#include "commands/year_books.h"
#include "portfolio/bond_price_history.h"
#include "portfolio/bond_record.h"
#include "portfolio/stock_price_history.h"
#include "support/current_directory.h"
#include "support/data_files.h"
#include "support/stock_portfolio.h"
#include "support/test_machine.h"

namespace tallyup {
namespace {

using testing::bankRecord;
using testing::bond;
using testing::fileContents;
using testing::posting;
using testing::writeBankFile;
using testing::writeFile;
namespace fs = std::filesystem;

// Both sizes must agree with the 480x300 passed in png(), or the computed points would fall
// elsewhere in the picture. It is also the smallest size the command accepts.
constexpr int kWidth = 480;
constexpr int kHeight = 300;

// A PNG read back, its pixels as cairo holds them (0x00RRGGBB).
class Picture {
 public:
  // cairo calls readBytes from within this constructor, as often as it needs more data. png_ and
  // at_ are ready by then, since members are initialised before the body runs.
  explicit Picture(const std::string& png) : png_(png) {
    surface_ = cairo_image_surface_create_from_png_stream(readBytes, this);
  }
  ~Picture() { cairo_surface_destroy(surface_); }
  // A copy would destroy the same surface a second time.
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  // Has to be asserted before any pixel is looked at: after a failed read cairo returns a surface
  // in an error state, which has no pixel data.
  bool read() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
  int width() const { return cairo_image_surface_get_width(surface_); }
  int height() const { return cairo_image_surface_get_height(surface_); }
  // The stride counts bytes, so the row is found on the byte pointer before the cast to pixels.
  // Coordinates are cut to whole numbers, and the point must lie inside the picture. The mask
  // drops the top byte, leaving only the colour.
  std::uint32_t at(double x, double y) const {
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<int>(y) * stride);
    return row[static_cast<int>(x)] & 0xffffff;
  }
  // Whether a pixel within one of the point has the colour (give or take
  // the edge's smoothing).
  bool near(double x, double y, std::uint32_t colour) const {
    // The neighbours are read too, so the point must be at least one pixel in from the picture's
    // edges.
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (alike(at(x + dx, y + dy), colour)) return true;
    return false;
  }
  // Each of the three channels may differ by up to 24 of 255: 0xff0000 and 0xe70000 are alike,
  // 0xff0000 and 0xe60000 are not. The casts to int come before the subtraction, which would wrap
  // around in unsigned arithmetic.
  static bool alike(std::uint32_t a, std::uint32_t b) {
    for (int shift = 0; shift < 24; shift += 8)
      if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) >
          24)
        return false;
    return true;
  }

 private:
  // cairo wants exactly length bytes or an error, so a short remainder is a failure and not a
  // partial read. at_ moves only after that check and so never passes the end, which keeps the
  // subtraction from wrapping.
  static cairo_status_t readBytes(void* closure, unsigned char* data, unsigned int length) {
    auto* self = static_cast<Picture*>(closure);
    if (self->png_.size() - self->at_ < length) return CAIRO_STATUS_READ_ERROR;
    self->png_.copy(reinterpret_cast<char*>(data), length, self->at_);
    self->at_ += length;
    return CAIRO_STATUS_SUCCESS;
  }
  std::string png_;
  std::size_t at_ = 0;
  cairo_surface_t* surface_ = nullptr;
};

// Channels run from 0 to 1, and adding 0.5 rounds to the nearest byte: 0.5 gives 127.5 + 0.5 =
// 128.
std::uint32_t rgb(const Colour& c) {
  const auto byte = [](double v) { return static_cast<std::uint32_t>(v * 255 + 0.5); };
  return byte(c.red) << 16 | byte(c.green) << 8 | byte(c.blue);
}
constexpr std::uint32_t kWhite = 0xffffff;

// The result is a point held in a Rect, its width and height zero. The middle of a bar is clear of
// the smoothed edges, so its colour can be compared exactly.
Rect centreOf(const Rect& r) {
  return {r.x + r.width / 2, r.y + r.height / 2, 0, 0};
}

BankRecord dated(BankRecord record, PackedDate date) {
  record.date = date;
  return record;
}

struct ChartCommandTest : ::testing::Test {
  // folder refers to a member of m, so m is declared first.
  testing::TestMachine m;
  const fs::path& folder = m.dataDir;

  // Two accounts, a tax file, a business and both kinds of portfolio.
  ChartCommandTest() {
    // Account 1 runs from 100000 to 80000 and 70000 in March, then to 120000 in June. The two
    // withdrawals have different budget codes in one month, which gives the spending chart a bar
    // to stack.
    writeBankFile(
        (folder / "BANK193.DAT").string(),
        {dated(bankRecord("D", 0, 100000, "C", "Pay", "", ""), packDate(1, 4, 93)),
         dated(bankRecord("W", 101, -20000, "O", "Shop", "", "HOM"), packDate(3, 1, 93)),
         dated(bankRecord("W", 102, -10000, "C", "Garage", "", "CAR"), packDate(3, 15, 93)),
         dated(bankRecord("D", 0, 50000, "O", "Pay", "", ""), packDate(6, 1, 93))});
    writeBankFile((folder / "BANK293.DAT").string(),
                  {dated(bankRecord("D", 0, 30000, "O", "Gift", "", ""), packDate(2, 1, 93))});
    DataFile<TaxRecord> taxes{RecordFile((folder / "TAXES93.DAT").string(), kTaxRecordLength)};
    // One amount received and one paid, so that both colours of the ranked chart occur.
    for (const auto& [code, cents] : {std::pair{1, 500000}, std::pair{12, -17000}}) {
      TaxRecord r;
      r.code = static_cast<std::int16_t>(code);
      r.amount = cents;
      r.date = packDate(3, 4, 93);
      taxes.append(r);
    }
    DataFile<JournalRecord> journal{
        RecordFile((folder / "ACME.ACC").string(), kJournalRecordLength)};
    // The charts count the first posting as $1,200.00 of March income and the second as $400.00 of
    // March expenses.
    journal.append(posting(packDate(3, 5, 93), 120000, 1, 11));
    journal.append(posting(packDate(3, 9, 93), 40000, 16, 1));
    DataFile<BondRecord> bonds{RecordFile((folder / "BONDS93.DTA").string(), kBondRecordLength)};
    bonds.append(bond("B", 10, "US TREASURY 8% 2001"));
    bonds.append(asEndRecord(BondRecord{}));
    std::string history;
    for (const auto& [date, price] :
         {std::pair{packDate(1, 31, 93), 98.5}, {packDate(6, 30, 93), 110.0}})
      history = saveBondPrices(history, {date, {{"US TREASURY 8% 2001        ", price, 0}}});
    writeFile(folder / kBondPriceFileName, history);
    testing::writeStockFile((folder / "GROWTH.DTA").string(),
                            {testing::stockLine("XYZ ", "1", 50, 50000, "M")});
    writeFile(folder / stockPriceFileName("GROWTH"),
              saveStockPrices("", {packDate(2, 1, 93), {{"XYZ ", 10, 0, 0}}}));
  }

  struct Outcome {
    int status;
    std::string out, err;
  };
  // The data folder goes in front of the test's own arguments. An empty path stands for the
  // fixture's folder.
  Outcome run(std::vector<std::string> arguments, const fs::path& data = {}) const {
    arguments.insert(arguments.begin(), {"--data", (data.empty() ? folder : data).string()});
    std::ostringstream out, err;
    const int status = runChartCommand(arguments, out, err);
    return {status, out.str(), err.str()};
  }
  // The kind drawn as a small PNG.
  std::string png(const std::vector<std::string>& kind) const {
    // Every call overwrites chart.png, so its bytes are returned rather than its path. A failed
    // run is only recorded here, because gtest's ASSERT macros cannot be used in a function that
    // returns a value. The callers stop at their own check of read().
    std::vector<std::string> arguments = kind;
    for (const char* a : {"--year", "93", "--size", "480x300", "--out"}) arguments.push_back(a);
    arguments.push_back((folder / "chart.png").string());
    const Outcome outcome = run(arguments);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    return fileContents(folder / "chart.png");
  }
  // The layout the command drew the kind's chart with.
  static ChartLayout layoutOf(const Chart& chart) { return ChartLayout(chart, kWidth, kHeight); }
  // Reads the files again as they are at the time of the call. If the books cannot be read,
  // std::get throws and the test fails.
  std::vector<BankAccountBooks> accounts() const {
    return std::get<std::vector<BankAccountBooks>>(readBankAccounts(folder, "93"));
  }
};

TEST_F(ChartCommandTest, BalanceLinesWithTheReconciledTransactionsDotted) {
  const Picture picture(png({"--kind", "balance"}));
  ASSERT_TRUE(picture.read());
  EXPECT_EQ(picture.width(), kWidth);
  EXPECT_EQ(picture.height(), kHeight);
  // Passes the same balance lines the chart should show, so the money axis comes out with the same
  // range.
  const ChartLayout layout = layoutOf({"", balanceLines(accounts(), 1993)});
  const std::uint32_t first = rgb(seriesColour(0)), second = rgb(seriesColour(1));
  // The dots of the cleared 4 January and 15 March, the line between 1 and 15 March.
  EXPECT_EQ(picture.at(layout.dayX(4), layout.valueY(100000)), first);
  // 15 March is day 31 + 28 + 15 = 74, when the balance is 100000 - 20000 - 10000 = 70000.
  EXPECT_EQ(picture.at(layout.dayX(74), layout.valueY(70000)), first);
  // Halfway between day 60 at 80000 and day 74 at 70000 lies day 67 at 75000. The line is thin and
  // smoothed, unlike the dots, so a neighbouring pixel may match instead.
  EXPECT_TRUE(picture.near(layout.dayX(67), layout.valueY(75000), first));
  // Account 2's one transaction is a dot too.
  EXPECT_EQ(picture.at(layout.dayX(32), layout.valueY(30000)), second);
  // After June nothing.
  EXPECT_EQ(picture.at(layout.dayX(300), layout.valueY(110000)), kWhite);
}

TEST_F(ChartCommandTest, SpendingStackedByBudgetCode) {
  const Picture picture(png({"--kind", "spending"}));
  ASSERT_TRUE(picture.read());
  const ChartLayout layout = layoutOf({"", spendingBars(accounts(), 1993).bars});
  // March's bar has HOM from 0 to 20000 and CAR on top of it from 20000 to 30000.
  const Rect home = centreOf(layout.monthBar(3, 0, 0, 20000));
  const Rect car = centreOf(layout.monthBar(3, 1, 20000, 30000));
  EXPECT_EQ(picture.at(home.x, home.y), rgb(seriesColour(0)));
  EXPECT_EQ(picture.at(car.x, car.y), rgb(seriesColour(1)));
  // Beside March's bar, and in February, nothing.
  EXPECT_EQ(picture.at(layout.monthSlot(3).x + 2, layout.valueY(12000)), kWhite);
  EXPECT_EQ(picture.at(centreOf(layout.monthSlot(2)).x, layout.valueY(3000)), kWhite);
}

TEST_F(ChartCommandTest, TaxesRankedReceivedAndPaid) {
  const Picture picture(png({"--kind", "taxes"}));
  ASSERT_TRUE(picture.read());
  const std::vector<RankedBar> bars = {{"", 500000}, {"", -17000}};
  const ChartLayout layout = layoutOf({"", RankedBars{bars}});
  const Rect wages = centreOf(layout.rankedBar(0, 500000));
  const Rect paid = centreOf(layout.rankedBar(1, -17000));
  // The colour follows the sign of the amount, not the bar's place in the ranking.
  EXPECT_EQ(picture.at(wages.x, wages.y), rgb(rankedColour(1)));
  EXPECT_EQ(picture.at(paid.x, paid.y), rgb(rankedColour(-1)));
  EXPECT_EQ(picture.at(layout.valueX(250000), paid.y), kWhite);  // past the 170.00 paid
}

TEST_F(ChartCommandTest, BusinessIncomeBesideExpenses) {
  const Picture picture(png({"--kind", "business", "--business", "ACME"}));
  ASSERT_TRUE(picture.read());
  // The lists start at January, so the third amount is March. The false asks for bars side by
  // side, not stacked.
  const ChartLayout layout =
      layoutOf({"", MonthBars{{{"Income", {0, 0, 120000}}, {"Expenses", {0, 0, 40000}}}, false}});
  const Rect income = centreOf(layout.monthBar(3, 0, 0, 120000));
  const Rect expenses = centreOf(layout.monthBar(3, 1, 0, 40000));
  EXPECT_EQ(picture.at(income.x, income.y), rgb(seriesColour(0)));
  EXPECT_EQ(picture.at(expenses.x, expenses.y), rgb(seriesColour(1)));
  // 50000 is above the expenses but below the income, so white here shows that the income bar does
  // not reach into this column. The next check would find colour if income were stacked on the
  // expenses, up to 160000.
  EXPECT_EQ(picture.at(expenses.x, layout.valueY(50000)), kWhite);
  EXPECT_EQ(picture.at(income.x, layout.valueY(130000)), kWhite);
}

TEST_F(ChartCommandTest, AmountsOfMillionsKeepTheirLabelsInsideThePicture) {
  DataFile<JournalRecord> journal{RecordFile((folder / "ACME.ACC").string(), kJournalRecordLength)};
  // $12,345,678.00, added to the fixture's journal, stretches the money axis and its labels.
  journal.append(posting(packDate(7, 1, 93), 1234567800, 1, 11));
  DataFile<TaxRecord> taxes{RecordFile((folder / "TAXES93.DAT").string(), kTaxRecordLength)};
  TaxRecord r;
  r.code = 2;
  r.amount = 1234567890;
  r.date = packDate(7, 1, 93);
  taxes.append(r);
  // True when column x is pure white from top up to but not including bottom. A single smoothed
  // pixel of text is enough to fail it.
  const auto blank = [](const Picture& picture, int x, int top, int bottom) {
    for (int y = top; y < bottom; ++y)
      if (picture.at(x, y) != kWhite) return false;
    return true;
  };
  // The money axis up to $14,000,000: no label cut at the picture's left edge.
  const Picture business(png({"--kind", "business", "--business", "ACME"}));
  ASSERT_TRUE(business.read());
  // A label cut off by the left edge would leave ink in the outermost columns.
  EXPECT_TRUE(blank(business, 0, 0, kHeight));
  EXPECT_TRUE(blank(business, 1, 0, kHeight));
  // $12,345,678.90 after the longest bar stops short of the legend, and the
  // money labels under the bars stand apart.
  const Picture ranked(png({"--kind", "taxes"}));
  ASSERT_TRUE(ranked.read());
  const ChartLayout layout =
      layoutOf({"", RankedBars{{{"", 1234567890}, {"", 500000}, {"", -17000}}}});
  const Rect first = layout.rankedBar(0, 1234567890);
  EXPECT_TRUE(blank(ranked, static_cast<int>(layout.legend().x) - 2, static_cast<int>(first.y),
                    static_cast<int>(first.bottom())));
  const MoneyAxis& axis = layout.axis();
  const int labelsTop = static_cast<int>(layout.plot().bottom()) + 6;
  // Looks halfway between each pair of neighbouring labels, where labels that run into each other
  // would leave ink. The loop stops before axis.high because each turn already reaches one step
  // further.
  for (std::int64_t cents = axis.low; cents < axis.high; cents += axis.step) {
    const double between = (layout.valueX(cents) + layout.valueX(cents + axis.step)) / 2;
    EXPECT_TRUE(blank(ranked, static_cast<int>(between), labelsTop, labelsTop + 20)) << cents;
  }
}

TEST_F(ChartCommandTest, MonthsTooNarrowForTheirNamesShowTheirInitials) {
  // February is the month to look for, as no other initial is an F. Both kinds are tried at 480
  // wide, where names do not fit, and at 640, where they do.
  for (const char* kind : {"balance", "spending"}) {
    ASSERT_EQ(run({"--year", "93", "--kind", kind, "--size", "480x300", "--out",
                   (folder / "small.svg").string()})
                  .status,
              0);
    const std::string small = fileContents(folder / "small.svg");
    EXPECT_NE(small.find(">F<"), std::string::npos) << kind;
    EXPECT_EQ(small.find(">Feb<"), std::string::npos) << kind;
    ASSERT_EQ(run({"--year", "93", "--kind", kind, "--size", "640x400", "--out",
                   (folder / "wide.svg").string()})
                  .status,
              0);
    EXPECT_NE(fileContents(folder / "wide.svg").find(">Feb<"), std::string::npos) << kind;
  }
}

TEST_F(ChartCommandTest, PortfolioValueAtEachSavedDate) {
  {
    // 10 bonds at 98.50 are 98500 cents. 31 January is day 31 and 30 June day 181, so the line's
    // middle is day 106 at (98500 + 110000) / 2 = 104250.
    const Picture bonds(png({"--kind", "portfolio"}));
    ASSERT_TRUE(bonds.read());
    // 10 bonds at 98.50 and at 110.00.
    const ChartLayout layout =
        layoutOf({"", YearLines{365, {{"", {{31, 98500, true}, {181, 110000, true}}}}, ""}});
    EXPECT_EQ(bonds.at(layout.dayX(31), layout.valueY(98500)), rgb(seriesColour(0)));
    EXPECT_EQ(bonds.at(layout.dayX(181), layout.valueY(110000)), rgb(seriesColour(0)));
    EXPECT_TRUE(bonds.near(layout.dayX(106), layout.valueY(104250), rgb(seriesColour(0))));
  }
  const Picture stocks(png({"--kind", "portfolio", "--portfolio", "GROWTH"}));
  ASSERT_TRUE(stocks.read());
  // The one saved date is 1 February, day 32, so the chart has a single dot and no line.
  const ChartLayout layout = layoutOf({"", YearLines{365, {{"", {{32, 50000, true}}}}, ""}});
  EXPECT_EQ(stocks.at(layout.dayX(32), layout.valueY(50000)), rgb(seriesColour(0)));
}

TEST_F(ChartCommandTest, BondFilesOfAnOlderSetupInTheCurrentFolder) {
  const fs::path elsewhere = folder / "old";
  fs::create_directory(elsewhere);
  // Both files are moved, not copied, so the data folder has no bond file left to be found first.
  for (const char* name : {"BONDS93.DTA", kBondPriceFileName})
    fs::rename(folder / name, elsewhere / name);
  const testing::InDirectory in(elsewhere);
  // The relative output path is taken from the current folder too, and the file is read back from
  // there.
  const Outcome outcome = run({"--year", "93", "--kind", "portfolio", "--out", "b.svg"});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  // The highest value is $1,100.00, so the $1,200 label shows that the moved prices were charted.
  EXPECT_NE(fileContents(elsewhere / "b.svg").find(">$1,200<"), std::string::npos);
}

TEST_F(ChartCommandTest, SvgHoldsItsTitleAndAxisLabelsAsText) {
  // With only a year given, the defaults apply: a balance chart of 960 by 600, written to the data
  // folder as balance93.svg.
  const Outcome outcome = run({"--year", "93"});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const fs::path svg = folder / "balance93.svg";
  EXPECT_EQ(outcome.out, svg.string() + ": Bank balances 1993\n");
  const std::string text = fileContents(svg);
  EXPECT_NE(text.find("width=\"960px\" height=\"600px\""), std::string::npos);
  for (const char* label : {"<title>Bank balances 1993</title>", ">Bank balances 1993<", ">$0<",
                            ">$600<", ">$1,200<", ">Jan<", ">Dec<", ">Account 2<", ">reconciled<"})
    EXPECT_NE(text.find(label), std::string::npos) << label;
  // Texts of the books are escaped.
  writeBankFile((folder / "BANK193.DAT").string(),
                {dated(bankRecord("W", 0, -100, "O", "", "", "<&>"), packDate(1, 4, 93))});
  ASSERT_EQ(run({"--year", "93", "--kind", "spending"}).status, 0);
  // The rewritten bank file leaves <&> as the only budget code spent on. Unescaped, it would make
  // the SVG malformed XML.
  EXPECT_NE(fileContents(folder / "spending93.svg").find(">&lt;&amp;&gt;<"), std::string::npos);
}

TEST_F(ChartCommandTest, PdfPageWithItsTexts) {
  ASSERT_EQ(run({"--year", "93", "--kind", "taxes", "--out", (folder / "t.pdf").string()}).status,
            0);
  // Needs pdftotext on the machine. The final dash sends the text to standard output, and finding
  // the labels there shows that the page holds text and not mere outlines.
  const testing::Ran text =
      testing::runCommand("pdftotext '" + (folder / "t.pdf").string() + "' -");
  EXPECT_EQ(text.status, 0);
  for (const std::string label :
       {"Tax records by tax code 1993", builtInTaxCodeNames()[0].c_str(), "$5,000.00", "-$170.00"})
    EXPECT_NE(text.output.find(label), std::string::npos) << label << "\n" << text.output;
}

TEST_F(ChartCommandTest, RecordsWithoutADateOfTheYearAreCounted) {
  writeBankFile((folder / "BANK393.DAT").string(),
                {dated(bankRecord("W", 0, -100, "O"), PackedDate{}),
                 dated(bankRecord("W", 0, -100, "O"), packDate(12, 31, 92))});
  // One record has no date and the other falls on the day before the year begins. Both are left
  // out and counted together, and the chart is still drawn from the other accounts with status 0.
  const Outcome outcome = run({"--year", "93", "--kind", "spending"});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_NE(outcome.out.find("\n2 records not dated in 1993 left out.\n"), std::string::npos)
      << outcome.out;
}

TEST_F(ChartCommandTest, WrongUsageAndFilesEndWithOneLine) {
  // 100 bytes hold one whole bank record and part of another, which makes the file damaged, while
  // the empty tax file below merely has nothing to draw.
  writeFile(folder / "BANK194.DAT", std::string(100, 'x'));
  writeFile(folder / "TAXES92.DAT", "");
  // Status 2 is for wrong arguments and 1 for files that are missing, damaged or without anything
  // to draw.
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string message;
  } cases[] = {
      {{}, 2, "--year is needed"},
      {{"--year", "9"}, 2, "--year is two digits, not '9'"},
      {{"--year", "93", "--kind", "pie"},
       2,
       "--kind is balance, spending, taxes, business or "
       "portfolio, not 'pie'"},
      {{"--year", "93", "--kind", "business"}, 2, "a business chart needs --business NAME"},
      {{"--year", "93", "--business", "ACME"}, 2, "--business is for a business chart"},
      {{"--year", "93", "--kind", "business", "--business", "../ACME"},
       2,
       "--business is a name in the data folder, not '../ACME'"},
      {{"--year", "93", "--out", "chart.gif"},
       2,
       "--out is a file ending in .svg, .png or .pdf, not 'chart.gif'"},
      {{"--year", "93", "--size", "100x100"},
       2,
       "--size is WIDTHxHEIGHT from 480x300 to 4000x4000, not '100x100'"},
      {{"--year", "93", "--out", (folder / "TAXES93.DAT").string()},
       2,
       "--out is a file ending in .svg, .png or .pdf, not '" + (folder / "TAXES93.DAT").string() +
           "'"},
      {{"--year", "94"},
       1,
       (folder / "BANK194.DAT").string() + " is damaged: only 1 whole record."},
      {{"--year", "95"}, 1, "no bank file of 95 holds a transaction: nothing to draw."},
      {{"--year", "92", "--kind", "taxes"},
       1,
       (folder / "TAXES92.DAT").string() + " holds no totals: nothing to draw."},
      {{"--year", "91", "--kind", "taxes"}, 1, (folder / "TAXES91.DAT").string() + " not found."},
      {{"--year", "93", "--kind", "business", "--business", "SHOP"},
       1,
       (folder / "SHOP.ACC").string() + " not found."},
      {{"--year", "94", "--kind", "business", "--business", "ACME"},
       1,
       (folder / "ACME.ACC").string() +
           " holds no income or expenses dated in 1994: nothing to draw."},
      {{"--year", "94", "--kind", "portfolio"},
       1,
       (folder / "BONDS94.DTA").string() + " not found."},
      {{"--year", "93", "--kind", "portfolio", "--portfolio", "GROWTH2"},
       1,
       (folder / "GROWTH2.DTA").string() + " not found."},
  };
  for (const auto& c : cases) {
    const Outcome outcome = run(c.arguments);
    EXPECT_EQ(outcome.status, c.status) << c.message;
    EXPECT_EQ(outcome.out, "");
    // Only wrong usage points to the help. The exact comparison below also proves that nothing
    // follows the one line.
    const std::string help = c.status == 2 ? " (try 'tallyup chart --help')" : "";
    EXPECT_EQ(outcome.err, "tallyup chart: " + c.message + help + "\n");
  }
  // Naming a data file as the output must leave it untouched, with the two records the fixture
  // wrote.
  EXPECT_EQ(fileContents(folder / "TAXES93.DAT").size(), 2u * kTaxRecordLength);
  // A year with nothing to draw must not leave an empty chart behind under the default name.
  EXPECT_FALSE(fs::exists(folder / "balance95.svg"));
  EXPECT_EQ(run({"--year", "93"}, folder / "none").err,
            "tallyup chart: " + (folder / "none").string() + " not found.\n");
}

}  // namespace
}  // namespace tallyup
