#pragma once
// The general ledger: every posting of one account or of all 40, with the
// account's debit and credit totals.
#include "business/business.h"
#include "business/ledger_postings.h"
#include "kit/app.h"
#include "kit/print_destination.h"

namespace tallyup {

// Asks for the account (A for all), the destination, and prints the ledger.
// Returns to the home business menu; ESC or N goes to the main menu.
void runGeneralLedger(App& app, Business& business);

// Prints one account's section of the gathered ledger through the pager of
// the run: its heading on a fresh screen (on paper it follows on the page),
// a line a posting and the totals unless both are 0, then a key wait. False
// when it had no posting.
bool ledgerForAccount(App& app, const GeneralLedger& ledger, int account, ListingPager& pager);

}  // namespace tallyup
