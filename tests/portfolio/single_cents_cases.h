#pragma once
// Dollars held as singles for the valuation totals: .015 and .255 are held
// just below, so that their binary value times 100 rounds a cent lower than
// the line shows them, while their product worked out as a single (1.5 and
// 25.5) rounds to that cent; 35.10 gives its cents either way.
#include <cstdint>
#include <string>

namespace tallyup::testing {

struct SingleCents {
  float dollars;
  std::int64_t cents;
  std::string shown;  // through "##,###.##"
};

inline const SingleCents kSingleCents[] = {
    {.015F, 2, "     0.02"},
    {.255F, 26, "     0.26"},
    {35.1F, 3510, "    35.10"},
};

}  // namespace tallyup::testing
