/*
 * Runs the menu for projects and account names. runManageMenu calls one of three actions and goes
 * by the ManageExit it gets back: it shows the menu again or returns to its caller. Each action
 * shows a form, lets acceptForm edit it until F5 passes the check, and then writes the texts. The
 * two corrections also keep what was stored when the form was shown and hand it over at saving, so
 * that a change made meanwhile is noticed. After a write, the flags for names already loaded are
 * cleared.
 */
#include "business/project_management.h"

#include "business/business_files.h"
#include "business/business_lists.h"
#include "business/help_numbers.h"
#include "business/project_form.h"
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
#include "kit/prompts.h"
#include "kit/settings.h"
#include "kit/video.h"
#include "runtime/rounding.h"

namespace tallyup {

const MenuTable& manageMenu() {
  static const MenuTable menu{"MANAGE PROJECTS & ACCOUNT CODES",
                              {"1 - Start a New Project", "2 - Modify an Existing Project",
                               "3 - Modify Account Codes", "4 - Return To Home Business Menu"},
                              {61, 62, 63, 64}};
  return menu;
}

namespace {
constexpr int kReturnItem = 4;
constexpr int kAccountNameHelp = 59;
constexpr int kFirstExpenseNameCode = 16;
constexpr int kLastNamedCode = 33;

const char* const kProjectHeading = "PROJECT ENTRY/MODIFY FORM";

Form showProjectForm(App& app) {
  const SharedState& s = app.shared;
  setColour(app, s.textColour, s.backColour);
  app.screen.clear();
  drawScreenFrame(app, kProjectHeading, kEscLabelMain);
  Form form = readFormTable(app, projectFormTable());
  setColour(app, s.textColour + 8, s.backColour);
  return form;
}

// Edits until F5 with values the check lets through (true); ESC goes to the
// main menu, F4 gives false.
template <typename Check>
bool acceptForm(App& app, Form& form, Check check) {
  // Kept outside the loop, so that a refused text can send the next edit to the first position of
  // its field.
  FormPosition where{1, 1};
  for (;;) {
    const Key key = editForm(app, form, where);
    if (key == keys::Esc) goToMainMenu();
    if (key == keys::F4) return false;
    if (key != keys::F5) continue;
    const std::optional<FormTextsProblem> problem = check(form.value);
    if (!problem) return true;
    showMessage(app, problem->message);
    where = FormPosition{problem->field, 1};
  }
}

// The check for the account names, which have no rule to break: F5 is accepted at once.
std::optional<FormTextsProblem> anyTexts(const std::vector<std::string>&) {
  return std::nullopt;
}

int firstCode(bool income) {
  return income ? 11 : kFirstExpenseNameCode;
}

// Writes the names of the form's codes into their slots of the settings
// file, the records they change together (the expense names span two), while
// the name records are as the form showed them (`shown`): another program's
// names saved since are not written over (FileProblem::Changed).
FileProblem writeAccountNames(App& app, bool income, const std::vector<std::string>& names,
                              const AccountNameRecords& shown) {
  constexpr int kFirst = AccountNameRecords::kFirst;
  // Record numbers count from 1, while the vector that changeSettingsRecords passes counts from 0;
  // hence the n - 1 below.
  const int last = kFirst + static_cast<int>(shown.bytes.size()) - 1;
  return changeSettingsRecords(app, last, [&](std::vector<RecordBytes>& records) {
    AccountNameRecords named;
    for (int n = kFirst; n <= last; ++n) named.record(n) = records[static_cast<std::size_t>(n - 1)];
    // Compares all the name records, not just those of the chosen kind: an income name saved
    // elsewhere also stops the saving of expense names.
    if (named.bytes != shown.bytes) return FileProblem::Changed;
    // The k-th text belongs to the k-th code of the form: for income, texts 0 to 4 are codes 11 to
    // 15.
    for (std::size_t k = 0; k < names.size(); ++k)
      putAccountName(named, firstCode(income) + static_cast<int>(k), names[k]);
    for (int n = kFirst; n <= last; ++n) records[static_cast<std::size_t>(n - 1)] = named.record(n);
    return FileProblem::None;
  });
}
}  // namespace

std::vector<FormField> accountCodeFormTable(bool income) {
  const int first = firstCode(income);
  const int last = income ? 15 : kLastNamedCode;
  std::vector<FormField> table;
  // Two fields share a row: k = 1 and 2 are both on row 5, at columns 5 and 45, and k = 3 starts
  // row 7. Income gives 5 fields, expenses 18 for the codes 16 to 33.
  for (int k = 1; k <= last - first + 1; ++k) {
    const bool odd = k % 2 == 1;
    table.push_back({plainNumber(static_cast<float>(first + k - 1)), 25, odd ? 4 + k : 3 + k,
                     odd ? 5 : 45, kAccountNameHelp, std::string(25, '?')});
  }
  return table;
}

ManageExit newProject(App& app, Business& business) {
  // Asked before the form, so that nothing typed is thrown away.
  if (std::optional<ProjectFile> file = openProjectFile(app, business);
      file && file->count() >= kMostProjectRecords) {
    showMessage(app, "The project file is full: it holds 99 records at most");
    return ManageExit::ManageMenu;
  }
  // The file opened for the count is gone by now, so it is not held open during the typing. If it
  // could not be opened, the form is shown all the same and the opening is tried again at saving.
  Form form = showProjectForm(app);
  // A project that cannot be written gives the form back with what was typed.
  for (;;) {
    if (!acceptForm(app, form, projectTextsProblem)) return ManageExit::BusinessMenu;
    std::optional<ProjectFile> file = openProjectFile(app, business);
    if (!file) return ManageExit::ManageMenu;
    if (file->append(projectRecordFromTexts(form.value))) break;
    showMessage(app, fileProblemMessage(file->path(), file->problem(), " Nothing was saved."));
  }
  // Names loaded before the new record was added no longer count as loaded.
  business.projectNamesLoaded = false;
  return ManageExit::ManageMenu;
}

ManageExit modifyProject(App& app, Business& business) {
  for (;;) {
    const FieldEdit edit = askWithList(app, "Modify which Project (by Number) ", kProjectsLabel, 56,
                                       "####", kModifyProjectHelp);
    // N cannot be typed into the number field, and an empty project file has
    // no valid answer: ESC leaves too.
    if (edit.key == keys::Esc || edit.value == "N" || edit.value == "n")
      return ManageExit::ManageMenu;
    int number = 0;
    if (edit.key == keys::F8) {
      number = pickProject(app, business);
    } else if (const auto typed = roundToInt32(numberOf(edit.value))) {
      number = *typed;
    }
    // Opened after the question, on each pass, so that the number is checked against the current
    // count.
    std::optional<ProjectFile> file = openProjectFile(app, business);
    if (!file) return ManageExit::ManageMenu;
    // Projects count from 0 and records from 1: with 5 records the numbers 0 to 4 pass, and
    // project 4 is record 5. With no records even 0 is refused, as the highest number is then -1.
    if (number < 0 || number > file->count() - 1) {
      showMessage(app, "Invalid Project number! ");
      continue;
    }
    Form form = showProjectForm(app);
    // The record as the form shows it: another program may change it meanwhile.
    const RecordBytes seen = file->file().read(number + 1);
    form.value = projectFormTexts(ProjectRecord::decode(seen));
    for (int k = 1; k <= form.count(); ++k) showFormValue(app, form, k);
    for (;;) {
      if (!acceptForm(app, form, projectTextsProblem)) return ManageExit::BusinessMenu;
      // Made anew for each try and gone at the end of the pass, so it spans the comparison and the
      // write but never the typing.
      DataTransaction saving;
      const CorrectionHold hold = holdForCorrection(app, saving, file->file(), number + 1, seen);
      // A record changed meanwhile ends the correction, because `seen` is out of date and another
      // try would meet the same difference. A failed hold goes back to the form, with the typed
      // texts still in it.
      if (hold == CorrectionHold::Changed) return ManageExit::ManageMenu;
      if (hold == CorrectionHold::Failed) continue;
      if (writeProjectRecord(*file, form.value, number + 1)) break;
      showMessage(app, fileProblemMessage(file->path(), file->problem(), " Nothing was changed."));
    }
    business.projectNamesLoaded = false;
    return ManageExit::ManageMenu;
  }
}

ManageExit modifyAccountNames(App& app) {
  const SharedState& s = app.shared;
  for (;;) {
    // Read afresh: another program may have saved names since they were loaded.
    const AccountNameRecords shown = accountNameRecordsOf(openSettingsFile(app));
    // The names on the form come from the same reading that writeAccountNames later compares with
    // the file.
    app.accountNames = accountNamesOf(shown);
    app.accountNamesLoaded = true;
    showPrompt(app, "Income or Expense Codes? (N=None) <I, E or N> ");
    const Key kind = askChoice(app, "IEN", kAccountKindHelp);
    if (kind == "N") return ManageExit::ManageMenu;
    const bool income = kind == "I";
    setColour(app, s.textColour, s.backColour);
    app.screen.clear();
    drawScreenFrame(app, "ACCOUNT CODE MODIFICATION", kEscLabelMain);
    Form form = readFormTable(app, accountCodeFormTable(income));
    setColour(app, s.textColour + 8, s.backColour);
    // Three counts meet here: fields from 1, form values from 0 and names by account code. For
    // expenses, field 1 is value 0 and the name of code 16.
    for (int k = 1; k <= form.count(); ++k) {
      form.value[static_cast<std::size_t>(k - 1)] =
          app.accountNames[static_cast<std::size_t>(firstCode(income) + k - 1)];
      showFormValue(app, form, k);
    }
    for (;;) {
      if (!acceptForm(app, form, anyTexts)) return ManageExit::BusinessMenu;
      const FileProblem problem = writeAccountNames(app, income, form.value, shown);
      // A successful save goes back to the question about the kind of codes, so both kinds can be
      // changed in one visit; N ends it.
      if (problem == FileProblem::None) break;
      // Names another program saved meanwhile are shown when the codes are chosen again.
      const bool changed = problem == FileProblem::Changed;
      showMessage(
          app, fileProblemMessage(app.shared.dataPath + kSettingsFileName, problem,
                                  changed ? " Choose the codes again." : " Nothing was changed."));
      // Trying again with the same `shown` would be refused again, so the form is left and the
      // records are read anew. After other problems the form stays, with the names as typed.
      if (changed) break;
    }
    // Reached after a save and after a refused one; in both cases app.accountNames differs from
    // what the file now holds.
    app.accountNamesLoaded = false;
  }
}

void runManageMenu(App& app, Business& business) {
  for (;;) {
    const int item = runNumberedMenu(app, manageMenu());
    if (item == kMenuEsc) goToMainMenu();
    if (item == kReturnItem) return;
    // The menu comes up again unless an action asks for the business menu, which the caller shows
    // once this returns.
    ManageExit exit = ManageExit::ManageMenu;
    if (item == 1) exit = newProject(app, business);
    if (item == 2) exit = modifyProject(app, business);
    if (item == 3) exit = modifyAccountNames(app);
    if (exit == ManageExit::BusinessMenu) return;
  }
}

}  // namespace tallyup
