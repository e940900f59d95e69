#pragma once
// Entering journal records one at a time in the business journal form.
#include "business/business.h"
#include "kit/app.h"
#include "kit/forms.h"

namespace tallyup {

// Appends each accepted form to the journal; F8 offers the account codes in
// the two code fields and the projects in the project field. Returns to the
// home business menu; ESC goes to the main menu.
void runJournalEntry(App& app, Business& business);

// The two code lists of the form: F8 in field 3 or 4 puts the chosen code,
// in field 5 the chosen project, into that field. Other fields: nothing.
void pickIntoJournalForm(App& app, Business& business, Form& form, int field);

}  // namespace tallyup
