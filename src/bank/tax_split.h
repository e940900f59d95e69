#pragma once
// The tax records a bank transaction gives: one for its tax code, or the
// command code's set from the settings.
#include <vector>

#include "bank/bank_record.h"
#include "kit/settings_record.h"
#include "taxrecords/tax_record.h"

namespace tallyup {

// None for a transaction without a tax code (0 or less). The command code
// gives its own record with the command amount, then one record for each of
// sub-codes A, B and C that is greater than 0, each with its own amount,
// payee and purpose; any other code gives one record with the transaction's
// amount, sign included. All carry the transaction's date.
std::vector<TaxRecord> splitIntoTaxRecords(const BankRecord& transaction, const Settings& settings);

}  // namespace tallyup
