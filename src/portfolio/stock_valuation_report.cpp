/*
 * Writes the valuation as a table to whichever output channel the caller passes.
 * printStockValuation prints the title and the column heading, then pairs records and valued lines
 * by index for printLine, and ends with printTotals. The figures come ready from the valuation,
 * apart from the gain of the TOTALS line. Column stops are fixed numbers that have to agree with
 * the heading and the widths of the pictures.
 */
#include "portfolio/stock_valuation_report.h"

#include <optional>

#include "kit/conversions.h"
#include "runtime/number_text.h"

namespace tallyup {

namespace {
// The stops in printLine follow this heading: STK begins at column 8, the symbol's stop, and COST
// ends at column 17, as five digits from column 13 do.
const char* const kColumnLine =
    " QTY   STK   COST  MARGIN  B  PRICE  NTVAL   GAIN %GAIN  %D-I     DIVS   YRDIVS";

// An integer as PRINT writes it, exact at any size: " 100 ", "-5 ".
std::string printedInteger(std::int64_t n) {
  return (n < 0 ? "" : " ") + std::to_string(n) + " ";
}

// A figure that cannot be computed (a division by zero) is left blank.
void printOptional(OutputChannel& out, const UsingPicture& picture, int width,
                   const std::optional<float>& value) {
  if (value)
    out.print(picture.formatSingle(*value));
  else
    out.spaces(width);
}

void printLine(OutputChannel& out, const StockRecord& record, const StockValuationLine& v) {
  // The pictures are static, so they are built on the first row and used again for the rest.
  static const UsingPicture five("#####");
  static const UsingPicture six("######");
  static const UsingPicture price("###.##");
  static const UsingPicture percent("###.#");
  static const UsingPicture yield("##.#");
  static const UsingPicture years("####.##");
  out.print(printedInteger(v.shares));
  out.tab(8);
  out.print(nulAsEmpty(record.symbol));
  out.tab(13);
  out.print(five.formatSingle(v.cost));
  out.tab(21);
  out.print(five.formatCents(record.margin));
  out.tab(28);
  out.print(nulAsEmpty(record.broker));
  out.tab(30);
  out.print(price.formatSingle(v.price));
  out.tab(37);
  out.print(six.formatSingle(v.net));
  out.tab(44);
  out.print(six.formatCents(v.gain));
  out.tab(51);
  // The width given for a blank is that of the picture, 5 for "###.#" and 4 for "##.#" below.
  printOptional(out, percent, 5, v.percentGain);
  out.tab(58);
  printOptional(out, yield, 4, v.dividendYield);
  out.tab(65);
  out.print(price.formatSingle(v.dividend));
  out.tab(73);
  out.print(years.formatSingle(v.yearDividends));
  out.newLine();
}

void printTotals(OutputChannel& out, const StockValuation& valuation) {
  static const UsingPicture six("######");
  static const UsingPicture seven("#######");
  static const UsingPicture dividends("####.##");
  const StockTotals& t = valuation.totals;
  out.newLine();
  out.print("   TOTALS");
  out.tab(12);
  out.print(six.formatCents(t.cost));
  out.tab(19);
  out.print(seven.formatCents(t.margin));
  out.tab(37);
  out.print(six.formatCents(t.net));
  out.tab(44);
  // Taken from the two totals and not summed from the rows, so that it agrees with the cost and
  // net value printed beside it.
  out.print(six.formatCents(t.net - t.cost));
  out.tab(64);
  out.print(dividends.formatCents(t.dividends));
  out.tab(73);
  out.print(dividends.formatCents(t.yearDividends));
  out.newLine();
  out.newLine();
  for (std::size_t b = 0; b < valuation.brokers.size(); ++b) {
    const BrokerTotals& broker = valuation.brokers[b];
    if (!broker.showsTotal()) continue;
    // The array counts from 0 and the brokers from 1, so brokers[0] prints as "Broker #1:".
    out.print("Broker #" + std::to_string(b + 1) + ":");
    out.tab(12);
    out.print(six.formatCents(broker.cost));
    out.tab(20);
    out.print(six.formatCents(broker.margin));
    out.tab(37);
    out.print(six.formatCents(broker.net));
    out.newLine();
  }
}
}  // namespace

void printStockValuation(App& app, OutputChannel& out, const std::string& fileName,
                         const std::string& asOfText, const std::vector<StockRecord>& records,
                         const StockValuation& valuation) {
  // The screen is cleared even when the report goes to the printer.
  app.screen.clear();
  out.tab(26);
  out.print(fileName + " PORTFOLIO VALUE as of " + asOfText);
  out.newLine();
  out.newLine();
  out.print(kColumnLine);
  out.newLine();
  out.newLine();
  // Stops at the shorter of the two lists, so neither is read past its end.
  for (std::size_t k = 0; k < valuation.lines.size() && k < records.size(); ++k)
    printLine(out, records[k], valuation.lines[k]);
  printTotals(out, valuation);
}

}  // namespace tallyup
