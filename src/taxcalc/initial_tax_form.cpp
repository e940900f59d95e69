/*
 * Shows the initial form with the year and date filled in, has it edited until initialFormProblem
 * finds nothing, and turns the answers into a TaxpayerInfo. Answers are addressed by 1-based field
 * number, so the field constants here and in the header must follow the order of the table.
 * taxpayerFrom refuses nothing itself and relies on the check having passed.
 */
#include "taxcalc/initial_tax_form.h"

#include "kit/colour.h"
#include "kit/conversions.h"
#include "kit/frame.h"
#include "kit/record_text.h"
#include "runtime/number_text.h"
#include "runtime/rounding.h"

namespace tallyup {

namespace {
constexpr int kFormHelp = 9;
constexpr int kReturnTypeField = 4;
constexpr int kOverAgeField = 5;
constexpr int kExemptionsField = 6;
constexpr int kSourceField = 7;

bool isDigit(char ch) {
  return ch >= '0' && ch <= '9';
}

// The counts are one or two digits on the form; a rounded number of them.
int countOf(const std::string& text) {
  // Text for which roundToInt32 gives no number counts as 0.
  return roundToInt32(numberOf(text)).value_or(0);
}

// The field number must be at least 1. One past the end of the list reads as empty text, which is
// static so that the returned reference stays valid.
const std::string& value(const std::vector<std::string>& values, int field) {
  static const std::string none;
  return field <= static_cast<int>(values.size()) ? values[static_cast<std::size_t>(field - 1)]
                                                  : none;
}
}  // namespace

// The position in this table is the field's number. In each entry the mask has as many characters
// as the length given after the label, so the two change together.
const std::vector<FormField>& initialTaxFormTable() {
  static const std::vector<FormField> table = {
      {"Name of Taxpayer(s)", 30, 6, 5, kFormHelp, std::string(30, '?')},
      {"Tax Year:", 2, 6, 65, kFormHelp, "##"},
      {"Date of Estimation (M/D/Y)", 8, 8, 5, kFormHelp, "????????"},
      {"Type of Return (1 - 5)", 1, 8, 50, kFormHelp, "#"},
      {"Number of Over-65 and or Blind Deductions", 1, 10, 5, kFormHelp, "#"},
      {"Number of Exemptions", 2, 10, 50, kFormHelp, "##"},
      {"Data Source:(K=Kybd,P=TALLYUP,S=Saved", 1, 12, 5, kFormHelp, "?"},
  };
  return table;
}

// The first failure wins, in the order year, return type, source, exemptions; a bad source is
// therefore named before a negative count, although its field comes later. The name, the date and
// the over-age count are accepted as they are.
std::optional<FormProblem> initialFormProblem(const std::vector<std::string>& values) {
  const std::string& year = value(values, kTaxYearField);
  // The length is tested first, so the two characters exist when they are looked at; a one-digit
  // year is refused.
  if (year.size() != 2 || !isDigit(year[0]) || !isDigit(year[1]))
    return FormProblem{kTaxYearField, "The Tax Year is not valid"};
  const std::string& type = value(values, kReturnTypeField);
  if (type.size() != 1 || type[0] < '1' || type[0] > '5')
    return FormProblem{kReturnTypeField, "You must enter a return type"};
  const std::string source = upperCased(value(values, kSourceField));
  if (source != "K" && source != "P" && source != "S")
    return FormProblem{kSourceField, "You must indicate K, P or S for data source."};
  if (countOf(value(values, kExemptionsField)) < 0)
    return FormProblem{kExemptionsField, "The Number of Exemptions must not be negative"};
  return std::nullopt;
}

TaxpayerInfo taxpayerFrom(const std::vector<std::string>& values) {
  TaxpayerInfo info;
  info.name = withoutTrailingBlanks(value(values, 1));
  info.taxYear = value(values, kTaxYearField);
  info.estimationDate = value(values, kEstimationDateField);
  info.returnType = countOf(value(values, kReturnTypeField));
  info.overAgeCount = countOf(value(values, kOverAgeField));
  info.exemptions = countOf(value(values, kExemptionsField));
  // The check upper-cased its own copy, so it is done again here: the dialogue compares the source
  // with the capitals P and S, and a lower-case p would read no file.
  info.source = upperCased(value(values, kSourceField));
  return info;
}

void showReturnTypes(App& app) {
  const SharedState& s = app.shared;
  setColour(app, s.textColour + 8, s.backColour);
  app.screen.locate(15, 2);
  // Centred in 78 columns; its trailing blanks would cover the frame.
  app.screen.print(withoutTrailingBlanks(centreText("TAX RETURN TYPES", 78)));
  for (int n = 1; n <= 5; ++n) {
    app.screen.locate(15 + n, 28);
    app.screen.print(printedNumber(static_cast<float>(n)) + "- " + returnTypeName(n));
  }
  setColour(app, s.textColour, s.backColour);
}

TaxpayerInfo askInitialTaxForm(App& app) {
  const SharedState& s = app.shared;
  setColour(app, s.textColour, s.backColour);
  app.screen.clear();
  drawScreenFrame(app, "INITIAL INCOME TAX FORM", kEscLabelMain);
  Form form = readFormTable(app, initialTaxFormTable());
  showReturnTypes(app);
  // showReturnTypes ends by setting the plain colour, so textColour + 8 has to be set again for
  // the values filled in below.
  setColour(app, s.textColour + 8, s.backColour);
  const std::string& today = app.todayText;
  // The last two characters are the year: 12/31/85 gives 85. The size test keeps the subtraction
  // from wrapping below zero on a shorter text.
  form.value[kTaxYearField - 1] = today.size() >= 2 ? today.substr(today.size() - 2) : today;
  form.value[kEstimationDateField - 1] = app.todayText;
  showFormValue(app, form, kTaxYearField);
  showFormValue(app, form, kEstimationDateField);
  FormPosition where{1, 1};
  editCheckedForm(app, form, where, initialFormProblem);
  // The return type list makes room for what follows.
  setColour(app, s.textColour, s.backColour);
  // 35 blanks from column 28 reach column 62, enough for the list and the heading centred above
  // it. The form's own fields end at row 12 and are not touched.
  for (int row = 15; row <= 20; ++row) {
    app.screen.locate(row, 28);
    app.screen.print(std::string(35, ' '));
  }
  return taxpayerFrom(form.value);
}

}  // namespace tallyup
