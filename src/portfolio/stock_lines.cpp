/*
 * Builds the list of record writes that shifts a portfolio's lines by one place, without touching
 * the file. Every shifted record is taken from the `records` passed in, so no write can spoil the
 * source of a later one.
 */
#include "portfolio/stock_lines.h"

namespace tallyup {

namespace {
// Record k (1-based); past the file's end a record of zero bytes, as a read there gives.
StockRecord recordAt(const std::vector<StockRecord>& records, int k) {
  if (k >= 1 && k <= static_cast<int>(records.size()))
    return records[static_cast<std::size_t>(k - 1)];
  return StockRecord::decode(RecordBytes(kStockRecordLength, 0));
}
}  // namespace

StockWrites insertStockLine(const std::vector<StockRecord>& records, int count, int n,
                            const StockRecord& line) {
  StockWrites writes;
  const StockRecord end = recordAt(records, count + 1);
  writes.emplace_back(count + 2, end.isEndRecord() ? end : asEndRecord(end));
  // With count 3 and n 2, record 3 goes to 4 and 2 to 3, then the new line to 2; the end record is
  // already listed for 5.
  for (int k = count; k >= n; --k) writes.emplace_back(k + 1, recordAt(records, k));
  writes.emplace_back(n, line);
  return writes;
}

StockWrites deleteStockLine(const std::vector<StockRecord>& records, int count, int n) {
  StockWrites writes;
  for (int k = n + 1; k <= count; ++k) writes.emplace_back(k - 1, recordAt(records, k));
  writes.emplace_back(count, asEndRecord(recordAt(records, count)));
  return writes;
}

}  // namespace tallyup
