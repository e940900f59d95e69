#pragma once
// The bond menu's maintenance of the bond file: the bond information form,
// the on-screen list of lines, change, add and delete, and clearing the
// year's interest.
#include <vector>

#include "kit/app.h"
#include "kit/forms.h"
#include "portfolio/portfolio.h"

namespace tallyup {

const std::vector<FormField>& bondFormTable();

// A cleared screen with the form's frame and labels; empty values.
Form showBondForm(App& app);

// The form's texts as record n, while the file holds the lines seen; false
// (the form stays) when a number does not fit its field or the file could not
// be written, or when another program changed the lines since (the file's
// problem() is then FileProblem::Changed).
bool formToBond(App& app, OpenBondFile& bonds, const Form& form, int n, SeenRecords& seen);

// The lines on the screen, 20 to a page.
void listBonds(App& app, const OpenBondFile& bonds);

// "2 - Portfolio Update".
void updateBonds(App& app, Portfolio& portfolio);

// "6 - Zero Annual Dividends/Interest".
void zeroYearInterest(App& app, Portfolio& portfolio);

}  // namespace tallyup
