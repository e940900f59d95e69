#pragma once
// Saving the gathered data under a name of the user's, and reading a saved
// file back (data source S).
#include <string>

#include "kit/app.h"
#include "taxcalc/tax_session.h"

namespace tallyup {

inline constexpr int kSaveNameHelp = 24;

// dataPath + the name cut at its first "." + ".TAX".
std::string savedTaxFileName(const App& app, const std::string& typed);

// The save question, the name (asked again while it is not a plain file
// name), the overwrite question for a file already there, and the file
// written whole or not at all.
void saveTaxData(App& app, TaxSession& session);

// Totals 1 to 42 and both payer lists from the file; false after a message
// when it cannot be read, with the session as it was.
bool readSavedFile(App& app, const std::string& path, TaxSession& session);

}  // namespace tallyup
