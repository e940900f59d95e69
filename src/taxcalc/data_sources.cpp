/*
 * Asks which files to read and returns a path just when the file exists. Each question is repeated
 * until a file is found or the user gives up, which the first two functions report as a letter and
 * askSavedFile turns into a jump. Names typed for a journal or a saved file must pass
 * isPlainFileName before a path is built from them.
 */
#include "taxcalc/data_sources.h"

#include "kit/colour.h"
#include "kit/field_editor.h"
#include "kit/file_exists.h"
#include "kit/frame.h"
#include "kit/jump.h"
#include "kit/plain_file_name.h"
#include "kit/prompts.h"
#include "kit/record_text.h"
#include "runtime/cp437.h"
#include "runtime/file_lookup.h"
#include "taxcalc/saved_tax_data.h"
#include "taxrecords/tax_record.h"

namespace tallyup {

namespace {
const char kPlainNameMessage[] = "The name must be a plain file name, without / and not only dots";

// The field starts empty at each call, so a refused name is typed again in full.
FieldEdit askText(App& app, const std::string& prompt, std::string mask, int help) {
  showPrompt(app, prompt);
  return editField(app, "", mask, 1, help);
}
}  // namespace

std::string askTaxFileYear(App& app) {
  const SharedState& s = app.shared;
  setColour(app, s.textColour + 8, s.backColour);
  app.screen.locate(18, 3);
  app.screen.print("Note: If your tax file was developed via the TALLYUP program, your tax");
  app.screen.locate(19, 3);
  app.screen.print("data will be in a file called TAXESxx.DAT where xx is the tax year.");
  for (;;) {
    const FieldEdit edit =
        askText(app, "Enter the YEAR of the file <ENTER> ", "##", kTaxFileYearHelp);
    if (edit.key == keys::Esc) return "N";
    const std::string name = s.dataPath + taxFileName(withoutTrailingBlanks(edit.value));
    if (fileExists(name)) return name;
    showMessage(app, name + " file not found.");
    showPrompt(app, "Rename or Quit?  ");
    // R goes round the loop and asks for the year again; no file is renamed here.
    if (askChoice(app, "RQ", kRenameOrQuitHelp) == "Q") return "N";
  }
}

std::string askBusinessFile(App& app) {
  showPrompt(app, "Do you have a business file?  ");
  if (askChoice(app, "YN", kYesNoHelp) == "N") return "N";
  for (;;) {
    const FieldEdit edit =
        askText(app, "What is the name of your business file? ", "????????", kJournalFileHelp);
    if (edit.key == keys::Esc) return "Q";
    const std::string name = withoutTrailingBlanks(edit.value);
    // A lone N or n typed as the name also means no business file, so a journal called N.ACC
    // cannot be chosen here.
    if (name == "N" || name == "n") return "N";
    if (!isPlainFileName(name)) {
      showMessage(app, kPlainNameMessage);
      continue;
    }
    const std::string path = typedNamePath(app.shared.dataPath, name + ".ACC");
    if (fileExists(path)) return path;
    // The converted path is for the message; the lookup and the caller get the path as it was
    // built.
    showMessage(app, pathToCodePage(path) + " not found.");
  }
}

std::string askSavedFile(App& app) {
  for (;;) {
    const FieldEdit edit =
        askText(app, "What is the name of your saved file? ", "????????", kSavedFileHelp);
    if (edit.key == keys::Esc) goToMainMenu();
    // Drops an extension the user typed, as savedTaxFileName adds .TAX itself: DATA.TAX becomes
    // DATA. Without a point, find gives npos and the whole text stays.
    const std::string typed = edit.value.substr(0, edit.value.find('.'));
    // The check sees the name without trailing blanks because savedTaxFileName removes them too;
    // both must judge the same name.
    if (!isPlainFileName(withoutTrailingBlanks(typed))) {
      showMessage(app, kPlainNameMessage);
      continue;
    }
    const std::string path = savedTaxFileName(app, typed);
    if (fileExists(path)) return path;
    showMessage(app, pathToCodePage(path) + " not found.");
  }
}

}  // namespace tallyup
