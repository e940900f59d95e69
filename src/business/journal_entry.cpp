/*
 * Takes journal records from the form one after another and appends them to the journal.
 * runJournalEntry reads a new form for each record, so nothing carries over from the one before,
 * and stays in the inner loop until saveJournalRecord returns true. A refused save keeps the typed
 * texts, and when a field caused it, the position moves to that field.
 */
#include "business/journal_entry.h"

#include "business/business_files.h"
#include "business/business_lists.h"
#include "business/help_numbers.h"
#include "business/journal_form.h"
#include "kit/colour.h"
#include "kit/conversions.h"
#include "kit/frame.h"
#include "kit/jump.h"
#include "kit/key_labels.h"
#include "kit/open_data_file.h"
#include "kit/prompts.h"
#include "kit/video.h"

namespace tallyup {

namespace {
// True when the record is on the disk; a refused form is edited again.
bool saveJournalRecord(App& app, const Business& business, Form& form, FormPosition& where) {
  // Empty codes need their own test, because journalTextsProblem only refuses codes that are too
  // large.
  if (form.value[kJournalDebit - 1].empty() || form.value[kJournalCredit - 1].empty()) {
    showMessage(app, "Both Debit and Credit Codes must be entered");
    where = FormPosition{kJournalDebit, 1};
    return false;
  }
  if (const auto problem = journalTextsProblem(form.value)) {
    showMessage(app, problem->message);
    where = FormPosition{problem->field, 1};
    return false;
  }
  // The journal is opened for this one save, and only after the texts have passed.
  std::optional<JournalFile> journal = openJournalFile(app, business);
  if (!journal) return false;
  // The texts passed the same conversions above, so what is left to fail here is in practice the
  // append.
  const std::optional<JournalRecord> record = journalRecordFromTexts(form.value);
  if (!record || !journal->append(*record)) {
    showMessage(app,
                fileProblemMessage(journal->path(), journal->problem(), " Nothing was saved."));
    return false;
  }
  return true;
}
}  // namespace

void pickIntoJournalForm(App& app, Business& business, Form& form, int field) {
  int picked = 0;
  if (field == kJournalDebit || field == kJournalCredit)
    picked = pickAccountCode(app);
  else if (field == kJournalProject)
    picked = pickProject(app, business);
  // 0 stands both for a field without a list and for a list left without a choice; the field then
  // keeps its text.
  if (picked == 0) return;
  form.value[static_cast<std::size_t>(field - 1)] = plainNumber(static_cast<float>(picked));
  showFormValue(app, form, field);
}

void runJournalEntry(App& app, Business& business) {
  for (;;) {
    const SharedState& s = app.shared;
    setColour(app, s.textColour, s.backColour);
    app.screen.clear();
    drawScreenFrame(app, "BUSINESS JOURNAL FORM", kEscLabelMain);
    Form form = readFormTable(app, journalFormTable());
    showKeyLabels(app, {kCodesCapitalLabel});
    FormPosition where{1, 1};
    // F8 fills a field and a refused F5 changes nothing on the disk; both go round to the same
    // form. F4 and ESC leave without saving it.
    for (bool saved = false; !saved;) {
      const Key key = editForm(app, form, where);
      if (key == keys::Esc) goToMainMenu();
      if (key == keys::F4) return;
      if (key == keys::F8)
        pickIntoJournalForm(app, business, form, where.field);
      else if (key == keys::F5)
        saved = saveJournalRecord(app, business, form, where);
    }
    showPrompt(app, "Do you want to make another journal entry? ");
    if (askChoice(app, "YN", kYesNoHelp) != "Y") return;
  }
}

}  // namespace tallyup
