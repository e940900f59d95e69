/*
 * Adds up tax records by code and, for interest and dividends, by payer as well. Records go in
 * through add, which hands those two kinds on to post; result then narrows the 64-bit sums to 32
 * bits and reports the lowest code that did not fit. The tally is not changed by result.
 */
#include "taxcalc/tax_file_totals.h"

#include <algorithm>

#include "kit/conversions.h"
#include "runtime/letter_case.h"
#include "runtime/rounding.h"

namespace tallyup {

void TaxFileTally::add(const TaxRecord& record) {
  // The code is used as an index below, so one outside the table must be dropped first.
  if (record.code < 0 || record.code > kHighestTaxCode) return;
  sums_[static_cast<std::size_t>(record.code)] += record.amount;
  if (record.code == kInterestCode) post(interest_, record);
  if (record.code == kDividendCode) post(dividends_, record);
}

void TaxFileTally::post(PayerSlots& payers, const TaxRecord& record) {
  std::array<char, kPayerNameWidth> key;
  // A payee never written (zero bytes) counts as empty text, i.e. blanks.
  const bool neverWritten =
      std::all_of(record.payee.begin(), record.payee.end(), [](char ch) { return ch == '\0'; });
  for (std::size_t i = 0; i < key.size(); ++i)
    key[i] = !neverWritten && i < record.payee.size() ? upperCase(record.payee[i]) : ' ';
  // The search comes before the test for a full list, so a payer already listed keeps collecting
  // after eight are in use; only new names go to unlisted.
  for (int i = 0; i < payers.used; ++i) {
    PayerSlot& slot = payers.slots[static_cast<std::size_t>(i)];
    if (slot.key == key) {
      slot.cents += record.amount;
      return;
    }
  }
  if (payers.used == kPayersListed) {
    payers.unlisted += record.amount;
    return;
  }
  PayerSlot& slot = payers.slots[static_cast<std::size_t>(payers.used++)];
  slot.key = key;
  slot.cents = record.amount;
}

TaxFileTotals TaxFileTally::result() const {
  TaxFileTotals out;
  for (int code = 0; code <= kHighestTaxCode; ++code) {
    const std::int64_t sum = sums_[static_cast<std::size_t>(code)];
    // Codes run upwards, so the first one kept is the lowest.
    if (!fitsInt32(sum) && !out.overflowCode) out.overflowCode = code;
    out.totals[code] = static_cast<std::int32_t>(sum);
  }
  const auto list = [&out](const PayerSlots& payers, PayerEntries& entries, int code) {
    for (int i = 0; i < payers.used; ++i) {
      const PayerSlot& slot = payers.slots[static_cast<std::size_t>(i)];
      // A payer can overflow although the total fits: 3000000000 cents from one and -1500000000
      // from another add up to 1500000000.
      if (!fitsInt32(slot.cents)) {
        // The totals were checked first, so a higher code may already be noted; with 9 noted, an
        // interest payer's overflow makes it 2.
        out.overflowCode = std::min(out.overflowCode.value_or(code), code);
        continue;
      }
      Payer& payer = entries[static_cast<std::size_t>(i)];
      payer.name.assign(slot.key.begin(), slot.key.end());
      payer.amount = centsText(static_cast<std::int32_t>(slot.cents));
    }
  };
  list(interest_, out.payers.interest, kInterestCode);
  list(dividends_, out.payers.dividends, kDividendCode);
  out.payers.unlistedInterest = interest_.unlisted;
  out.payers.unlistedDividends = dividends_.unlisted;
  return out;
}

}  // namespace tallyup
