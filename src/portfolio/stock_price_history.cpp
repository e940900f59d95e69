#include "portfolio/stock_price_history.h"

#include <algorithm>

#include "portfolio/price_history_lines.h"

namespace tallyup {

namespace {
constexpr std::size_t kStockNumbers = 3;  // price, dividend, shares bought

// Symbols compare without their padding: "IBM " is IBM written by hand as well.
std::string bareSymbol(std::string symbol) {
  symbol.erase(symbol.find_last_not_of(std::string(" \0", 2)) + 1);
  return symbol;
}

// Whether the data lines [first, last) hold these symbols in this order.
template <typename Lines>
bool holdsSymbols(Lines first, Lines last, const std::vector<std::string>& symbols) {
  return std::equal(first, last, symbols.begin(), symbols.end(),
                    [](const history::Line& line, const std::string& symbol) {
                      return bareSymbol(line.key) == bareSymbol(symbol);
                    });
}

// Where the date's block with these symbols starts among the file's lines
// (at its header), and where it ends.
std::optional<std::pair<std::size_t, std::size_t>> portfolioBlock(
    const std::vector<history::Line>& lines, const PackedDate& date,
    const std::vector<std::string>& symbols) {
  const std::string key = history::dateKey(date);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (!lines[k].header || lines[k].key != key) continue;
    std::size_t end = k + 1;
    while (end < lines.size() && !lines[end].header) ++end;
    const auto at = [&](std::size_t n) { return lines.begin() + static_cast<std::ptrdiff_t>(n); };
    if (holdsSymbols(at(k + 1), at(end), symbols)) return std::pair{k, end};
  }
  return std::nullopt;
}
}  // namespace

std::string stockPriceFileName(const std::string& portfolioName) {
  return portfolioName.substr(0, 4) + "PRIC.Dat";
}

std::optional<std::vector<StockPriceLine>> findStockPrices(
    std::string_view text, const PackedDate& date, const std::vector<std::string>& symbols) {
  const std::vector<std::vector<history::Line>> blocks =
      history::blocksOfDate(history::withoutCutBlock(text, kStockNumbers), kStockNumbers, date);
  if (blocks.empty()) return std::nullopt;
  const auto own = std::find_if(blocks.begin(), blocks.end(), [&](const auto& lines) {
    return holdsSymbols(lines.begin(), lines.end(), symbols);
  });
  std::vector<StockPriceLine> result;
  for (const history::Line& line : own != blocks.end() ? *own : blocks.front()) {
    result.push_back({line.key, static_cast<float>(line.numbers[0]),
                      static_cast<float>(line.numbers[1]), static_cast<float>(line.numbers[2])});
  }
  return result;
}

std::string saveStockPrices(std::string_view text, const StockPriceBlock& block) {
  using namespace history;
  std::vector<Line> lines = readLines(withoutCutBlock(text, kStockNumbers), kStockNumbers);
  std::vector<std::string> symbols;
  for (const StockPriceLine& line : block.lines) symbols.push_back(line.symbol);
  if (const auto own = portfolioBlock(lines, block.date, symbols))
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(own->first),
                lines.begin() + static_cast<std::ptrdiff_t>(own->second));
  std::string saved = copyLines(lines);
  // A new header is printed, not written: its zeros stand between blanks.
  saved += dateKey(block.date) + ", 0 , 0 , 0 ";
  saved += kLineEnd;
  for (const StockPriceLine& line : block.lines) {
    saved += quoted(line.symbol) + "," + singleText(line.price) + "," + singleText(line.dividend) +
             "," + singleText(line.bought);
    saved += kLineEnd;
  }
  return saved;
}

}  // namespace tallyup
