#pragma once
// Printing a one-page statement (a bill) for a client project. Nothing is
// stored: the items exist only for the printing.
#include "business/business.h"
#include "business/statement_page.h"
#include "kit/app.h"
#include "kit/forms.h"

namespace tallyup {

// Asks for the project, the date, the number and the items, then prints as
// many copies as wanted. Returns to the home business menu; ESC in the item
// form goes to the main menu.
void runBillPrinting(App& app, Business& business);

// One copy of the page on the printer, the sender from project 0 and the
// client from the statement's project; with newPage it starts with a form
// feed. False (after a message) when the project file or the printer file
// failed.
bool printStatement(App& app, const Business& business, const BillStatement& statement,
                    bool newPage = false);

// The item form of n items: three fields an item, on rows 2k + 3 and 2k + 4;
// nine items take rows 6 to 14, one an item, under titles on row 5.
std::vector<FormField> statementItemFormTable(int items);

}  // namespace tallyup
