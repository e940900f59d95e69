// The lines of the summary and the detail reports, as the printer gets them
// and as the screen shows them.
#include "taxcalc/tax_reports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kit/colour.h"
#include "kit/frame.h"
#include "kit/print_destination.h"
#include "kit/settings.h"
#include "runtime/keys.h"
#include "support/data_files.h"
#include "taxcalc/tax_summary.h"
#include "taxcalc/tax_test_data.h"

namespace tallyup {
namespace {

using testing::DataDirTest;
using testing::table;

// The taxpayer has filing status 1 and one exemption, and the session is estimating. Tests set the
// totals, in cents, before they call estimate().
struct TaxReports : DataDirTest {
  TaxSession session;
  TaxReports() {
    m.app.shared.textColour = 7;
    m.app.shared.backColour = 1;
    openOutputChannels(m.app);
    loadTaxCodeNames(m.app);
    session.estimating = true;
    session.taxpayer = {"JOHN DOE", "91", "04/15/91", 1, 0, 1, "P"};
  }
  // Works from the totals as they are at the call; a later change to them needs a new estimate.
  TaxEstimate estimate() const { return estimateTax(session.totals, table(), session.answers()); }
  // The printed lines, CR LF removed.
  std::vector<std::string> printed() {
    // Lines still buffered in the channel would be missing from the file without this flush.
    EXPECT_TRUE(m.app.printerChannel.flush());
    std::vector<std::string> lines;
    const RecordBytes bytes = fileBytes("PRINTER.TXT");
    std::string all(bytes.begin(), bytes.end());
    // Splits at CR LF. Whatever follows the last one becomes a line of its own, so a closing form
    // feed comes out as the final entry, while a file that ends in CR LF adds no empty line.
    for (std::size_t at = 0; at < all.size();) {
      const std::size_t end = all.find("\r\n", at);
      if (end == std::string::npos) {
        lines.push_back(all.substr(at));
        break;
      }
      lines.push_back(all.substr(at, end - at));
      at = end + 2;
    }
    return lines;
  }
  // Sends one report straight to the printer channel, without the questions of showTaxDetails. The
  // file is read whole, so a second call in the same test returns the earlier lines as well.
  std::vector<std::string> print(void (*write)(ReportWriter&, const ReportData&)) {
    const TaxEstimate e = estimate();
    ReportWriter out(m.app, kPrinterChannel);
    write(out, {session, e, m.app.taxCodeNames});
    return printed();
  }
  // Compares whole lines, so a figure in the wrong column counts as missing.
  static bool has(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
      if (l == line) return true;
    return false;
  }
};

// Columns count from 1: at("AB", 5, "x") gives AB, two blanks and x. A line that already reaches
// past the column is not cut; the text then follows at its end. Nested calls build lines with two
// figures.
std::string at(std::string line, int column, const std::string& text) {
  if (line.size() < static_cast<std::size_t>(column - 1))
    line.resize(static_cast<std::size_t>(column - 1), ' ');
  return line + text;
}

TEST_F(TaxReports, TheSummaryOfATaxPaidInFullIsOverpaidByNothing) {
  // Wages 30,000.00; the single schedule's tax on 30,000 - 5,450 - 2,275
  // = 22,275 is 3,052.50 + 1,925 x 28% = 3,591.50, withheld in full.
  session.totals[1] = 3000000;
  // Tax withheld is a negative total under code 26; the reports show it without the sign.
  session.totals[26] = -359150;
  // The slices start at column 10, so 51 within them is screen column 60 and 38 is column 47, the
  // columns that the printed lines use.
  m.console.check([&](const VideoBuffer&) {
    EXPECT_EQ(m.text(4, 24, 57), "   SUMMARY OF TAX ESTIMATION      ");
    EXPECT_EQ(m.text(6, 10, 62), at("Summary for JOHN DOE", 46, "04/15/91"));
    EXPECT_EQ(m.text(8, 10, 69), at("Adjusted Gross Income--", 51, " 30,000.00"));
    EXPECT_EQ(m.text(12, 10, 69), at("Taxable Income--", 51, " 22,275.00"));
    EXPECT_EQ(m.text(14, 10, 56), at("Computed Tax--", 38, "  3,591.50"));
    EXPECT_EQ(m.text(18, 10, 56), at("Federal Tax Withheld", 38, "  3,591.50"));
    EXPECT_EQ(m.text(21, 10, 69), at("TAX OVERPAID ", 51, "      0.00"));
    EXPECT_EQ(m.attr(21, 10), textAttribute(7, 1));
  });
  m.console.type("N");
  showTaxSummary(m.app, session, estimate());
  EXPECT_TRUE(m.console.scriptDone());
}

// 3,591.50 of tax less 1,000.00 withheld leaves 2,591.50. The balance is the last summary line and
// its sign picks the label; exactly zero reads as overpaid, as in the test above.
TEST_F(TaxReports, ATaxAbovePaymentsIsDue) {
  session.totals[1] = 3000000;
  session.totals[26] = -100000;
  const std::vector<SummaryLine> lines = summaryLines(session, estimate());
  EXPECT_EQ(lines.back().text, "TAX DUE---");
  EXPECT_EQ(lines.back().at60, "  2,591.50");
}

TEST_F(TaxReports, AConsolidationLeavesTheEstimateRowsEmptyAndPrintsNoDisclaimer) {
  session.estimating = false;
  session.totals[1] = 3000000;
  // Y asks for the printed copy, and the space answers the message about aligning the paper.
  m.console
      .check([&](const VideoBuffer&) {
        for (int row : {6, 10, 11, 12, 13, 14, 16, 17, 21})
          EXPECT_EQ(m.text(row, 2, 78), std::string(77, ' ')) << row;
        EXPECT_EQ(m.text(4, 27, 52), " SUMMARY OF CONSOLIDATION ");
        EXPECT_EQ(m.text(9, 10, 69), at("Deductions--", 51, "  5,450.00"));
      })
      .type("Y")
      .key(" ");
  showTaxSummary(m.app, session, estimate());
  const std::vector<std::string> lines = printed();
  // The whole list is compared, so one line more, such as the disclaimer, fails the test. Rows
  // left blank on the screen take no line here, and a form feed ends the page.
  const std::vector<std::string> expected = {
      "",
      at("         Adjusted Gross Income--", 60, " 30,000.00"),
      at("         Deductions--", 60, "  5,450.00"),
      at("         Tax Credits--", 47, "      0.00"),
      at("         Federal Tax Withheld", 47, "      0.00"),
      at("         Estimated Taxes Paid", 47, "      0.00"),
      at(at("         Other Payments--   Total Paid--", 47, "      0.00"), 60, "      0.00"),
      "",
      "",
      "",
      "\f",
  };
  EXPECT_EQ(lines, expected);
}

TEST_F(TaxReports, Form1040DetailsOnThePrinter) {
  session.totals[1] = 3000000;
  session.totals[7] = -500000;
  session.totals[17] = -200000;
  session.totals[20] = 50000;
  session.totals[21] = -10000;
  session.totals[22] = 2500;
  const std::vector<std::string> lines = print(writeForm1040Details);
  EXPECT_EQ(lines[0], centreText("FORM 1040 DETAILS", 80));
  EXPECT_EQ(lines[1], at(at("JOHN DOE", 40, "Filing Status: 1 "), 65, "Exemptions: 1 "));
  EXPECT_EQ(lines[4], at("Wages, Salaries, Tips", 60, " 30,000.00"));
  // Of the 5,000.00 loss 3,000.00 is allowed, so the total income is 30,000 - 3,000 = 27,000.
  EXPECT_EQ(lines[10], at("Capital Gain or Loss (Sked D)", 60, " -3,000.00"));
  EXPECT_TRUE(has(lines, at("         TOTAL INCOME", 60, " 27,000.00")));
  EXPECT_TRUE(has(lines, at("IRA Deduction", 47, "  2,000.00")));
  // These two adjustments add up by size although their signs differ: 2,000.00 stored as negative
  // and 500.00 as positive make 2,500.00, and 27,000 - 2,500 = 24,500.
  EXPECT_TRUE(has(lines, at(at("Alimony Paid", 47, "    500.00"), 60, "  2,500.00")));
  EXPECT_TRUE(has(lines, at("Adjusted Gross Income", 60, " 24,500.00")));
  EXPECT_TRUE(has(lines, at("$2,275 times number of Exemptions", 60, "  2,275.00")));
  // Credits of opposite signs cancel in the group's total.
  EXPECT_TRUE(has(lines, at(at("Other Tax Credits", 47, "     25.00"), 60, "     75.00")));
  EXPECT_TRUE(has(lines, centreText("TAX COMPUTATION", 80)));
  // 24,500 - 5,450 - 2,275 = 16,775, and 15 % of that is 2,516.25. Less the credits of 75.00, the
  // tax due is 2,441.25.
  EXPECT_TRUE(has(lines, at("         TAX DUE---", 60, "  2,441.25")));
}

// The floors are 7.5 % and 2 % of the adjusted gross income, and 0.00 when
// the income is below zero: the deductions are then what was paid. (The
// printer file keeps both runs; no figure of one stands in the other.)
TEST_F(TaxReports, ScheduleAShowsTheFloorsOfTheAdjustedGrossIncome) {
  // Inputs are cents: medical costs go in as a negative total, job expenses as a positive one. In
  // the first case 7.5 % of 40,000 is 3,000, which leaves 1,000 of the 4,000 paid; 2 % is 800,
  // more than the 500 of job expenses, so that deduction stops at 0.00.
  const struct {
    std::int32_t income, medical, jobs;
    const char *medicalFloor, *medicalAbove, *jobFloor, *jobAbove;
  } cases[] = {
      {4000000, -400000, 50000, "  3,000.00", "  1,000.00", "    800.00", "      0.00"},
      {-65000, -104000, 20000, "      0.00", "  1,040.00", "      0.00", "    200.00"},
      // 7.5 % of 27,345.13 is 2,050.88475: the floor and the deduction add up to
      // what was paid, where a floor in single precision would show 2,050.89.
      {2734513, -300000, 0, "  2,050.88", "    949.12", "    546.90", "      0.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.income);
    session.totals[1] = c.income;
    session.totals[29] = c.medical;
    session.totals[40] = c.jobs;
    const std::vector<std::string> lines = print(writeScheduleA);
    EXPECT_TRUE(has(lines, at("Adj Gross Income times 7.5%", 47, c.medicalFloor)));
    EXPECT_TRUE(has(lines, at("         Total medical and dental", 60, c.medicalAbove)));
    EXPECT_TRUE(has(lines, at("Adj Gross Income times 2%", 47, c.jobFloor)));
    EXPECT_TRUE(has(lines, at("         Job Expense", 60, c.jobAbove)));
    // The deductions above come to 1,240.00 at most, below the standard deduction of 5,450.00, and
    // this line then shows the standard one.
    EXPECT_TRUE(has(lines, at("TOTAL ITEMIZED DEDUCTIONS", 60, "  5,450.00")));
  }
}

TEST_F(TaxReports, ScheduleBListsOnlyPayersWithAnAmount) {
  // Payers hold their amounts as text: 75 is printed as 75.00, and a payer with 0.00 gets no line.
  // Names are printed with their padding.
  session.payers.interest[0] = {"FIRST BANK          ", "120.50"};
  session.payers.interest[1] = {"EMPTY BANK", "0.00"};
  session.payers.dividends[0] = {"FUND", "75"};
  session.totals[2] = 12050;
  session.totals[3] = 7500;
  const std::vector<std::string> lines = print(writeScheduleB);
  const std::vector<std::string> expected = {
      centreText("SCHEDULE B -- INTEREST AND DIVIDEND INCOME", 80),
      "",
      centreText("Interest Income", 80),
      at("         FIRST BANK          ", 60, "    120.50"),
      at("                   Total Interest", 60, "    120.50"),
      "",
      centreText("Dividend Income", 80),
      at("         FUND", 60, "     75.00"),
      at("                   Total Dividend Income", 60, "     75.00"),
  };
  EXPECT_EQ(lines, expected);
}

TEST_F(TaxReports, ScheduleCListsTheAccountsWithABalance) {
  loadAccountNames(m.app);
  BusinessBalances business;
  // Account 14 is Net Sales and 16 is Advertising; account 1 is the other side of both postings.
  business.post(100000, 1, 14);
  business.post(5000, 16, 1);
  ReportWriter out(m.app, kPrinterChannel);
  writeScheduleC(out, business, m.app.accountNames);
  const std::vector<std::string> lines = printed();
  // Accounts without a balance take no line, so the group's total follows Net Sales directly. The
  // net is 1,000.00 - 50.00 = 950.00.
  EXPECT_EQ(lines[3], at("Net Sales", 60, "  1,000.00"));
  EXPECT_EQ(lines[4], at("         Gross Income", 60, "  1,000.00"));
  EXPECT_EQ(lines[7], at("Advertising", 60, "     50.00"));
  EXPECT_EQ(lines[8], at("         Total Expenses", 60, "     50.00"));
  EXPECT_EQ(lines[10], at("         NET PROFIT OR LOSS:", 60, "    950.00"));
}

TEST_F(TaxReports, ScheduleDPutsALossInTheLossColumn) {
  // Codes 7 and 8 are the short-term and long-term nets, set to agree with the sales below:
  // -250.00 + 400.00 = 150.00.
  session.totals[7] = -25000;
  session.totals[8] = 40000;
  CapitalGainRecords records;
  records.shortTerm.push_back({"XYZ CORP            ", packDate(3, 7, 91), -25000});
  records.longTerm.push_back({"ABC INC             ", packDate(11, 2, 91), 40000});
  const TaxEstimate e = estimate();
  ReportWriter out(m.app, kPrinterChannel);
  writeScheduleD(out, {session, e, m.app.taxCodeNames}, records);
  const std::vector<std::string> lines = printed();
  EXPECT_EQ(lines[3], at(at(at("Description", 23, "Date Sold"), 51, "Loss"), 64, "Gain"));
  // A loss keeps its minus sign and starts at column 47; a gain starts at column 60.
  EXPECT_EQ(lines[5], at(at("XYZ CORP            ", 24, "03/07/91"), 47, "   -250.00"));
  EXPECT_EQ(lines[9], at(at("ABC INC             ", 24, "11/02/91"), 60, "    400.00"));
  EXPECT_TRUE(has(lines, at("Combine Short & Long Term Nets", 60, "    150.00")));
  EXPECT_TRUE(has(lines, at("Net Allowable Capital Gain(Loss)", 60, "    150.00")));
}

// Makes short-term sales of 1.00 apiece, so code 7 has to be count x 100 to agree with them. The
// number in the name tells which sale stands on a line.
CapitalGainRecords manySales(int count) {
  CapitalGainRecords records;
  for (int k = 1; k <= count; ++k)
    records.shortTerm.push_back({"SALE " + std::to_string(k), packDate(3, 7, 91), 100});
  return records;
}

TEST_F(TaxReports, APrintedScheduleDKeepsThePageLength) {
  m.app.shared.linesPerPage = 20;  // 14 lines to a page
  session.totals[7] = 4000;
  const CapitalGainRecords records = manySales(40);
  const TaxEstimate e = estimate();
  ReportWriter out(m.app, kPrinterChannel);
  writeScheduleD(out, {session, e, m.app.taxCodeNames}, records);
  // Begins with one empty page and opens another at a form feed. Four pages thus mean three form
  // feeds, with none after the last page.
  std::vector<std::vector<std::string>> pages(1);
  for (const std::string& line : printed()) {
    if (line == "\f")
      pages.emplace_back();
    else
      pages.back().push_back(line);
  }
  // 5 heading lines, 40 sales and 9 closing lines: 54 lines on 4 pages.
  ASSERT_EQ(pages.size(), 4u);
  // The last page is left out here, as it holds the remaining 54 - 3 x 14 = 12 lines.
  for (std::size_t k = 0; k + 1 < pages.size(); ++k) EXPECT_EQ(pages[k].size(), 14u) << k;
  EXPECT_EQ(pages[3].size(), 12u);
  // Five headings leave room for 14 - 5 = 9 sales, so the second page opens with sale 10. The
  // blank after the number keeps SALE 1 from matching SALE 10.
  EXPECT_EQ(pages[0][5].substr(0, 7), "SALE 1 ");
  EXPECT_EQ(pages[1][0].substr(0, 8), "SALE 10 ");
  EXPECT_EQ(pages[3].back(), at("Net Allowable Capital Gain(Loss)", 60, "     40.00"));
}

TEST_F(TaxReports, ScheduleDOnTheScreenWaitsAfterEachScreenful) {
  session.totals[7] = 5000;
  const CapitalGainRecords records = manySales(50);
  const TaxEstimate e = estimate();
  // Row and text are parameters of this call and are gone when the report reaches its wait, so the
  // check keeps copies.
  const auto rowStarts = [&](int row, const std::string& text) {
    return [&, row, text](const VideoBuffer&) {
      EXPECT_EQ(m.text(row).substr(0, text.size()), text) << row;
      EXPECT_EQ(m.text(24).substr(27, 25), "PRESS ANY KEY TO CONTINUE");
    };
  };
  // The screen holds the 5 heading lines and 18 sales; each later wait
  // comes after 23 more lines, with the last of them on row 23.
  m.console.check(rowStarts(1, centreText("Schedule D", 80).substr(0, 20)))
      .check(rowStarts(23, "SALE 18 "))
      .key(" ")
      .check(rowStarts(1, "SALE 19 "))
      .check(rowStarts(23, "SALE 41 "))
      .key(" ");
  // The report has to begin on an empty screen for its title to stand on row 1 at the first wait.
  m.app.screen.clear();
  ReportWriter out(m.app, kScreenChannel);
  writeScheduleD(out, {session, e, m.app.taxCodeNames}, records);
  EXPECT_TRUE(m.console.scriptDone());
  // The last 23 lines are in view: nothing scrolled by unread.
  EXPECT_EQ(m.text(1).substr(0, 8), "SALE 37 ");
}

TEST_F(TaxReports, ThePaperMessageGivesTheReportsRow22Back) {
  session.totals[1] = 3000000;
  session.totals[28] = -12345;
  const TaxEstimate e = estimate();
  // Filled by a check while the report runs and compared after it, once the paper message has
  // covered the row and gone again.
  std::vector<Cell> row22;
  // The two pauses, then the report's last screen at the print question.
  m.console.key(" ").key(" ").check([&](const VideoBuffer&) {
    EXPECT_NE(m.text(22).find("Other Payments"), std::string::npos) << m.text(22);
    EXPECT_NE(m.text(22).find("123.45"), std::string::npos) << m.text(22);
    EXPECT_NE(m.text(24).find("Do you wish to print?"), std::string::npos);
    row22 = m.cells(22);
  });
  m.console.type("Y")
      .check([&](const VideoBuffer&) {
        EXPECT_NE(m.text(22).find("Align paper in printer before continuing."), std::string::npos);
      })
      .key(" ");
  runReport(m.app, true, [&](ReportWriter& out) {
    writeForm1040Details(out, {session, e, m.app.taxCodeNames});
  });
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(m.cells(22), row22);
}

TEST_F(TaxReports, TheQuestionsFollowWhatThereIsToShow) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, std::int32_t>> totals;
    std::vector<std::string> questions;
  };
  // Interest of -1.00 brings no Schedule B question while 1.00 does, so the total has to be above
  // zero.
  const std::vector<Case> cases = {
      {"nothing to show but 1040 and A", {{2, -100}}, {"1040", "Schedule A"}},
      {"interest", {{2, 100}}, {"1040", "Schedule A", "Schedule B"}},
      {"capital gains", {{8, 100}}, {"1040", "Schedule A", "Schedule D"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The session lasts through the cases, so the totals of the one before must be cleared.
    session.totals = {};
    for (auto [code, cents] : c.totals) session.totals[code] = cents;
    // Queues one N for a question; scriptDone then shows that the expected questions came in this
    // order.
    for (const std::string& q : c.questions)
      m.console
          .check([&, q](const VideoBuffer&) {
            EXPECT_NE(m.text(24).find("Do you want to see " + q + " details?"), std::string::npos)
                << m.text(24);
          })
          .type("N");
    showTaxDetails(m.app, session, estimate());
    EXPECT_TRUE(m.console.scriptDone());
  }
}

TEST_F(TaxReports, EscAtAReportQuestionGoesToTheHandBackMenu) {
  // N passes the 1040 question, so Esc is pressed at the Schedule A question.
  m.console.type("N").key(keys::Esc);
  EXPECT_EQ(jumpOf([&] { showTaxDetails(m.app, session, estimate()); }), Jump::Place::MainMenu);
}

TEST_F(TaxReports, AReportWithAPauseWaitsOnTheScreenAndPrintsABlankLine) {
  session.totals[1] = 3000000;
  // Y shows the 1040 report, which waits twice. The next Y prints it, the space answers the paper
  // message and N declines Schedule A.
  m.console.type("Y")
      .check([&](const VideoBuffer&) {
        // 23 lines fill the screen: it waits before the title scrolls away.
        EXPECT_EQ(m.text(1), centreText("FORM 1040 DETAILS", 80));
        EXPECT_EQ(m.text(2).substr(0, 8), "JOHN DOE");
        EXPECT_EQ(m.text(23).substr(0, 22), "Spouse's IRA Deduction");
        EXPECT_EQ(m.text(24).substr(27, 25), "PRESS ANY KEY TO CONTINUE");
      })
      .key(" ")
      .check([&](const VideoBuffer&) {
        // The screen waits after the adjustments, before the tax computation.
        bool adjustments = false;
        // Alimony Paid must be on some row and Adjusted Gross Income on none, which places the
        // wait between the two.
        for (int row = 1; row <= 24; ++row) {
          adjustments = adjustments || m.text(row).find("Alimony Paid") != std::string::npos;
          EXPECT_EQ(m.text(row).find("Adjusted Gross Income"), std::string::npos) << row;
        }
        EXPECT_TRUE(adjustments);
      })
      .key(" ")
      .type("Y")
      .key(" ")
      .type("N");
  const TaxEstimate e = estimate();
  m.console.type("N");
  showTaxDetails(m.app, session, e);
  const std::vector<std::string> lines = printed();
  ASSERT_GT(lines.size(), 30u);
  // The pause on the screen becomes one blank line on paper, at index 27, between the last
  // adjustment and the next title.
  EXPECT_EQ(lines[26], at(at("Alimony Paid", 47, "      0.00"), 60, "      0.00"));
  EXPECT_EQ(lines[27], "");
  EXPECT_EQ(lines[28], centreText("TAX COMPUTATION", 80));
  // The disclaimer is printed because the session is estimating; a consolidation leaves it out.
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "DISCLAIMER: The results of this program are neither warranted nor "
                      "guaranteed."),
            lines.end());
}

}  // namespace
}  // namespace tallyup
