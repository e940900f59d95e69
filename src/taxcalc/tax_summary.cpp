/*
 * Shows the result of a consolidation or an estimate and leads on to the detail reports.
 * runTaxEstimate is the way in: it saves the gathered data, computes one estimate and passes it to
 * the summary and then to the reports. summaryLines turns the estimate into lines of text, which
 * showTaxSummary places on the screen by row and, on request, sends to the printer in sequence,
 * both through writeLine.
 */
#include "taxcalc/tax_summary.h"

#include "kit/colour.h"
#include "kit/frame.h"
#include "kit/print_destination.h"
#include "kit/video.h"
#include "runtime/number_text.h"
#include "taxcalc/consolidator_dialogue.h"
#include "taxcalc/report_writer.h"
#include "taxcalc/saved_tax_data.h"
#include "taxcalc/tax_reports.h"
#include "taxcalc/tax_table_file.h"

namespace tallyup {

namespace {
void writeLine(OutputChannel& out, const SummaryLine& line) {
  if (line.row == 0) {
    out.newLine();
    return;
  }
  out.tab(10);
  out.print(line.text);
  // Column 55 is written before 47, which works because summaryLines never fills both on one line.
  // A line that did would have to tab backwards.
  if (!line.at55.empty()) {
    out.tab(55);
    out.print(line.at55);
  }
  if (!line.at47.empty()) {
    out.tab(47);
    out.print(line.at47);
  }
  if (!line.at60.empty()) {
    out.tab(60);
    out.print(line.at60);
  }
  out.newLine();
}
}  // namespace

// Column 47 holds the parts of a sum and column 60 the running results. On the screen the row
// numbers leave the gaps, such as row 13; the entries with row 0 make the matching gaps on paper.
std::vector<SummaryLine> summaryLines(const TaxSession& session, const TaxEstimate& e) {
  const UsingPicture picture("###,###.##");
  const auto cents = [&](std::int64_t c) { return picture.formatCents(c); };
  const auto dollars = [&](float d) { return picture.formatSingle(d); };
  const bool estimating = e.estimating;
  std::vector<SummaryLine> lines;
  const auto add = [&lines](int row, std::string text, std::string at47 = "",
                            std::string at60 = "") {
    lines.push_back({row, std::move(text), "", std::move(at47), std::move(at60)});
  };
  if (estimating)
    lines.push_back(
        {6, "Summary for " + session.taxpayer.name, session.taxpayer.estimationDate, "", ""});
  add(0, "");
  add(8, "Adjusted Gross Income--", "", cents(e.adjustedGrossIncome));
  add(9, "Deductions--", "", dollars(e.deduction));
  if (estimating) {
    add(10, "Adj Gross Income less Deductions--", "", dollars(e.incomeLessDeduction));
    add(11, printUsing("$#,###", e.exemptionAmount) + " times number of Exemptions--", "",
        dollars(static_cast<float>(e.exemptionsTotal)));
    add(12, "Taxable Income--", "", dollars(e.taxableIncome));
    add(0, "");
    add(14, "Computed Tax--", dollars(e.computedTax));
  }
  add(15, "Tax Credits--", cents(e.credits));
  if (estimating) {
    add(16, "Tax less Credits--", dollars(e.taxLessCredits));
    add(17, "Other Taxes--      Total Tax--", cents(e.otherTaxes), dollars(e.totalTax));
  }
  add(18, "Federal Tax Withheld", cents(e.withheld));
  add(19, "Estimated Taxes Paid", cents(e.estimatedPaid));
  add(20, "Other Payments--   Total Paid--", cents(e.otherPayments), dollars(e.totalPaid));
  add(0, "");
  if (estimating) add(21, std::string(e.balanceText()), "", dollars(e.balance()));
  return lines;
}

void showTaxSummary(App& app, const TaxSession& session, const TaxEstimate& estimate) {
  const SharedState& s = app.shared;
  setColour(app, s.textColour, s.backColour);
  app.screen.clear();
  drawScreenFrame(app,
                  estimate.estimating ? "SUMMARY OF TAX ESTIMATION" : "SUMMARY OF CONSOLIDATION",
                  kEscLabelMain);
  setColour(app, s.textColour, s.backColour);
  const std::vector<SummaryLine> lines = summaryLines(session, estimate);
  for (const SummaryLine& line : lines) {
    // The cursor is placed by row for each line, so a blank-line entry has no place on the screen.
    if (line.row == 0) continue;
    app.screen.locate(line.row, 10);
    writeLine(app.screenChannel, line);
  }
  // The screen is complete by now, so any choice but the printer ends here.
  if (askPrintDestination(app) != kPrinterChannel) return;
  for (const SummaryLine& line : lines) writeLine(app.printerChannel, line);
  app.printerChannel.newLine();
  app.printerChannel.newLine();
  if (estimate.estimating) showDisclaimer(app, kPrinterChannel);
  app.printerChannel.formFeed();
  finishPrinting(app);
}

// The data is saved before anything is estimated. When the year has no table, loadTaxTable
// supplies zeros and the summary still appears.
void runTaxEstimate(App& app, TaxSession& session) {
  saveTaxData(app, session);
  const SharedState& s = app.shared;
  writeText(app, "ANALYZING DATA AND ESTIMATING TAX", 0, 22, 24,
            textAttribute(s.textColour + 24, s.backColour));
  const TaxEstimate estimate =
      estimateTax(session.totals, loadTaxTable(app, session.taxpayer.taxYear), session.answers());
  showTaxSummary(app, session, estimate);
  showTaxDetails(app, session, estimate);
}

}  // namespace tallyup
