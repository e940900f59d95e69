#pragma once
// The deposit and withdrawal entry: one transaction at a time on the bank
// entry form, appended with the running balance, and the tax records of a
// transaction that carries a tax code.
#include <vector>

#include "bank/bank_file.h"
#include "kit/app.h"
#include "kit/forms.h"

namespace tallyup {

// The bank entry form, also used to correct a bank record.
const std::vector<FormField>& bankEntryFormTable();

// Works on the visit's account and year. Returns to the bank and tax menu;
// ESC goes to the main menu.
void runBankEntry(App& app, const BankVisit& visit);

}  // namespace tallyup
