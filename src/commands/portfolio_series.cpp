/*
 * Works out a portfolio's value at each date of a year that has saved prices, as the points of one
 * chart line. Bonds and stocks go the same way: the dates are gathered from the history, the block
 * of each date is fetched and matched to the portfolio's lines, and the valuation's total becomes
 * a point. A date whose block cannot be fetched gives no point.
 */
#include "commands/portfolio_series.h"

#include <algorithm>
#include <optional>

#include "commands/chart_series.h"
#include "kit/conversions.h"
#include "portfolio/bond_price_history.h"
#include "portfolio/bond_valuation.h"
#include "portfolio/price_history_lines.h"
#include "portfolio/stock_price_history.h"
#include "portfolio/stock_valuation.h"

namespace tallyup {

namespace {
constexpr std::size_t kBondNumbers = 2;   // price, dividend
constexpr std::size_t kStockNumbers = 3;  // price, dividend, shares bought
// A bond price screen holds this many lines; each screen takes its lines
// back from the history on its own.
constexpr std::size_t kBondScreenLines = 34;

// The dates of the year with a block in the history, each once, in date order.
std::vector<PackedDate> savedDates(std::string_view history, std::size_t numbers, int fullYear) {
  std::vector<PackedDate> dates;
  for (const history::Line& line : history::readLines(history, numbers)) {
    // A block's header has a key of two bytes, which are the packed date itself; other lines are
    // passed over.
    if (!line.header || line.key.size() != 2) continue;
    const PackedDate date{static_cast<std::uint8_t>(line.key[0]),
                          static_cast<std::uint8_t>(line.key[1])};
    // Dates outside the year are dropped here, which is why the callers can use the result of
    // dayOfYear without testing it.
    if (dayOfYear(date, fullYear)) dates.push_back(date);
  }
  std::sort(dates.begin(), dates.end(),
            [](const PackedDate& a, const PackedDate& b) { return dayNumber(a) < dayNumber(b); });
  // unique removes only neighbours, so it needs the sorting above; a date saved twice gives one
  // point.
  dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
  return dates;
}

// The price as its field shows it and the screen reads it back.
std::int32_t priceCents(double dollars) {
  // Going through the shown text gives the cents a user would see, not those of the raw number; a
  // text that cannot be read counts as 0.
  return textToCents(plainNumber(static_cast<float>(dollars))).value_or(0);
}

std::vector<BondQuote> bondQuotes(const std::vector<BondRecord>& lines,
                                  const std::vector<BondPriceLine>& block) {
  std::vector<std::string> names;
  for (const BondRecord& line : lines) names.push_back(bondHistoryName(line));
  // One quote for each line, in the same order; a line without a match keeps the empty quote.
  std::vector<BondQuote> quotes(lines.size());
  // With 70 lines the screens start at 0, 34 and 68, and match i of a screen belongs to line
  // offset + i.
  for (std::size_t offset = 0; offset < lines.size(); offset += kBondScreenLines) {
    const auto matches = matchBondHistory(names, offset, kBondScreenLines, block);
    for (std::size_t i = 0; i < matches.size(); ++i) {
      if (!matches[i]) continue;
      const BondPriceLine& entry = block[*matches[i]];
      quotes[offset + i] = {priceCents(entry.price), entry.dividend};
    }
  }
  return quotes;
}

YearLines valueLine(int fullYear, const std::string& name) {
  YearLines chart;
  chart.days = daysInYear(fullYear);
  chart.markLegend = "prices saved";
  // The one line is there from the start, without points, as the callers add to lines.front().
  chart.lines.push_back({name, {}});
  return chart;
}

// No line at all when the year has no saved date.
YearLines withoutEmptyLine(YearLines chart) {
  if (chart.lines.front().points.empty()) chart.lines.clear();
  return chart;
}
}  // namespace

YearLines bondValueLine(const std::vector<BondRecord>& lines, std::string_view history,
                        int fullYear, const std::string& name) {
  YearLines chart = valueLine(fullYear, name);
  for (const PackedDate& date : savedDates(history, kBondNumbers, fullYear)) {
    const auto block = findBondPrices(history, date);
    if (!block) continue;
    const BondValuation valuation = valueBonds(lines, bondQuotes(lines, *block));
    chart.lines.front().points.push_back({*dayOfYear(date, fullYear), valuation.grand.value, true});
  }
  return withoutEmptyLine(std::move(chart));
}

YearLines stockValueLine(const std::vector<StockRecord>& lines, std::string_view history,
                         int fullYear, const std::string& name) {
  YearLines chart = valueLine(fullYear, name);
  std::vector<std::string> symbols;
  for (const StockRecord& line : lines) symbols.push_back(line.symbol);
  for (const PackedDate& date : savedDates(history, kStockNumbers, fullYear)) {
    const auto block = findStockPrices(history, date, symbols);
    if (!block) continue;
    std::vector<StockInput> inputs(lines.size());
    // Bounded by both lists: stocks past the end of the block keep an empty input, and entries
    // past the last stock are ignored.
    for (std::size_t k = 0; k < inputs.size() && k < block->size(); ++k)
      inputs[k] = {(*block)[k].price, (*block)[k].dividend, (*block)[k].bought};
    const StockValuation valuation = valueStocks(lines, inputs, 0);
    chart.lines.front().points.push_back({*dayOfYear(date, fullYear), valuation.totals.net, true});
  }
  return withoutEmptyLine(std::move(chart));
}

}  // namespace tallyup
