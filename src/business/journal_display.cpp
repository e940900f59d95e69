/*
 * Lists the journal records that match one criterion, then offers to correct a record. The menu
 * item picks a question, its answer and kind letter form a JournalSelection, and JournalFilter
 * tests each record against it in one pass over the file. Matching records go to the pager, and
 * after a listing that found something the same open file is passed on to the correction. A
 * correction compares the stored record with the one first shown before it writes.
 */
#include "business/journal_display.h"

#include "business/business_lists.h"
#include "business/help_numbers.h"
#include "business/journal_entry.h"
#include "business/journal_form.h"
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
#include "kit/print_destination.h"
#include "kit/prompts.h"
#include "kit/text_memo.h"
#include "kit/video.h"

namespace tallyup {

const MenuTable& journalDisplayMenu() {
  static const MenuTable menu{
      "DISPLAY/PRINT JOURNAL",
      {"1 - By Project Number", "2 - By Transaction Number", "3 - By Beginning Date",
       "4 - By Account Code", "5 - By Payee/Payer", "6 - Return To Home Business Menu"},
      {51, 52, 53, 54, 55, 56}};
  return menu;
}

const std::vector<CriterionQuestion>& criterionQuestions() {
  // Item n of the menu uses entry n - 1, so the two tables must keep the same order. The last
  // member is the kind passed to the selection; askCriterion also uses it to tell the project list
  // from the code list.
  static const std::vector<CriterionQuestion> questions{
      {"Which Project (by number)? ", "####", 51, &kProjectsLabel, 56, 'A'},
      {"Start with which Transaction? ", "####", 52, nullptr, 0, 'B'},
      {"Start with what Date? ", "????????", 53, nullptr, 0, 'C'},
      {"Which Account Code? ", "##", 54, &kCodesLabel, 50, 'D'},
      {"Which Payee or Payer? ", "????????????????????", 55, nullptr, 0, 'E'},
  };
  return questions;
}

namespace {
constexpr int kReturnItem = 6;
// Two heading lines and ten records of two lines fill a screen.
constexpr int kJournalScreenLines = 22;

const std::string kHeading =
    "REC #   DATE      AMOUNT   Db  Cr  PROJ    REF       PAYEE(R)/REMARKS";

// One object serves the whole listing, so dates_ lives on from record to record.
class JournalLines {
 public:
  template <typename Channel>
  void print(Channel& out, int number, const JournalRecordView& r) {
    printDigits(out, number);
    out.tab(7);
    out.print(dates_(dayNumber(r.date())));
    out.tab(17);
    const std::int32_t amount = r.amount();
    out.printFormatted(kCentsTextRoom, [amount](char* to) { return centsTextInto(amount, to); });
    out.tab(27);
    printNumber(out, r.debitCode());
    out.tab(31);
    printNumber(out, r.creditCode());
    out.tab(35);
    printNumber(out, r.project());
    out.tab(42);
    out.print(r.reference());
    out.tab(54);
    out.print(r.payee());
    out.newLine();
    // The remarks take a second line. kJournalScreenLines counts on exactly two lines a record: 2
    // + 10 * 2 = 22.
    out.tab(10);
    out.print(r.remarks());
    out.newLine();
  }

 private:
  TextMemo<int> dates_{dateTextOfDay};
};

// The criterion typed or picked; nothing when a list was left without a choice.
std::optional<std::string> askCriterion(App& app, Business& business, const CriterionQuestion& q) {
  std::string mask = q.mask;
  FieldEdit edit;
  if (q.list) {
    edit = askWithList(app, q.prompt, *q.list, q.editColumn, mask, q.help);
  } else {
    showPrompt(app, q.prompt);
    edit = editField(app, "", mask, 1, q.help);
  }
  // N leaves only when it is the whole answer; a payee such as NORTH goes through as a criterion.
  if (edit.key == keys::Esc || edit.value == "N" || edit.value == "n") goToMainMenu();
  if (q.list && edit.key == keys::F8) {
    const int picked = q.kind == 'A' ? pickProject(app, business) : pickAccountCode(app);
    // 0 means that the list was left without a choice, and the caller then asks the question
    // again.
    if (picked == 0) return std::nullopt;
    return plainNumber(static_cast<float>(picked));
  }
  return edit.value;
}

// Edits one record in place. It holds only a reference to the file, so the file must stay open
// until run() returns.
class JournalCorrection {
 public:
  JournalCorrection(App& app, JournalFile& file, int number)
      : app_(app), file_(file), number_(number) {}

  void run() {
    const SharedState& s = app_.shared;
    setColour(app_, s.textColour, s.backColour);
    app_.screen.clear();
    drawScreenFrame(app_, "JOURNAL RECORD CORRECTION", kEscLabelMain);
    Form form = readFormTable(app_, journalFormTable());
    useHelpNumber(form, kJournalCorrectionHelp);
    setColour(app_, s.textColour + 8, s.backColour);
    // The record as the form shows it: another program may change it meanwhile.
    const RecordBytes seen = file_.file().read(number_);
    form.value = journalFormTexts(JournalRecord::decode(seen));
    for (int k = 1; k <= form.count(); ++k) showFormValue(app_, form, k);
    FormPosition where{1, 1};
    for (;;) {
      const Key key = editForm(app_, form, where);
      if (key == keys::Esc || key == keys::F4) return;
      // Other keys that end the edit just open the form again, with the typed texts and the
      // position kept.
      if (key != keys::F5) continue;
      // The texts are checked before the record is held, so no hold is in place while the user
      // reads this message and retypes.
      if (const auto problem = journalTextsProblem(form.value)) {
        showMessage(app_, problem->message);
        where = FormPosition{problem->field, 1};
        continue;
      }
      // Declared inside the loop, so its scope ends with this turn, whether by return or continue,
      // before the form is edited again. The hold must come before the write.
      DataTransaction saving;
      const CorrectionHold hold = holdForCorrection(app_, saving, file_.file(), number_, seen);
      // A changed record ends the correction, because the form shows values that are out of date.
      // A failed hold keeps the form open with what was typed.
      if (hold == CorrectionHold::Changed) return;
      if (hold == CorrectionHold::Failed) continue;
      if (writeJournalRecord(file_, form.value, number_)) return;
      // The form comes back with what was typed, to try again or cancel.
      showMessage(app_, fileProblemMessage(file_.path(), file_.problem(), " Nothing was changed."));
    }
  }

 private:
  App& app_;
  JournalFile& file_;
  int number_;
};
}  // namespace

void correctJournalRecord(App& app, JournalFile& file) {
  if (!askAnyCorrections(app)) return;
  const int number = askRecordNumber(app, file.count(), false);
  if (number == 0) return;
  JournalCorrection(app, file, number).run();
}

void listJournal(App& app, JournalFile& file, const JournalSelection& selection) {
  const int destination = askPrintDestination(app);
  app.screen.clear();
  ListingPager pager(app, destination, ListingPager::titleLine(kHeading), kJournalScreenLines);
  const JournalFilter selected(selection);
  JournalLines lines;
  file.forEachView([&](int n, const JournalRecordView& r) {
    if (selected(n, r)) pager.detail([&](auto& out) { lines.print(out, n, r); });
  });
  // detail() is called only for selected records, so a pager that has not started means that none
  // matched. The return also skips the correction offer.
  if (!pager.started()) {
    showMessage(app, "No Journal Entries Found for your selection.");
    return;
  }
  pager.finish();
  correctJournalRecord(app, file);
}

void runJournalDisplaySelection(App& app, Business& business, int item) {
  const std::vector<CriterionQuestion>& questions = criterionQuestions();
  // Item 6 and numbers outside the table do nothing here; the test also keeps the index below
  // inside the vector.
  if (item < 1 || item > static_cast<int>(questions.size())) return;
  const CriterionQuestion& question = questions[static_cast<std::size_t>(item - 1)];
  // Stays empty only while a list is left without a choice. An empty typed answer is a criterion
  // too and ends the loop.
  std::optional<std::string> criterion;
  while (!criterion) criterion = askCriterion(app, business, question);
  // Opened once the criterion is known, and kept open through the listing and the correction that
  // follows it.
  std::optional<JournalFile> file = openJournalFile(app, business);
  if (!file) return;
  listJournal(app, *file, JournalSelection{question.kind, *criterion});
}

void runJournalDisplayMenu(App& app, Business& business) {
  for (;;) {
    const int item = runNumberedMenu(app, journalDisplayMenu());
    if (item == kMenuEsc) goToMainMenu();
    if (item == kReturnItem) return;
    runJournalDisplaySelection(app, business, item);
  }
}

}  // namespace tallyup
