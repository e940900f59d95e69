#pragma once
// The bond price history "BONDPRIC.DAT" (beside the bond files, rewritten
// whole by a save): one block per saved valuation, a header with the
// as-of date and then one line per bond line: its 27-character name, the
// price in dollars and the interest or dividend received at that date.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/conversions.h"

namespace tallyup {

inline constexpr char kBondPriceFileName[] = "BONDPRIC.DAT";

struct BondPriceLine {
  std::string name;    // the first 27 characters of the bond's name
  double price = 0;    // dollars
  float dividend = 0;  // dollars received at the date
  bool operator==(const BondPriceLine&) const = default;
};

struct BondPriceBlock {
  PackedDate date{};
  std::vector<BondPriceLine> lines;
  bool operator==(const BondPriceBlock&) const = default;
};

// The lines of the first block of the date; nothing when the file has none.
std::optional<std::vector<BondPriceLine>> findBondPrices(std::string_view text,
                                                         const PackedDate& date);

// The whole file after saving the block: the blocks of other dates stay, in
// their order and as a save copies them (prices as singles); the block of its
// date, if there was one, is replaced by this one at the end of the file.
std::string saveBondPrices(std::string_view text, const BondPriceBlock& block);

}  // namespace tallyup
