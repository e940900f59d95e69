/*
 * Turns a bank transaction into tax records, depending on how its tax code compares with the
 * command code in the settings.
 */
#include "bank/tax_split.h"

#include "kit/conversions.h"

namespace tallyup {

std::vector<TaxRecord> splitIntoTaxRecords(const BankRecord& transaction,
                                           const Settings& settings) {
  const BankRecord& t = transaction;
  if (t.taxCode <= 0) return {};
  if (t.taxCode != settings.commandCode)
    return {TaxRecord{t.taxCode, t.date, t.amount, t.payee, t.purpose}};
  // The command amount stands in for the transaction's own, so the records need not add up to
  // t.amount.
  std::vector<TaxRecord> records{
      TaxRecord{t.taxCode, t.date, settings.commandAmount, t.payee, t.purpose}};
  for (const SubCode& sub : settings.sub) {
    // An unused sub-code is skipped; the ones after it still count.
    if (sub.code <= 0) continue;
    records.push_back(
        TaxRecord{sub.code, t.date, sub.amount, nulAsEmpty(sub.payee), nulAsEmpty(sub.purpose)});
  }
  return records;
}

}  // namespace tallyup
