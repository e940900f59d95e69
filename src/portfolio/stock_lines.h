#pragma once
// Adding and deleting a line of a portfolio file: the records to write, the
// end record moving with the lines.
#include <utility>
#include <vector>

#include "portfolio/stock_record.h"

namespace tallyup {

// Record number and the record to write there, in the order to write them.
using StockWrites = std::vector<std::pair<int, StockRecord>>;

// `line` as line n (1..count + 1) of the count lines of `records` (the file's
// records from record 1): lines n..count and the end record move down by
// one. A file without an end record gets one after the lines.
StockWrites insertStockLine(const std::vector<StockRecord>& records, int count, int n,
                            const StockRecord& line);

// Line n (1..count) taken out: the lines after it move up by one and line
// count becomes the end record.
StockWrites deleteStockLine(const std::vector<StockRecord>& records, int count, int n);

}  // namespace tallyup
