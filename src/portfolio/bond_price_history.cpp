/*
 * Finds and replaces dated blocks in the text of the bond price history, working on strings and
 * leaving file access to the caller. Reading and saving both pass the text through withoutCutBlock
 * first, so they work from the same blocks.
 */
#include "portfolio/bond_price_history.h"

#include "portfolio/price_history_lines.h"

namespace tallyup {

namespace {

// Tells the shared history functions how many numbers follow the key on a line; bondLines relies
// on it when it takes numbers[0] and numbers[1].
constexpr std::size_t kBondNumbers = 2;  // price, dividend

std::vector<BondPriceLine> bondLines(const std::vector<history::Line>& lines) {
  std::vector<BondPriceLine> result;
  result.reserve(lines.size());
  for (const history::Line& line : lines)
    result.push_back({line.key, line.numbers[0], static_cast<float>(line.numbers[1])});
  return result;
}

}  // namespace

std::optional<std::vector<BondPriceLine>> findBondPrices(std::string_view text,
                                                         const PackedDate& date) {
  auto lines =
      history::blockLines(history::withoutCutBlock(text, kBondNumbers), kBondNumbers, date);
  if (!lines) return std::nullopt;
  return bondLines(*lines);
}

std::string saveBondPrices(std::string_view text, const BondPriceBlock& block) {
  using namespace history;
  std::string saved =
      copyOtherBlocks(readLines(withoutCutBlock(text, kBondNumbers), kBondNumbers), block.date);
  // The header has two zeros after the date so that it has as many numbers as a price line.
  saved += quoted(dateKey(block.date)) + ",0,0";
  saved += kLineEnd;
  for (const BondPriceLine& line : block.lines) {
    saved += quoted(line.name) + "," + doubleText(line.price) + "," + singleText(line.dividend);
    saved += kLineEnd;
  }
  return saved;
}

}  // namespace tallyup
