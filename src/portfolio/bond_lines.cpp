#include "portfolio/bond_lines.h"

namespace tallyup {

BondRecordWrites addBondLine(const std::vector<BondRecord>& records, int n,
                             const BondRecord& added) {
  BondRecordWrites writes{n, {added}};
  const auto count = static_cast<int>(records.size()) - 1;
  for (int k = n; k <= count; ++k)
    writes.records.push_back(records[static_cast<std::size_t>(k - 1)]);
  writes.records.push_back(asEndRecord(added));
  return writes;
}

BondRecordWrites deleteBondLine(const std::vector<BondRecord>& records, int n) {
  BondRecordWrites writes{n, {}};
  const auto count = static_cast<int>(records.size()) - 1;
  for (int k = n + 1; k <= count; ++k)
    writes.records.push_back(records[static_cast<std::size_t>(k - 1)]);
  // The buffer holds the last record read: record bondCount + 1, or line n
  // itself when it was the last line.
  const BondRecord& buffer = n < count ? records.back() : records[static_cast<std::size_t>(n - 1)];
  writes.records.push_back(asEndRecord(buffer));
  return writes;
}

}  // namespace tallyup
