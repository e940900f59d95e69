#pragma once
// The bank data display and print: the selection menu, its criterion
// questions and the listing with its total, followed by the correction.
#include <string>

#include "bank/bank_file.h"
#include "kit/app.h"

namespace tallyup {

// Which records a listing shows: kind "A" all, "B" check numbers from first
// to second, "C" status, "D" budget code, "E" payee/payer, "F" purpose; the
// criterion texts as typed.
struct BankSelection {
  char kind = 'A';
  std::string first;
  std::string second;
};

// The display menu over the open bank file, until item 7 (back to the bank
// and tax menu) or ESC (the main menu); the file is closed on both ways out.
void runBankDisplayMenu(App& app, BankFile& file);

// Item 1..6 of the display menu: its criterion question, then the listing.
// The expert items 3 to 8 start here with items 1 to 6.
void runBankDisplaySelection(App& app, BankFile& file, int item);

// Asks for the destination, lists the selected records with their total and
// offers the correction of one of them; "No entries found for your
// selection" when none is selected.
void listBankRecords(App& app, BankFile& file, const BankSelection& selection);

}  // namespace tallyup
