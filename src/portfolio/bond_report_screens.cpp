/*
 * Prints the three bond reports for the selected year's records. Each reads the bond lines first,
 * writes its rows by tabbing to fixed columns, and finishes through endBondReport, which sets the
 * output channel back to the screen. The figures of the schedule and of the return by status come
 * from scheduleInterest and returnByTaxStatus, whose rows point at records by a line number
 * counted from 1, so the names must be taken from the same vector the figures were computed from.
 * The pauses through waitAnyKey happen only when the output is not the printer.
 */
#include "portfolio/bond_report_screens.h"

#include <string>

#include "kit/colour.h"
#include "kit/frame.h"
#include "kit/jump.h"
#include "kit/print_destination.h"
#include "kit/prompts.h"
#include "portfolio/bond_report_end.h"
#include "portfolio/bond_reports.h"
#include "portfolio/portfolio_questions.h"
#include "runtime/number_text.h"

namespace tallyup {

namespace {
constexpr int kScreenFull = 22;

const UsingPicture kMonthPicture("####");
const UsingPicture kSubtotalPicture("###,###");
const UsingPicture kInterestPicture("####.##");
const UsingPicture kTotalPicture("###,###.##");

std::vector<BondRecord> bondLines(App& app, Portfolio& portfolio) {
  // The year is selected first, because portfolio.bonds is dereferenced only after that choice.
  selectBondYear(app, portfolio);
  return readBondLines(*portfolio.bonds);
}

int monthColumn(int month) {
  // January starts at column 21 and December at 76. The amounts and the monthly totals share this
  // function, which keeps them under each other.
  return 5 * month + 16;
}

// Names are cut to 18 characters so that they end before January's column 21. A row without months
// prints its name alone.
void scheduleRows(OutputChannel& out, const std::vector<BondRecord>& lines,
                  const std::vector<ScheduleRow>& rows) {
  for (const ScheduleRow& row : rows) {
    out.print(lines[static_cast<std::size_t>(row.line - 1)].name.substr(0, 18));
    for (int month : row.months) {
      out.tab(monthColumn(month));
      out.print(kMonthPicture.formatSingle(row.amount));
    }
    out.newLine();
  }
}

void subtotalLine(OutputChannel& out, const std::string& caption, float amount) {
  out.tab(30);
  out.print(caption + kSubtotalPicture.formatSingle(amount));
  out.newLine();
}

// Clears the screen and switches its colours even when the text itself goes to the printer.
void returnHeader(App& app, OutputChannel& out) {
  app.screen.clear();
  setColour(app, app.shared.textColour + 8, app.shared.backColour);
  out.print(centreText("ANNUAL RETURN OF BONDS/FUNDS by TAX STATUS", 79));
  out.newLine();
  out.print("  BOND OR FUND");
  out.tab(33);
  out.print("STATE ONLY");
  out.tab(46);
  out.print("U.S.ONLY");
  out.tab(57);
  out.print("BY BOTH");
  out.tab(67);
  out.print("NEITHER");
  out.newLine();
  out.newLine();
  setColour(app, app.shared.textColour, app.shared.backColour);
}
}  // namespace

void printInterestSchedule(App& app, Portfolio& portfolio) {
  const std::vector<BondRecord> lines = bondLines(app, portfolio);
  portfolio.outputChannel = askPrintDestination(app);
  laserSetup(app, portfolio, LaserWidth::Columns120);
  const bool onScreen = portfolio.outputChannel != kPrinterChannel;
  OutputChannel& out = app.channel(portfolio.outputChannel);
  const InterestSchedule schedule = scheduleInterest(lines);

  app.screen.clear();
  out.print("BOND/FUND\x19  MONTHS:\x1A\x1A");
  out.tab(40);
  out.print("AS OF " + app.todayText);
  out.newLine();
  for (int m = 1; m <= kMonths; ++m) {
    out.tab(5 * m + 17);
    out.printNumber(static_cast<float>(m));
  }
  out.newLine();
  out.tab(20);
  out.print("STATE & FEDERAL TAX EXEMPTS");
  out.newLine();
  scheduleRows(out, lines, schedule.taxExempt);
  subtotalLine(out, "Sub-total: ", schedule.firstSubtotal);
  if (onScreen) waitAnyKey(app);

  out.newLine();
  out.tab(20);
  out.print("FEDERAL TAX EXEMPTS");
  out.newLine();
  scheduleRows(out, lines, schedule.federalExempt);
  // The month totals run on through both sections, so the second section's share is the
  // difference: 900 in all less a first subtotal of 600 gives 300.
  subtotalLine(out, "Sub-Total: ", schedule.grandTotal - schedule.firstSubtotal);

  out.newLine();
  out.print("MONTHLY TOTALS");
  for (int m = 1; m <= kMonths; ++m) {
    out.tab(monthColumn(m));
    out.print(kMonthPicture.formatSingle(schedule.monthTotals[static_cast<std::size_t>(m - 1)]));
  }
  out.newLine();
  subtotalLine(out, "GRAND TOTAL: ", schedule.grandTotal);
  if (onScreen) waitAnyKey(app);
  endBondReport(app, portfolio);
}

void printNameList(App& app, Portfolio& portfolio) {
  const std::vector<BondRecord> lines = bondLines(app, portfolio);
  if (showMessage(app, "Line up paper in printer and turn it on.") == keys::Esc) goToMainMenu();
  OutputChannel& out = app.printerChannel;
  for (const BondRecord& line : lines) {
    out.print(nameListLine(line));
    out.newLine();
    out.newLine();
  }
  // The rows went straight to the printer channel; the number is set here so that endBondReport
  // sees a printed report and calls finishPrinting.
  portfolio.outputChannel = kPrinterChannel;
  endBondReport(app, portfolio);
}

void printReturnByStatus(App& app, Portfolio& portfolio) {
  const std::vector<BondRecord> lines = bondLines(app, portfolio);
  portfolio.outputChannel = askPrintDestination(app);
  const bool onScreen = portfolio.outputChannel != kPrinterChannel;
  OutputChannel& out = app.channel(portfolio.outputChannel);
  const ReturnByStatus report = returnByTaxStatus(lines);

  returnHeader(app, out);
  // The header takes three rows, so 19 report lines bring the counter to 22 and cause a pause,
  // after which a new header starts it at 3 again. For the printer it just counts on.
  int counter = 3;
  for (const StatusReturnLine& line : report.lines) {
    out.tab(2);
    std::string name =
        lines[static_cast<std::size_t>(line.line - 1)].name.substr(0, kBondNameWidth);
    name.resize(kBondNameWidth, ' ');
    out.print(name);
    if (line.column) {
      out.tab(11 * *line.column + 25);
      out.print(kInterestPicture.formatSingle(line.interest));
    }
    out.newLine();
    if (++counter >= kScreenFull && onScreen) {
      waitAnyKey(app);
      returnHeader(app, out);
      counter = 3;
    }
  }
  out.newLine();
  out.print("TOTALS");
  for (int c = 0; c < kTaxStatuses; ++c) {
    out.tab(32 + 11 * c);
    // The totals are whole dollars but formatCents takes cents, so 1,234 is passed as 123,400.
    out.print(kTotalPicture.formatCents(report.totals[static_cast<std::size_t>(c)] * 100));
  }
  out.newLine();
  if (onScreen) waitAnyKey(app);
  endBondReport(app, portfolio);
}

}  // namespace tallyup
