/*
 * Lays out the valuation report on the screen or the printer. printBondValuation has valueBonds
 * compute every figure, then passes the lines group by group to ValuationPrinter, which places
 * them in columns, counts screen rows and pauses when a screen is full. The output channel must be
 * chosen before the printer object is built, because the object takes its channel and its pausing
 * behaviour from it once. At the end the channel is set back to the screen, so a caller has to
 * choose it again before another printed report.
 */
#include "portfolio/bond_valuation_report.h"

#include <algorithm>
#include <string>

#include "kit/colour.h"
#include "kit/prompts.h"
#include "portfolio/bond_report_end.h"
#include "runtime/number_text.h"

namespace tallyup {

namespace {
constexpr int kScreenFull = 22;

const UsingPicture kWhole("###,###");
const UsingPicture kAmount("##,###.##");
const UsingPicture kPercent("###.#");

std::string padded(const std::string& text, std::size_t width) {
  std::string cut = text.substr(0, width);
  cut.resize(width, ' ');
  return cut;
}

class ValuationPrinter {
 public:
  ValuationPrinter(App& app, Portfolio& portfolio)
      : app_(app),
        portfolio_(portfolio),
        out_(app.channel(portfolio.outputChannel)),
        onScreen_(portfolio.outputChannel != kPrinterChannel) {}

  // Also called for the printer, where the screen is still cleared and recoloured.
  void header() {
    setColour(app_, app_.shared.textColour + 8, app_.shared.backColour);
    app_.screen.clear();
    out_.tab(20);
    out_.print("BOND PORTFOLIO VALUE");
    out_.print(" AS OF " + portfolio_.asOfText);
    out_.newLine();
    out_.print(
        "B O N D   OR  F U N D           QTY   COST       PRICE  VALUE         GAIN      CURR DIV "
        "  YEAR   %C   %V");
    out_.newLine();
    out_.newLine();
    setColour(app_, app_.shared.textColour, app_.shared.backColour);
    // The column headings are longer than 80 characters and take two screen rows, which with the
    // title and the empty line makes four.
    counter_ = 4;
  }

  void bondLine(const BondRecord& record, const BondValuationLine& line) {
    // Padding the status to one character keeps the line's width the same when the status is
    // empty.
    out_.print(padded(record.name, 30) + padded(record.taxStatus, 1));
    out_.tab(33);
    out_.printNumber(line.quantity);
    out_.tab(39);
    field(kWhole.formatSingle(line.cost));
    out_.tab(47);
    field(kAmount.formatSingle(line.price));
    figures(line);
    // The percentages have no tab of their own, so without %C the %V field moves up into its
    // place.
    if (line.percentOfCost) field(kPercent.formatSingle(*line.percentOfCost));
    if (line.percentOfValue) field(kPercent.formatSingle(*line.percentOfValue));
    endLine();
  }

  void fundLine(const BondRecord& record, const BondValuationLine& line) {
    // The name is cut to 25 characters here, against 30 for bonds, because the quantity is printed
    // with two decimals and starts at column 28. It can be a fraction, since it includes the
    // shares the dividend buys.
    out_.print(padded(record.name, 25) + padded(record.taxStatus, 1));
    out_.tab(28);
    field(kAmount.formatSingle(line.quantity));
    out_.tab(39);
    field(kWhole.formatSingle(line.cost));
    out_.tab(46);
    field(kAmount.formatSingle(line.price));
    figures(line);
    endLine();
  }

  // The caption and the total line after it, then an empty line.
  void totalLine(const std::string& caption, const BondTotals& totals, std::int64_t year) {
    out_.print(caption);
    out_.tab(39);
    field(kWhole.formatCents(totals.cost));
    out_.tab(58);
    field(kWhole.formatCents(totals.value));
    out_.tab(69);
    // The gain is taken from the totals in cents and not by adding up the lines' gains, so it
    // agrees with the cost and value totals beside it.
    field(kAmount.formatCents(totals.value - totals.cost));
    out_.tab(78);
    field(kAmount.formatCents(totals.current));
    out_.tab(88);
    field(kAmount.formatCents(year));
    out_.newLine();
  }

  void groupTotal(const std::string& caption, const BondTotals& totals) {
    // YEAR includes the current amount, in line with currentAndYear on the single lines.
    totalLine(caption, totals, totals.current + totals.year);
    out_.newLine();
    pause();
  }

 private:
  // VALUE to YEAR, alike for every line.
  void figures(const BondValuationLine& line) {
    out_.tab(58);
    field(kWhole.formatSingle(line.value));
    out_.tab(69);
    field(kAmount.formatSingle(line.gain));
    out_.tab(78);
    field(kAmount.formatSingle(line.current));
    out_.tab(88);
    field(kAmount.formatSingle(line.currentAndYear));
  }

  // A formatted field runs on over the line's end instead of moving whole
  // to the next row: CURR DIV at column 78 of the 80-column screen goes on
  // at the start of the second row, so that a holding takes two rows and
  // nine of them fill the screen up to its pause.
  void field(const std::string& text) {
    // At column 78 of 80 there is room for 3 characters, so a nine-character amount is split into
    // 3 and 6. The lower limit of 0 keeps a negative room from turning into a huge unsigned
    // number.
    const auto room = static_cast<std::size_t>(std::max(out_.width() - out_.column() + 1, 0));
    if (room == 0 || room >= text.size()) {
      out_.print(text);
      return;
    }
    out_.print(text.substr(0, room));
    out_.print(text.substr(room));
  }

  void endLine() {
    out_.newLine();
    counter_ += 2;
    // Starting at 4 and rising by 2, the counter meets 22 exactly after nine lines. The test is
    // for equality, so an odd starting value or step would miss it. On the printer the counter is
    // not reset and simply passes 22.
    if (counter_ == kScreenFull) pause();
  }

  // Draws the next header as well, which resets the counter, so after a group total the next group
  // starts on a fresh screen.
  void pause() {
    if (!onScreen_) return;
    waitAnyKey(app_);
    header();
  }

  App& app_;
  Portfolio& portfolio_;
  OutputChannel& out_;
  bool onScreen_;
  int counter_ = 4;
};
}  // namespace

void printBondValuation(App& app, Portfolio& portfolio, const std::vector<BondRecord>& lines,
                        const std::vector<BondQuote>& quotes) {
  const BondValuation valuation = valueBonds(lines, quotes);
  ValuationPrinter printer(app, portfolio);
  printer.header();
  // Leads from a report line back to its record; line numbers count from 1 over the whole file,
  // not within a group.
  auto record = [&](const BondValuationLine& line) -> const BondRecord& {
    return lines[static_cast<std::size_t>(line.line - 1)];
  };
  struct Group {
    const BondValuationGroup& group;
    const char* caption;
  };
  for (const Group& g : {Group{valuation.bonds, "     TOTAL BONDS"},
                         Group{valuation.trustFunds, "     TOTAL TRUST FUNDS"}}) {
    for (const BondValuationLine& line : g.group.lines) printer.bondLine(record(line), line);
    if (g.group.showsTotal()) printer.groupTotal(g.caption, g.group.totals);
  }
  const BondValuationGroup& funds = valuation.reinvestmentFunds;
  for (const BondValuationLine& line : funds.lines) printer.fundLine(record(line), line);
  if (funds.showsTotal()) printer.groupTotal("     TOTAL REINV FUNDS", funds.totals);
  // Printed even when the value is 0, unlike the group totals, and without a pause of its own.
  printer.totalLine("     GRAND TOTAL", valuation.grand,
                    valuation.grand.current + valuation.grand.year);
  endBondReport(app, portfolio);
}

}  // namespace tallyup
