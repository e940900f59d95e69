/*
 * Asks for the business by name and derives the paths of its two files from that name and the data
 * path. The question repeats until a plain name is given whose journal exists or may be created.
 */
#include "business/business.h"

#include "business/help_numbers.h"
#include "kit/field_editor.h"
#include "kit/file_exists.h"
#include "kit/frame.h"
#include "kit/jump.h"
#include "kit/plain_file_name.h"
#include "kit/prompts.h"
#include "kit/record_text.h"
#include "runtime/cp437.h"
#include "runtime/file_lookup.h"

namespace tallyup {

std::string journalFileName(const App& app, const Business& business) {
  return typedNamePath(app.shared.dataPath, business.name + ".ACC");
}

std::string projectFileName(const App& app, const Business& business) {
  return typedNamePath(app.shared.dataPath, business.name + ".PRJ");
}

Business chooseBusinessFile(App& app) {
  for (;;) {
    showPrompt(app, "What is the name of your Business File? ");
    std::string mask = "????????";
    const FieldEdit edit = editField(app, "", mask, 1, kBusinessFileHelp);
    // A new Business each round, so its project names start out as not loaded.
    Business business;
    business.name = withoutTrailingBlanks(edit.value);
    // Tested before the name check, so ESC leaves whatever the field holds.
    if (edit.key == keys::Esc || business.name == "N" || business.name == "n") goToMainMenu();
    if (!isPlainFileName(business.name)) {
      showMessage(app, "The name must be a plain file name, without / and not only dots");
      continue;
    }
    const std::string journal = journalFileName(app, business);
    if (fileExists(journal)) return business;
    showMessage(app, pathToCodePage(journal) + " file not found");
    showPrompt(app, "Do you want to create a new file? ");
    // Any answer but N accepts the name. Nothing is created yet; that happens when openJournalFile
    // first opens the path.
    if (askChoice(app, "YN", kYesNoHelp) != "N") return business;
  }
}

}  // namespace tallyup
