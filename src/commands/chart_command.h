#pragma once
// tallyup chart: pictures of a year's books (balances, spending, taxes, a
// business, a portfolio) as SVG, PNG or PDF.
#include <iosfwd>
#include <string>
#include <vector>

namespace tallyup {

int runChartCommand(const std::vector<std::string>& arguments, std::ostream& out,
                    std::ostream& err);

}  // namespace tallyup
