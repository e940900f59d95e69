// A bond or stock price history, as saved or damaged: the first two bytes are
// the date asked for, the rest the file. Its lines and the date's block are
// read; saving the block found and one more line, with names and symbols of
// the widths the valuations give them, puts it whole at the end of the file.
// (Lines of a damaged file that are copied as a header would be, a key and
// zeros, may make a retrieval find another block of the date first.)
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input.h"
#include "portfolio/bond_price_history.h"
#include "portfolio/price_history_lines.h"
#include "portfolio/stock_price_history.h"

namespace tallyup {
namespace {

void bondHistory(std::string_view text, const PackedDate& date) {
  BondPriceBlock block{date, findBondPrices(text, date).value_or(std::vector<BondPriceLine>{})};
  block.lines.push_back({"FUZZ", 1.5, 2});
  for (BondPriceLine& line : block.lines) line.name.resize(27, ' ');
  const std::string saved = saveBondPrices(text, block);
  fuzz::check(findBondPrices(saved, date).has_value(), "a saved bond block is found");
  const auto blocks = history::blocksOfDate(saved, 2, date);
  fuzz::check(blocks.back().size() == block.lines.size(), "a saved bond block keeps its lines");
}

void stockHistory(std::string_view text, const PackedDate& date) {
  StockPriceBlock block{date, findStockPrices(text, date).value_or(std::vector<StockPriceLine>{})};
  block.lines.push_back({"FUZZ", 1.5f, 2, 3});
  std::vector<std::string> symbols;
  for (StockPriceLine& line : block.lines) {
    line.symbol.resize(4, ' ');
    symbols.push_back(line.symbol);
  }
  const std::string saved = saveStockPrices(text, block);
  fuzz::check(findStockPrices(saved, date, symbols).has_value(), "a saved stock block is found");
  const auto blocks = history::blocksOfDate(saved, 3, date);
  fuzz::check(blocks.back().size() == block.lines.size(), "a saved stock block keeps its lines");
}

}  // namespace
}  // namespace tallyup

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallyup;
  if (size < 2) return 0;
  const PackedDate date{data[0], data[1]};
  const std::string_view text = fuzz::textOf(data + 2, size - 2);
  history::readLines(text, 2);
  history::readLines(text, 3);
  bondHistory(text, date);
  stockHistory(text, date);
  return 0;
}
