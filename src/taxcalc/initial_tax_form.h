#pragma once
// The initial income tax form: who files, for which year, the type of
// return, the counts the deductions depend on and where the data comes from.
#include <optional>
#include <string>
#include <vector>

#include "kit/app.h"
#include "kit/forms.h"
#include "taxcalc/checked_form.h"
#include "taxcalc/tax_session.h"

namespace tallyup {

inline constexpr int kTaxYearField = 2;
inline constexpr int kEstimationDateField = 3;

const std::vector<FormField>& initialTaxFormTable();

// The first answer the form cannot be accepted with: a tax year that is not
// two digits (every two-digit year is a year), a return type other than 1 to
// 5, a data source other than K, P or S, a negative number of exemptions.
std::optional<FormProblem> initialFormProblem(const std::vector<std::string>& values);

// The accepted form's answers: the name without trailing blanks, the counts
// as rounded numbers, the source in upper case.
TaxpayerInfo taxpayerFrom(const std::vector<std::string>& values);

// "TAX RETURN TYPES" and the five numbered return types on rows 15 to 20.
void showReturnTypes(App& app);

// The form with today's year and date, edited until it passes its checks.
// F4 goes back to the start of the dialogue, ESC to the hand-back menu.
TaxpayerInfo askInitialTaxForm(App& app);

}  // namespace tallyup
