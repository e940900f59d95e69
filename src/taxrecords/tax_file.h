#pragma once
// The year's tax file dataPath + "TAXES" + year + ".DAT" opened for a screen,
// with the creation question.
#include <optional>
#include <string>

#include "kit/app.h"
#include "taxrecords/tax_record.h"
#include "taxrecords/tax_texts.h"

namespace tallyup {

std::string taxFileName(const App& app, const std::string& year);

// A missing file is offered for creation; "N" goes to the main menu with
// nothing written. Nothing (after a message) when the file cannot be opened;
// a damaged file is said before it opens.
std::optional<TaxFile> openTaxFile(App& app, const std::string& year);

}  // namespace tallyup
