#pragma once
// Adding and deleting a line of the bond file: the records that move and the
// end record that follows the last line.
#include <vector>

#include "portfolio/bond_record.h"

namespace tallyup {

// Records to write, from record `first` on.
struct BondRecordWrites {
  int first = 0;
  std::vector<BondRecord> records;
  bool operator==(const BondRecordWrites&) const = default;
};

// `records` holds records 1..bondCount + 1 as they are (the last one is the
// end record, or what the file holds there). Adding at n (1..bondCount + 1)
// moves lines n.. down one; the end record after them is the added line with
// "EOF" for its name, as the record buffer held it.
BondRecordWrites addBondLine(const std::vector<BondRecord>& records, int n,
                             const BondRecord& added);

// Deleting line n (1..bondCount) moves the lines after it up one, the end
// record with them; the record after the last line gets "EOF" for its name.
// Records past the new end record are left as they were.
BondRecordWrites deleteBondLine(const std::vector<BondRecord>& records, int n);

}  // namespace tallyup
