#pragma once
// Correcting one bank record after a listing, on the bank entry form.
#include "bank/bank_file.h"
#include "kit/app.h"

namespace tallyup {

// "Any Corrections? ", the record number, and the record edited in place. A
// changed amount moves the balance of the file's last record by the change;
// the balances in between stay as they are. ESC or F4 writes nothing.
void correctBankRecord(App& app, BankFile& file);

}  // namespace tallyup
