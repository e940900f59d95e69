#pragma once
// Portfolio files for the stock screens' tests: stocks by their fields and a
// file of them followed by its end record.
#include <fstream>
#include <string>
#include <vector>

#include "portfolio/stock_record.h"

namespace tallyup::testing {

inline StockRecord stockLine(const std::string& symbol, const std::string& broker, float shares,
                             std::int32_t paid, const std::string& type = "N") {
  StockRecord r;
  r.symbol = symbol;
  r.broker = broker;
  r.shares = shares;
  r.amountPaid = paid;
  r.type = type;
  return r;
}

// The lines, then an end record unless withEnd is false.
inline void writeStockFile(const std::string& path, const std::vector<StockRecord>& lines,
                           bool withEnd = true) {
  std::ofstream out(path, std::ios::binary);
  auto put = [&out](const StockRecord& r) {
    const RecordBytes bytes = r.encode();
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  };
  for (const StockRecord& r : lines) put(r);
  if (withEnd) put(asEndRecord(StockRecord{}));
}

}  // namespace tallyup::testing
