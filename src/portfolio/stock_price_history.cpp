#include "portfolio/stock_price_history.h"

#include "portfolio/price_history_lines.h"

namespace tallyup {

namespace {
constexpr std::size_t kStockNumbers = 3;  // price, dividend, shares bought
}  // namespace

std::string stockPriceFileName(const std::string& portfolioName) {
  return portfolioName.substr(0, 4) + "PRIC.Dat";
}

std::optional<std::vector<StockPriceLine>> findStockPrices(std::string_view text,
                                                           const PackedDate& date) {
  auto lines = history::blockLines(text, kStockNumbers, date);
  if (!lines) return std::nullopt;
  std::vector<StockPriceLine> result;
  result.reserve(lines->size());
  for (const history::Line& line : *lines) {
    result.push_back({line.key, static_cast<float>(line.numbers[0]),
                      static_cast<float>(line.numbers[1]), static_cast<float>(line.numbers[2])});
  }
  return result;
}

std::string saveStockPrices(std::string_view text, const StockPriceBlock& block) {
  using namespace history;
  std::string saved = copyOtherBlocks(readLines(text, kStockNumbers), block.date);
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
