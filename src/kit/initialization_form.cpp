/*
 * Lets the user edit record 1 of the settings file in a form and saves it only when the values fit
 * and pass the settings check. The record is decoded, turned into one text per field and shown; F5
 * sends the texts through FormReader back into a Settings value, which settingsProblem then
 * checks. Field numbers, counted from 1, tie the table, the constants and the conversions both
 * ways together. The bytes last shown are compared at the save, so a record changed meanwhile is
 * refused instead of overwritten. loadCheckedSettings repeats the form until the file holds
 * acceptable settings.
 */
#include "kit/initialization_form.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kit/colour.h"
#include "kit/conversions.h"
#include "kit/forms.h"
#include "kit/frame.h"
#include "kit/open_data_file.h"
#include "kit/prompts.h"
#include "kit/record_text.h"
#include "kit/settings.h"
#include "runtime/rounding.h"

namespace tallyup {

namespace {

// The order of the entries sets the field numbers: the first entry is field 1. Inserting or moving
// one means changing the constants below, on which formValues and settingsFromForm rely.
const std::vector<FormField>& initializationFormTable() {
  static const std::vector<FormField> table = {
      {"Number of Bank accounts", 1, 7, 5, 66, "9"},
      {"Command Code", 2, 7, 33, 67, "99"},
      {"Command Code Amount", 9, 7, 50, 68, "#########"},
      {"SubCode A", 2, 9, 5, 69, "99"},
      {"Amount", 10, 9, 18, 70, std::string(10, '#')},
      {"Payee", 12, 9, 36, 71, std::string(12, '?')},
      {"Purpose", 12, 9, 55, 72, std::string(12, '?')},
      {"SubCode B", 2, 11, 5, 69, "99"},
      {"Amount", 9, 11, 18, 70, std::string(9, '#')},
      {"Payee", 12, 11, 36, 71, std::string(12, '?')},
      {"Purpose", 12, 11, 55, 72, std::string(12, '?')},
      {"SubCode C", 2, 13, 5, 69, "99"},
      {"Amount", 9, 13, 18, 70, std::string(9, '#')},
      {"Payee", 12, 13, 36, 71, std::string(12, '?')},
      {"Purpose", 12, 13, 55, 72, std::string(12, '?')},
      {"ADDITIONAL TAX CODES: #43", 32, 15, 5, 73, std::string(32, '?')},
      {"#44", 32, 17, 5, 73, std::string(32, '?')},
      {"Color Monitor?", 1, 19, 5, 74, "A"},
      {"Number of Printer Lines/Page", 2, 21, 5, 75, "99"},
      {"Printer Page Width (80 or 132)", 3, 21, 40, 76, "999"},
  };
  return table;
}

// Form field k edits record field k; a sub-code's four fields follow each
// other from its code field on.
constexpr int kBankAccountsField = 1;
constexpr int kCommandCodeField = 2;
constexpr int kCommandAmountField = 3;
constexpr int kSubCodeField[3] = {4, 8, 12};
constexpr int kTaxCode43Field = 16;
constexpr int kTaxCode44Field = 17;
constexpr int kColourField = 18;
constexpr int kLinesPerPageField = 19;
constexpr int kPageWidthField = 20;
constexpr std::int16_t kNewFileLinesPerPage = 66;
constexpr std::int16_t kNewFilePageWidth = 80;

// cents / 100 as plainNumber writes it ("12.5", ".05", "-3"), built from the
// exact cents: a single's seven digits would change a larger amount that is
// saved again unedited.
std::string amountText(std::int32_t cents) {
  std::string text = centsText(cents);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  const std::size_t zero = text[0] == '-' ? 1 : 0;
  // The length test keeps a lone "0", which is what "0.00" has become by now, while "-0.5" loses
  // its zero and becomes "-.5".
  if (text.size() > zero + 1 && text[zero] == '0' && text[zero + 1] == '.') text.erase(zero, 1);
  return text;
}

std::string numberText(std::int16_t n) {
  return plainNumber(static_cast<float>(n));
}

std::vector<std::string> formValues(const Settings& s) {
  std::vector<std::string> v(initializationFormTable().size());
  auto at = [&v](int field) -> std::string& { return v[static_cast<std::size_t>(field - 1)]; };
  at(kBankAccountsField) = numberText(s.bankAccounts);
  at(kCommandCodeField) = numberText(s.commandCode);
  at(kCommandAmountField) = amountText(s.commandAmount);
  for (int i = 0; i < 3; ++i) {
    // For i = 1 the code is field 8, its amount 9, the payee 10 and the purpose 11.
    const int field = kSubCodeField[i];
    at(field) = numberText(s.sub[i].code);
    at(field + 1) = amountText(s.sub[i].amount);
    at(field + 2) = nulAsEmpty(s.sub[i].payee);
    at(field + 3) = nulAsEmpty(s.sub[i].purpose);
  }
  at(kTaxCode43Field) = withoutTrailingBlanks(nulAsEmpty(s.taxCode43));
  at(kTaxCode44Field) = withoutTrailingBlanks(nulAsEmpty(s.taxCode44));
  at(kColourField) = withoutTrailingBlanks(nulAsEmpty(s.colourMonitor));
  at(kLinesPerPageField) = numberText(s.linesPerPage);
  at(kPageWidthField) = numberText(s.pageWidth);
  return v;
}

// Turns the form's values into the record; the first value that does not fit
// its record field is kept as the refusal, and nothing may be saved then.
class FormReader {
 public:
  explicit FormReader(const Form& form) : form_(form) {}

  std::string text(int field) const {
    return withoutTrailingBlanks(form_.value[static_cast<std::size_t>(field - 1)]);
  }

  std::int16_t number(int field) { return number(field, text(field)); }

  // A value outside 16 bits is noted as the refusal and read as 0, so the caller must look at
  // refusal() before using the record.
  std::int16_t number(int field, const std::string& value) {
    const auto n = roundToInt16(numberOf(value));
    if (!n) refuse(field, "The number " + value + " is out of range.");
    return n.value_or(0);
  }

  std::int32_t amount(int field) {
    const std::string value = text(field);
    const auto cents = textToCents(value);
    if (!cents) refuse(field, "The amount " + value + " is out of range.");
    return cents.value_or(0);
  }

  struct Refusal {
    int field;
    std::string message;
  };
  const std::optional<Refusal>& refusal() const { return refusal_; }

 private:
  void refuse(int field, const std::string& message) {
    // settingsFromForm reads the fields in ascending order, so the refusal kept is that of the
    // lowest-numbered bad field, where editing then resumes.
    if (!refusal_) refusal_ = Refusal{field, message};
  }
  const Form& form_;
  std::optional<Refusal> refusal_;
};

// Anything but n or N counts as yes, a blank field included, so the form saves either Y or N.
std::string colourAnswer(const std::string& typed) {
  return upperCased(typed) == "N" ? "N" : "Y";
}

Settings settingsFromForm(FormReader& form) {
  Settings s;
  s.bankAccounts = form.number(kBankAccountsField);
  s.commandCode = form.number(kCommandCodeField);
  s.commandAmount = form.amount(kCommandAmountField);
  for (int i = 0; i < 3; ++i) {
    const int field = kSubCodeField[i];
    s.sub[i].code = form.number(field);
    s.sub[i].amount = form.amount(field + 1);
    s.sub[i].payee = form.text(field + 2);
    s.sub[i].purpose = form.text(field + 3);
  }
  s.taxCode43 = form.text(kTaxCode43Field);
  s.taxCode44 = form.text(kTaxCode44Field);
  s.colourMonitor = colourAnswer(form.text(kColourField));
  s.linesPerPage = form.number(kLinesPerPageField);
  const std::string width = form.text(kPageWidthField);
  // Widths other than 80 and 132 are replaced before the conversion: 100 or a blank field becomes
  // 80 without a message.
  s.pageWidth = form.number(kPageWidthField, width == "80" || width == "132" ? width : "80");
  return s;
}

// Record 1, or for a new settings file (no record 1 yet) the printer of the
// siblings' test setup: 66 lines a page, 80 columns. Saved as they stand, the
// zeros of a new file would make every printed line start a new page.
Settings settingsToEdit(App& app, const RecordBytes& stored) {
  if (openSettingsFile(app).count() >= 1) return Settings::decode(stored);
  Settings fresh;
  fresh.linesPerPage = kNewFileLinesPerPage;
  fresh.pageWidth = kNewFilePageWidth;
  return fresh;
}

// "TALLYUP.INI could not be written." and why.
std::string writeProblem(FileProblem problem) {
  return std::string(kSettingsFileName) + " could not be written." + fileProblemReason(problem);
}

}  // namespace

void runInitializationForm(App& app) {
  const SharedState& shared = app.shared;
  setColour(app, shared.textColour, shared.backColour);
  app.screen.clear();
  drawScreenFrame(app, "INITIALIZATION DATA", kEscLabelMain);
  Form form = readFormTable(app, initializationFormTable());
  // Record 1 as the form shows it: a save over what another program saved
  // since is refused, and the form shows the file anew.
  RecordBytes shown;
  // Takes the bytes and the values afresh from the file. On the first call empty fields are
  // skipped, as the form has just been drawn; with again set they are shown too, so that text
  // typed there earlier does not stay.
  auto showStored = [&](bool again) {
    shown = settingsRecord(openSettingsFile(app), 1);
    form.value = formValues(settingsToEdit(app, shown));
    setColour(app, shared.textColour + 8, shared.backColour);
    for (int field = 1; field <= form.count(); ++field)
      if (again || !form.value[static_cast<std::size_t>(field - 1)].empty())
        showFormValue(app, form, field);
  };
  showStored(false);

  FormPosition where{1, 1};
  for (;;) {
    const Key key = editForm(app, form, where);
    if (key == keys::F4) return;
    if (key != keys::F5) continue;

    // Each F5 needs a new reader, since a refusal once kept is not cleared.
    FormReader reader(form);
    const Settings settings = settingsFromForm(reader);
    // Refusals come first, as a refused number stands as 0 in settings and settingsProblem would
    // judge that 0 instead of what was typed.
    if (const auto& refusal = reader.refusal()) {
      showMessage(app, refusal->message);
      where = FormPosition{refusal->field, 1};
      continue;
    }
    if (const auto problem = settingsProblem(settings)) {
      showMessage(app, problem->message);
      where = FormPosition{problem->field, 1};
      continue;
    }
    const FileProblem problem =
        changeSettingsRecords(app, 1, [&](std::vector<RecordBytes>& records) {
          // The record is compared with the bytes read for display, not with the typed values;
          // returning Changed before the assignment leaves it as the other program wrote it.
          if (records[0] != shown) return FileProblem::Changed;
          records[0] = settings.encode();
          return FileProblem::None;
        });
    if (problem == FileProblem::None) return;
    showMessage(app, writeProblem(problem));
    // Only this case reloads, which drops the edits; after another write problem the typed values
    // stay for a further F5.
    if (problem == FileProblem::Changed) showStored(true);
  }
}

void loadCheckedSettings(App& app) {
  if (const RecordFile file = openSettingsFile(app); file.damaged())
    showMessage(app, damagedFileMessage(file));
  // Each round reads the settings again, so leaving the form with F4 brings the message and the
  // form back while the stored values are still refused. loadSettings runs only once they pass.
  while (const auto problem = settingsProblem(readSettings(app))) {
    showMessage(app, problem->message);
    runInitializationForm(app);
  }
  loadSettings(app);
}

}  // namespace tallyup
