#pragma once
// A portfolio's value at each date of the year its price history has a
// block for: what the valuation would show with the saved prices taken back.
#include <string>
#include <string_view>
#include <vector>

#include "commands/chart_model.h"
#include "portfolio/bond_record.h"
#include "portfolio/stock_record.h"

namespace tallyup {

// The bond lines valued with each saved block of the year, taken back line by
// line by name as the price screens take them: the VALUE of the grand total.
YearLines bondValueLine(const std::vector<BondRecord>& lines, std::string_view history,
                        int fullYear, const std::string& name);

// The stocks valued with each saved block of the year that belongs to them,
// taken back in line order: the net value of the totals.
YearLines stockValueLine(const std::vector<StockRecord>& lines, std::string_view history,
                         int fullYear, const std::string& name);

}  // namespace tallyup
