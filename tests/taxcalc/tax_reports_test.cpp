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
  TaxEstimate estimate() const { return estimateTax(session.totals, table(), session.answers()); }
  // The printed lines, CR LF removed.
  std::vector<std::string> printed() {
    EXPECT_TRUE(m.app.printerChannel.flush());
    std::vector<std::string> lines;
    const RecordBytes bytes = fileBytes("PRINTER.TXT");
    std::string all(bytes.begin(), bytes.end());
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
  std::vector<std::string> print(void (*write)(ReportWriter&, const ReportData&)) {
    const TaxEstimate e = estimate();
    ReportWriter out(m.app, kPrinterChannel);
    write(out, {session, e, m.app.taxCodeNames});
    return printed();
  }
  static bool has(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
      if (l == line) return true;
    return false;
  }
};

std::string at(std::string line, int column, const std::string& text) {
  if (line.size() < static_cast<std::size_t>(column - 1))
    line.resize(static_cast<std::size_t>(column - 1), ' ');
  return line + text;
}

TEST_F(TaxReports, TheSummaryOfATaxPaidInFullIsOverpaidByNothing) {
  // Wages 30,000.00; the single schedule's tax on 30,000 - 5,450 - 2,275
  // = 22,275 is 3,052.50 + 1,925 x 28% = 3,591.50, withheld in full.
  session.totals[1] = 3000000;
  session.totals[26] = -359150;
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
  EXPECT_EQ(lines[10], at("Capital Gain or Loss (Sked D)", 60, " -3,000.00"));
  EXPECT_TRUE(has(lines, at("         TOTAL INCOME", 60, " 27,000.00")));
  EXPECT_TRUE(has(lines, at("IRA Deduction", 47, "  2,000.00")));
  EXPECT_TRUE(has(lines, at(at("Alimony Paid", 47, "    500.00"), 60, "  2,500.00")));
  EXPECT_TRUE(has(lines, at("Adjusted Gross Income", 60, " 24,500.00")));
  EXPECT_TRUE(has(lines, at("$2,275 times number of Exemptions", 60, "  2,275.00")));
  // Credits of opposite signs cancel in the group's total.
  EXPECT_TRUE(has(lines, at(at("Other Tax Credits", 47, "     25.00"), 60, "     75.00")));
  EXPECT_TRUE(has(lines, centreText("TAX COMPUTATION", 80)));
  EXPECT_TRUE(has(lines, at("         TAX DUE---", 60, "  2,441.25")));
}

TEST_F(TaxReports, ScheduleAShowsTheFloorsOfTheAdjustedGrossIncome) {
  session.totals[1] = 4000000;
  session.totals[29] = -400000;
  session.totals[40] = 50000;
  const std::vector<std::string> lines = print(writeScheduleA);
  EXPECT_TRUE(has(lines, at("Adding the above", 47, "  4,000.00")));
  EXPECT_TRUE(has(lines, at("Adj Gross Income times 7.5%", 47, "  3,000.00")));
  EXPECT_TRUE(has(lines, at("         Total medical and dental", 60, "  1,000.00")));
  EXPECT_TRUE(has(lines, at("Adj Gross Income times 2%", 47, "    800.00")));
  EXPECT_TRUE(has(lines, at("         Job Expense", 60, "      0.00")));
  EXPECT_TRUE(has(lines, at("TOTAL ITEMIZED DEDUCTIONS", 60, "  5,450.00")));
}

TEST_F(TaxReports, ScheduleBListsOnlyPayersWithAnAmount) {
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
  business.post(100000, 1, 14);
  business.post(5000, 16, 1);
  ReportWriter out(m.app, kPrinterChannel);
  writeScheduleC(out, business, m.app.accountNames);
  const std::vector<std::string> lines = printed();
  EXPECT_EQ(lines[3], at("Net Sales", 60, "  1,000.00"));
  EXPECT_EQ(lines[4], at("         Gross Income", 60, "  1,000.00"));
  EXPECT_EQ(lines[7], at("Advertising", 60, "     50.00"));
  EXPECT_EQ(lines[8], at("         Total Expenses", 60, "     50.00"));
  EXPECT_EQ(lines[10], at("         NET PROFIT OR LOSS:", 60, "    950.00"));
}

TEST_F(TaxReports, ScheduleDPutsALossInTheLossColumn) {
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
  EXPECT_EQ(lines[5], at(at("XYZ CORP            ", 24, "03/07/91"), 47, "   -250.00"));
  EXPECT_EQ(lines[9], at(at("ABC INC             ", 24, "11/02/91"), 60, "    400.00"));
  EXPECT_TRUE(has(lines, at("Combine Short & Long Term Nets", 60, "    150.00")));
  EXPECT_TRUE(has(lines, at("Net Allowable Capital Gain(Loss)", 60, "    150.00")));
}

TEST_F(TaxReports, TheQuestionsFollowWhatThereIsToShow) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, std::int32_t>> totals;
    std::vector<std::string> questions;
  };
  const std::vector<Case> cases = {
      {"nothing to show but 1040 and A", {{2, -100}}, {"1040", "Schedule A"}},
      {"interest", {{2, 100}}, {"1040", "Schedule A", "Schedule B"}},
      {"capital gains", {{8, 100}}, {"1040", "Schedule A", "Schedule D"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session.totals = {};
    for (auto [code, cents] : c.totals) session.totals[code] = cents;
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
  m.console.type("N").key(keys::Esc);
  EXPECT_EQ(jumpOf([&] { showTaxDetails(m.app, session, estimate()); }), Jump::Place::MainMenu);
}

TEST_F(TaxReports, AReportWithAPauseWaitsOnTheScreenAndPrintsABlankLine) {
  session.totals[1] = 3000000;
  m.console.type("Y")
      .check([&](const VideoBuffer&) {
        // The screen waits after the adjustments, before the tax computation.
        bool adjustments = false;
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
  EXPECT_EQ(lines[26], at(at("Alimony Paid", 47, "      0.00"), 60, "      0.00"));
  EXPECT_EQ(lines[27], "");
  EXPECT_EQ(lines[28], centreText("TAX COMPUTATION", 80));
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "DISCLAIMER: The results of this program are neither warranted nor "
                      "guaranteed."),
            lines.end());
}

}  // namespace
}  // namespace tallyup
