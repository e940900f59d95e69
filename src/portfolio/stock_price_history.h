#pragma once
// A portfolio's price history dataPath + the first four characters of its
// name + "PRIC.Dat": one block per saved valuation, a header with the as-of
// date and then one line per stock, in line order: its symbol, the price,
// the dividend received and the shares bought.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/conversions.h"

namespace tallyup {

// "GROWPRIC.Dat" for the portfolio GROWTH; without dataPath.
std::string stockPriceFileName(const std::string& portfolioName);

struct StockPriceLine {
  std::string symbol;  // as stored: 4 characters
  float price = 0;     // dollars a share
  float dividend = 0;  // dollars received at the date
  float bought = 0;    // shares bought
  bool operator==(const StockPriceLine&) const = default;
};

struct StockPriceBlock {
  PackedDate date{};
  std::vector<StockPriceLine> lines;
  bool operator==(const StockPriceBlock&) const = default;
};

// The lines of the first block of the date, whichever header form it has;
// nothing when the file has none. They are taken in order, not by symbol.
std::optional<std::vector<StockPriceLine>> findStockPrices(std::string_view text,
                                                           const PackedDate& date);

// The whole file after saving the block: the blocks of other dates stay, in
// their order and as a save copies them (headers quoted); the block of its
// date, if there was one, is replaced by this one at the end of the file.
std::string saveStockPrices(std::string_view text, const StockPriceBlock& block);

}  // namespace tallyup
