/*
 * Turns a menu item into a mode letter and a selection text, lists the matching records of the
 * year's tax file and lets one of them be corrected. TaxFilter decides which records count,
 * TaxLines prints them, and listRecords drives both and hands back the total. The file opened for
 * the listing stays open for the correction, which fills the entry form from one record, checks
 * the typed texts and writes them back under the same record number.
 */
#include "taxrecords/tax_display.h"

#include <cstdint>
#include <optional>

#include "kit/colour.h"
#include "kit/conversions.h"
#include "kit/correction_questions.h"
#include "kit/field_editor.h"
#include "kit/forms.h"
#include "kit/frame.h"
#include "kit/jump.h"
#include "kit/list_question.h"
#include "kit/menus.h"
#include "kit/open_data_file.h"
#include "kit/pick_list.h"
#include "kit/prompts.h"
#include "kit/record_listing.h"
#include "kit/record_text.h"
#include "kit/text_memo.h"
#include "kit/video.h"
#include "runtime/cp437.h"
#include "runtime/number_text.h"
#include "taxrecords/tax_entry.h"

namespace tallyup {

namespace {
constexpr int kTaxCodeHelp = 32;
// The correction form has no code list: a topic of its own.
constexpr int kTaxCorrectionHelp = 38;
constexpr int kPayeeHelp = 33;
constexpr int kPurposeHelp = 34;

const MenuTable kDisplayMenu{"DISPLAY/PRINT TAX DATA",
                             {"1 - Entire Tax File", "2 - By Tax Codes", "3 - By Payee/Payer",
                              "4 - By Purpose", "5 - Return to Bank/Tax Management Menu"},
                             {31, 32, 33, 34, 35}};
constexpr int kReturnItem = 5;

const ListingTexts kListing{
    "REC #    DATE   CODE     AMOUNT          PAYEE/PAYER           PURPOSE",
    "No entries found that for your selection"};
const UsingPicture kAmountPicture("###,###.##");

// Holds the selection both as text and as a number, so one type serves every mode: B uses the
// number, C and D the text, and A neither.
class TaxFilter {
 public:
  TaxFilter(char mode, const std::string& selection)
      : mode_(mode), text_(selection), code_(numberOf(selection)) {}

  bool operator()(const TaxRecordView& r) const {
    switch (mode_) {
      case 'A':
        return true;
      case 'B':
        // Compared without rounding, so a selection that reads as 2.5 matches no record.
        return r.code() == code_;
      case 'C':
        return containsUpperCased(r.payee(), text_);
      case 'D':
        return containsUpperCased(r.purpose(), text_);
      default:
        return false;
    }
  }

 private:
  char mode_;
  std::string text_;
  double code_;
};

// The lines of a listing, with the dates worked out once.
class TaxLines {
 public:
  template <typename Channel>
  void print(Channel& out, int number, const TaxRecordView& r) {
    // plainNumber of a record number is its digits.
    printDigits(out, number);
    // The stops belong to the titles in kListing and must move with them. A payee of 20 characters
    // from column 37 ends at 56, which leaves two blanks before the purpose at 59.
    out.tab(8);
    out.print(dates_(dayNumber(r.date())));
    out.tab(18);
    printNumber(out, r.code());
    out.tab(23);
    printCents(out, kAmountPicture, r.amount());
    out.tab(37);
    out.print(r.payee());
    out.tab(59);
    out.print(r.purpose());
    out.newLine();
  }

 private:
  TextMemo<int> dates_{dateTextOfDay};
};

std::string askUpperCasedText(App& app, const std::string& prompt, int help) {
  showPrompt(app, prompt);
  // As wide as the stored payee and purpose, so no longer text can be asked for than a record can
  // hold.
  std::string mask(20, '?');
  return upperCased(editField(app, "", mask, 1, help).value);
}

// The order must be that of taxRecordFormTable and taxRecordFromTexts, which go by position. The
// blanks dropped here are padding that encode puts back.
std::vector<std::string> formTexts(const TaxRecord& r) {
  return {plainNumber(r.code), dateText(r.date), centsText(r.amount),
          withoutTrailingBlanks(r.payee), withoutTrailingBlanks(r.purpose)};
}
}  // namespace

std::string askTaxCodeSelection(App& app) {
  for (;;) {
    const FieldEdit edit =
        askWithList(app, "Which Tax Code to display? ", kCodesLabel, 54, "###", kTaxCodeHelp);
    if (edit.key == keys::Esc) goToMainMenu();
    if (edit.key != keys::F8) return edit.value;
    const int code = pickTaxCode(app);
    // Code 0 means that nothing was picked from the list, so the question is asked again.
    if (code == 0) continue;
    const std::string chosen = plainNumber(static_cast<float>(code));
    app.screen.locate(24, 60);
    app.screen.print(chosen);
    return chosen;
  }
}

void listTaxRecords(App& app, const std::string& year, char mode, const std::string& selection) {
  std::optional<TaxFile> file = openTaxFile(app, year);
  if (!file) return;
  TaxLines lines;
  // The total arrives in 64 bits because the 32-bit amounts of many records can add up past
  // 21,474,836.47. It is printed at column 23 with the same picture as the lines, which puts it
  // under their amounts.
  const bool listed = listRecords(
      app, *file, kListing, TaxFilter(mode, selection),
      [&lines](auto& out, int n, const TaxRecordView& r) { lines.print(out, n, r); },
      [](const TaxRecordView& r) { return r.amount(); },
      [](OutputChannel& out, std::int64_t total) {
        out.newLine();
        out.tab(15);
        out.print("TOTAL:");
        out.tab(23);
        printCents(out, kAmountPicture, total);
        out.newLine();
      });
  if (listed) correctTaxRecord(app, *file);
}

// Edits one record until it is written, given up with ESC or F4, or found changed. Other keys that
// end the edit lead back to the form, with the texts and the position kept in form and where.
void correctTaxRecord(App& app, TaxFile& file) {
  if (!askAnyCorrections(app)) return;
  const int number = askRecordNumber(app, file.count(), true);
  if (number == 0) return;
  Form form = showTaxRecordForm(app, "TAX RECORD CORRECTION");
  useHelpNumber(form, kTaxCorrectionHelp);
  setColour(app, app.shared.textColour + 8, app.shared.backColour);
  // The record as the form shows it: another program may change it meanwhile.
  const RecordBytes seen = file.file().read(number);
  form.value = formTexts(TaxRecord::decode(seen));
  for (int k = 1; k <= form.count(); ++k) showFormValue(app, form, k);
  FormPosition where{1, 1};
  for (;;) {
    const Key key = editForm(app, form, where);
    if (key == keys::Esc || key == keys::F4) return;
    if (key != keys::F5) continue;
    if (const auto problem = taxTextsProblem(form.value)) {
      showMessage(app, problem->message);
      where = FormPosition{problem->field, 1};
      continue;
    }
    // Declared inside the loop so that it ends with each pass, before the form waits for keys
    // again.
    DataTransaction saving;
    // The bytes the form was filled from go along, so that a change made meanwhile is not
    // overwritten. Changed gives up the correction; Failed goes back to the form with the typed
    // texts intact.
    const CorrectionHold hold = holdForCorrection(app, saving, file.file(), number, seen);
    if (hold == CorrectionHold::Changed) return;
    if (hold == CorrectionHold::Failed) continue;
    // The texts have passed taxTextsProblem above, so a false here comes from the write itself.
    if (writeTaxRecord(file, form.value, number)) return;
    // The form comes back with what was typed, to try again or cancel.
    showMessage(app, fileProblemMessage(file.path(), file.problem(), " Nothing was changed."));
  }
}

// Items 1 to 4 become modes A to D, and other numbers do nothing. The question is an argument of
// listTaxRecords, so it is answered before the file is opened.
void runTaxDisplaySelection(App& app, const std::string& year, int item) {
  switch (item) {
    case 1:
      listTaxRecords(app, year, 'A', {});
      break;
    case 2:
      listTaxRecords(app, year, 'B', askTaxCodeSelection(app));
      break;
    case 3:
      listTaxRecords(
          app, year, 'C',
          askUpperCasedText(app, "Which Payer/Payee do you want to display? ", kPayeeHelp));
      break;
    case 4:
      listTaxRecords(
          app, year, 'D',
          askUpperCasedText(app, "Which Purpose do you want to display? ", kPurposeHelp));
      break;
    default:
      break;
  }
}

void runTaxDisplayMenu(App& app, const std::string& year) {
  for (;;) {
    const int item = runNumberedMenu(app, kDisplayMenu);
    if (item == kMenuEsc) goToMainMenu();
    if (item == kReturnItem) return;
    runTaxDisplaySelection(app, year, item);
  }
}

}  // namespace tallyup
