#pragma once
// What the tax program gathers: one total per tax code and the interest and
// dividend payers of the return's interest and dividend schedule.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tallyup {

inline constexpr int kHighestTaxCode = 44;
inline constexpr int kInterestCode = 2;
inline constexpr int kDividendCode = 3;

// Cents by tax code 0..44. Code 0 collects records without a code; 43 and 44
// are the user's own codes, gathered but used by nothing.
struct TaxTotals {
  std::array<std::int32_t, kHighestTaxCode + 1> cents{};

  std::int32_t& operator[](int code) { return cents[static_cast<std::size_t>(code)]; }
  std::int32_t operator[](int code) const { return cents[static_cast<std::size_t>(code)]; }
  bool operator==(const TaxTotals&) const = default;
};

inline constexpr int kPayersListed = 8;
inline constexpr int kPayerNameWidth = 20;

// An empty name marks a free entry. The amount is a decimal text as centsText
// makes it, or as the user typed it.
struct Payer {
  std::string name;
  std::string amount;
  bool operator==(const Payer&) const = default;
};
using PayerEntries = std::array<Payer, kPayersListed>;

struct PayerList {
  PayerEntries interest;   // tax code 2
  PayerEntries dividends;  // tax code 3
  // The cents of the payers that the eight entries of a kind had no room
  // for: they are in the total, and stay in it when the entries are changed.
  std::int64_t unlistedInterest = 0;
  std::int64_t unlistedDividends = 0;
  bool operator==(const PayerList&) const = default;
};

// The unlisted cents plus the entries' amount texts in cents, each partial
// sum rounded to whole cents; nothing when it does not fit 32 bits.
std::optional<std::int32_t> payerSum(const PayerEntries& entries, std::int64_t unlisted);

}  // namespace tallyup
