#pragma once
// The journal display menu, the journal listing by each selection, and the
// correction of one journal record after a listing.
#include "business/business.h"
#include "business/business_files.h"
#include "business/journal_selection.h"
#include "kit/app.h"
#include "kit/key_labels.h"
#include "kit/menus.h"

namespace tallyup {

const MenuTable& journalDisplayMenu();

// The criterion question of display menu item 1..5, in item order.
struct CriterionQuestion {
  const char* prompt;
  const char* mask;
  int help;
  const KeyLabel* list;  // null: no F8 list
  int editColumn;        // 0: right after the prompt
  char kind;             // of the JournalSelection
};
const std::vector<CriterionQuestion>& criterionQuestions();

// Until item 6 (back to the home business menu); ESC or the answer N to a
// criterion question goes to the main menu.
void runJournalDisplayMenu(App& app, Business& business);

// Item 1..5 of the display menu: its criterion question, then the listing.
// The expert items 3 to 7 start here.
void runJournalDisplaySelection(App& app, Business& business, int item);

// Asks for the destination and lists the selected records, two lines each;
// then offers the correction of one of them, or says that none was found.
void listJournal(App& app, JournalFile& file, const JournalSelection& selection);

// "Any Corrections? ", the record number, and the record edited in place in
// the journal form. ESC or F4 writes nothing.
void correctJournalRecord(App& app, JournalFile& file);

}  // namespace tallyup
