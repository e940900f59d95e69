#pragma once
// The tax data display and print: the selection menu, the listings of the
// year's tax file with their total, and the correction of one record.
#include <string>

#include "kit/app.h"
#include "taxrecords/tax_file.h"

namespace tallyup {

// The menu for the year's tax file, until item 5 (back to the bank and tax
// menu); ESC goes to the main menu.
void runTaxDisplayMenu(App& app, const std::string& year);

// Item 1..4 of the menu: its question, then the listing. The expert items 12
// to 15 start here with items 1 to 4.
void runTaxDisplaySelection(App& app, const std::string& year, int item);

// "Which Tax Code to display? ", with the code list on F8; the typed or chosen
// code as text. ESC goes to the main menu.
std::string askTaxCodeSelection(App& app);

// Lists the records of mode "A" (all), "B" (tax code), "C" (payee/payer
// contains the text) or "D" (purpose contains it), with their total, and
// offers the correction of one of them.
void listTaxRecords(App& app, const std::string& year, char mode, const std::string& selection);

// "Any Corrections? " and one record edited in place on the tax record form.
void correctTaxRecord(App& app, TaxFile& file);

}  // namespace tallyup
