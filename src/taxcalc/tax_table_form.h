#pragma once
// The form a year's tax table is typed on: the header's whole-dollar amounts
// and one return type's rate schedule.
#include <optional>
#include <string>
#include <vector>

#include "kit/app.h"
#include "kit/forms.h"
#include "taxcalc/checked_form.h"
#include "taxcalc/tax_session.h"
#include "taxcalc/tax_table.h"

namespace tallyup {

inline constexpr int kTaxTableFields = 17;
inline constexpr int kWhichTableHelp = 81;

const std::vector<FormField>& taxTableFormTable();

// The 17 texts the form starts with: the header as plain numbers, the year
// text in field 1 when the header has no year, limits and base amounts as
// their fields show them (centsTextWithin eight columns), rates as plain
// numbers.
std::vector<std::string> taxTableTexts(const TaxTable& table, int returnType,
                                       const std::string& year);

struct TaxTableEntry {
  TaxTableHeader header;
  RateSchedule schedule;  // its unused slot 0
};
// The header and schedule of the 17 texts: whole numbers rounded, amounts
// rounded to cents, an amount still as the form showed it of the schedule it
// started from keeping that schedule's cents; a number that does not fit its
// field is a problem.
std::optional<FormProblem> taxTableTextsProblem(const std::vector<std::string>& texts);
TaxTableEntry taxTableEntryFrom(const std::vector<std::string>& texts, const RateSchedule& shown);

// Edits the table of return type t for the year and saves it on F5. F4 goes
// back to the start of the dialogue, leaving the file as it was; ESC to the
// hand-back menu.
void editTaxTable(App& app, int returnType, const std::string& year);

// Consolidator menu item 6: which table, then that table's form; ESC at the
// question goes back to the menu.
void modifyTaxTable(App& app, const TaxSession& session);

}  // namespace tallyup
