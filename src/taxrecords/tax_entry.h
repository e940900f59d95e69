#pragma once
// The tax record entry form and its entry loop.
#include <string>
#include <vector>

#include "kit/app.h"
#include "kit/forms.h"

namespace tallyup {

inline constexpr const char* kTaxEntryHeading = "TAX RECORD ENTRY FORM";

const std::vector<FormField>& taxRecordFormTable();

// Clears the screen and draws the frame with the heading (ESC = MAIN) and the
// tax record form with empty values.
Form showTaxRecordForm(App& app, const std::string& heading);

// One record per accepted form, appended to the year's tax file. Returns to
// the bank and tax menu; ESC goes to the main menu.
void enterTaxRecords(App& app, const std::string& year);

}  // namespace tallyup
