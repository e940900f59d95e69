/*
 * Saves the session's totals and payers under a name the user gives, and reads such a file back.
 * Saving turns the data into a SavedTaxFile and hands its encoded bytes to rewriteFile; reading
 * replaces the session's data after the file has passed its checks. savedTaxFileName is also what
 * the question for a saved file uses, so a name typed there leads to the same path as when saving.
 */
#include "taxcalc/saved_tax_data.h"

#include <optional>

#include "kit/field_editor.h"
#include "kit/file_exists.h"
#include "kit/frame.h"
#include "kit/open_data_file.h"
#include "kit/plain_file_name.h"
#include "kit/prompts.h"
#include "kit/record_text.h"
#include "runtime/atomic_rewrite.h"
#include "runtime/cp437.h"
#include "runtime/file_lookup.h"
#include "taxcalc/saved_tax_file.h"

namespace tallyup {

namespace {

// Cuts first and trims afterwards, so blanks before the point go too: "TAX85 .X" gives "TAX85".
std::string cutAtPoint(const std::string& typed) {
  return withoutTrailingBlanks(typed.substr(0, typed.find('.')));
}

// The name to save under, or nothing when the user leaves with ESC.
std::optional<std::string> askSaveName(App& app, TaxSession& session) {
  for (;;) {
    showPrompt(app, "Enter a 1 to 8 character File Name ");
    std::string mask = "????????";
    const FieldEdit edit = editField(app, session.savedName, mask, 1, kSaveNameHelp);
    if (edit.key == keys::Esc) return std::nullopt;
    // Kept before the name is checked, so that a refused name is offered again for correction and
    // a later save starts from it.
    session.savedName = edit.value;
    const std::string name = cutAtPoint(edit.value);
    if (!isPlainFileName(name)) {
      showMessage(app, "The name must be a plain file name, without / and not only dots");
      continue;
    }
    const std::string path = savedTaxFileName(app, name);
    // A new name is accepted at once; the question below is for a file that already exists, and N
    // there asks for another name.
    if (!fileExists(path)) return path;
    showMessage(app, pathToCodePage(path) + " file already on disk.");
    showPrompt(app, "Do you want to over-write it? ");
    if (askChoice(app, "YN", kYesNoHelp) != "N") return path;
  }
}
}  // namespace

std::string savedTaxFileName(const App& app, const std::string& typed) {
  return typedNamePath(app.shared.dataPath, cutAtPoint(typed) + ".TAX");
}

void saveTaxData(App& app, TaxSession& session) {
  showPrompt(app, "Do you want to save the data you have entered? ");
  if (askChoice(app, "YN", kYesNoHelp) == "N") return;
  // A failed write is what brings the name question back; leaving with ESC, an amount that is too
  // large and success all end the loop.
  for (;;) {
    const std::optional<std::string> path = askSaveName(app, session);
    if (!path) return;
    // This can fail, so it is done before rewriteFile is called, and a file of the same name is
    // then left untouched.
    const std::optional<SavedTaxFile> saved = savedTaxFileFrom(session.totals, session.payers);
    if (!saved) {
      showMessage(app, "A payer's amount is too large: nothing was saved.");
      return;
    }
    const RecordBytes bytes = saved->encode();
    // The view borrows the memory of bytes without copying it, so bytes must live until the call
    // has returned.
    const FileProblem problem = rewriteFile(
        *path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
        app.fileCalls);
    if (problem == FileProblem::None) return;
    showMessage(app, fileProblemMessage(*path, problem, " Nothing was saved."));
  }
}

bool readSavedFile(App& app, const std::string& path, TaxSession& session) {
  std::optional<RecordFile> file =
      openRecordFile(app, path, kSavedTaxRecordLength, WhenMissing::Report, FileAccess::Read);
  // WhenMissing::Report leaves the message about a missing file to the opening, so none is shown
  // here.
  if (!file) return false;
  // Only a file of exactly its three records is read: an empty or short one
  // would put zeros in place of the totals it lacks. A damaged one has had
  // its message from the opening.
  if (file->damaged()) return false;
  if (file->count() != kSavedTaxRecords) {
    showMessage(app, fileMessage(path, " is not a saved tax file."));
    return false;
  }
  // The session is changed here and not earlier, so each return of false above leaves its totals
  // and payers as they were and the dialogue can ask for another file.
  restoreSavedTaxFile(SavedTaxFile::decode(file->readRecords(1, kSavedTaxRecords)), session.totals,
                      session.payers);
  return true;
}

}  // namespace tallyup
