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

// Portfolios whose names share their first four characters share one price
// file, so a date may have a block for each of them: a portfolio's block is
// the one holding its symbols, in line order.

// The lines of the date's block of the portfolio with these symbols, else of
// the first block of the date, whichever header form it has; nothing when the
// file has no block of the date. The lines are taken in order, not by symbol.
std::optional<std::vector<StockPriceLine>> findStockPrices(
    std::string_view text, const PackedDate& date, const std::vector<std::string>& symbols = {});

// The whole file after saving the block: the other blocks stay, in their
// order and as a save copies them (headers quoted); the block of its date
// with its symbols, if there was one, is replaced by this one at the end of
// the file. Another portfolio's block of the date stays.
std::string saveStockPrices(std::string_view text, const StockPriceBlock& block);

}  // namespace tallyup
