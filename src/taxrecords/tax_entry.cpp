/*
 * Takes tax records from a form and appends them to the year's file, one for each accepted form.
 * The entry loop hands F8 to the code list and F5 to the save step, which checks the texts before
 * it opens the file. Both get the form position by reference, so they can put the cursor on the
 * field that needs attention. The form itself is also used to correct stored records.
 */
#include "taxrecords/tax_entry.h"

#include <optional>

#include "kit/colour.h"
#include "kit/conversions.h"
#include "kit/date_field.h"
#include "kit/frame.h"
#include "kit/jump.h"
#include "kit/key_labels.h"
#include "kit/open_data_file.h"
#include "kit/pick_list.h"
#include "kit/prompts.h"
#include "kit/settings.h"
#include "kit/video.h"
#include "runtime/cp437.h"
#include "taxrecords/tax_file.h"

namespace tallyup {

namespace {
constexpr int kTaxFormHelp = 20;
constexpr int kMoreHelp = 8;
constexpr int kCodeField = 1;

void chooseTaxCode(App& app, Form& form, FormPosition& where) {
  if (!app.taxCodeNamesLoaded) loadTaxCodeNames(app);
  const int code = pickTaxCode(app);
  if (code == 0) return;
  form.value[kCodeField - 1] = plainNumber(static_cast<float>(code));
  showFormValue(app, form, kCodeField);
  where = FormPosition{kCodeField, 1};
}

// True when the record is on the disk; a refused form is edited again.
bool saveTaxRecord(App& app, const std::string& year, const Form& form, FormPosition& where) {
  if (const auto problem = taxTextsProblem(form.value)) {
    showMessage(app, problem->message);
    showKeyLabels(app, {kCodesLabel});
    where = FormPosition{problem->field, 1};
    return false;
  }
  // Opened for this one record and closed again on return, so no file stays open while the user
  // types.
  std::optional<TaxFile> tax = openTaxFile(app, year);
  if (!tax) return false;
  const std::optional<TaxRecord> record = taxRecordFromTexts(form.value);
  if (!record || !tax->append(*record)) {
    showMessage(app, fileProblemMessage(tax->path(), tax->problem(), " Nothing was saved."));
    return false;
  }
  return true;
}
}  // namespace

// A field's place in this table is its number: kCodeField, the field of a TaxTextsProblem and the
// order read by taxRecordFromTexts all depend on it.
const std::vector<FormField>& taxRecordFormTable() {
  static const std::vector<FormField> table = {
      {"Tax Code", 2, 7, 5, kTaxFormHelp, "##"},
      {"Date", kDateFieldWidth, 7, 33, kTaxFormHelp, kDateFieldMask},
      {"Amount", 9, 7, 55, kTaxFormHelp, "#########"},
      {"Payee/Payer", 20, 11, 5, kTaxFormHelp, std::string(20, '?')},
      {"Purpose", 20, 11, 40, kTaxFormHelp, std::string(20, '?')},
  };
  return table;
}

Form showTaxRecordForm(App& app, const std::string& heading) {
  setColour(app, app.shared.textColour, app.shared.backColour);
  app.screen.clear();
  drawScreenFrame(app, heading, kEscLabelMain);
  return readFormTable(app, taxRecordFormTable());
}

void enterTaxRecords(App& app, const std::string& year) {
  for (;;) {
    Form form = showTaxRecordForm(app, kTaxEntryHeading);
    showKeyLabels(app, {kCodesLabel});
    FormPosition where{1, 1};
    bool saved = false;
    // A refused or failed save leaves saved false, so the same form comes back with its texts.
    // Only a saved record leads to the question and a fresh form.
    while (!saved) {
      const Key key = editForm(app, form, where);
      if (key == keys::Esc) goToMainMenu();
      if (key == keys::F4) return;
      if (key == keys::F8)
        chooseTaxCode(app, form, where);
      else if (key == keys::F5)
        saved = saveTaxRecord(app, year, form, where);
    }
    showPrompt(app, "Enter more Tax records? ");
    if (askChoice(app, "YN", kMoreHelp) != "Y") return;
  }
}

}  // namespace tallyup
