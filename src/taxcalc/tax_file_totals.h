#pragma once
// Adding up a year's tax file: every record's amount to the total of its tax
// code, and the interest and dividend records also to their payer's entry.
#include <array>
#include <cstdint>
#include <optional>
#include <ranges>

#include "taxcalc/tax_totals.h"
#include "taxrecords/tax_record.h"

namespace tallyup {

struct TaxFileTotals {
  TaxTotals totals;  // codes 0 to 44, as the file gives them
  PayerList payers;
  // The first tax code whose total, or one of whose payers' amounts, does not
  // fit 32 bits; the totals and payers are then not to be used.
  std::optional<int> overflowCode;
};

// Takes the records in file order, one at a time, without allocating: a tax
// file may hold a million records. Sums are kept in 64 bits until the end.
class TaxFileTally {
 public:
  void add(const TaxRecord& record);
  TaxFileTotals result() const;

 private:
  struct PayerSlot {
    std::array<char, kPayerNameWidth> key{};
    std::int64_t cents = 0;
  };
  struct PayerSlots {
    std::array<PayerSlot, kPayersListed> slots;
    int used = 0;
    std::int64_t unlisted = 0;  // the payers past the eighth
  };
  void post(PayerSlots& payers, const TaxRecord& record);

  std::array<std::int64_t, kHighestTaxCode + 1> sums_{};
  PayerSlots interest_;
  PayerSlots dividends_;
};

// Codes outside 0 to 44 are skipped. Payers are told apart by their 20-character
// payee field in upper case; a ninth payer of one kind is counted in the total
// and in the list's unlisted cents, but not listed.
template <std::ranges::input_range Records>
TaxFileTotals totalTaxRecords(Records&& records) {
  TaxFileTally tally;
  for (const TaxRecord& record : records) tally.add(record);
  return tally.result();
}

}  // namespace tallyup
