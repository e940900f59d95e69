#include "mainprogram/main_program.h"

#include <optional>
#include <string>

#include "business/business_menu.h"
#include "kit/colour.h"
#include "kit/initialization_form.h"
#include "kit/jump.h"
#include "kit/mouse.h"
#include "kit/print_destination.h"
#include "kit/start_up_dialogue.h"
#include "mainprogram/bank_tax_menu.h"
#include "shell/credits.h"
#include "shell/hand_over.h"
#include "shell/program_menu.h"
#include "shell/start_values.h"

namespace tallyup {

namespace {
const std::string kMainTitle = "T A L L Y U P  Version 1.0";
const std::string kSiblingsHelpFile = "TALLYUP2.HLP";

// Display, mouse, colours, credits and the data location; ends the program
// (endProgram) when the user gives no data location.
void startFresh(App& app, const std::optional<std::string>& dataLocation) {
  detectVideo(app);
  detectMouse(app);
  SharedState& s = app.shared;
  s.textColour = 7;
  s.backColour = 0;
  s.frameColour = 7;
  s.titleColour = 15;
  s.itemColour = 7;
  showCredits(app);
  tellMissingHelp(app, kSiblingsHelpFile);
  s.screenTitle = kMainTitle;
  startUpDialogue(app, dataLocation);
  openOutputChannels(app);
  s.started = true;
  loadCheckedSettings(app);
}
}  // namespace

int runTallyup(App& app, const std::optional<std::string>& dataLocation) {
  receiveHandOver(app);
  // The entry forms carry their own tables, so there are no form arrays to
  // set up first.
  buildStartValues(app, "TALLYUP1.HLP");
  const LocalParts parts = {
      {MainMenuItem::BankTax, runBankTaxMenu},
      {MainMenuItem::HomeBusiness, runBusinessMenu},
  };
  if (!app.shared.started) {
    try {
      startFresh(app, dataLocation);
    } catch (const Jump& jump) {
      if (jump.place == Jump::Place::EndProgram) return 0;
    }
  } else {
    // Resumed after a hand-over: the settings in force as after a fresh start.
    loadCheckedSettings(app);
    if (const std::optional<MainMenuItem> item =
            resumeItem(Program::Tallyup, app.shared.resumeMode))
      if (!runResumedPart(app, parts.at(*item))) return 0;
  }
  runProgramMenu(app, Program::Tallyup, parts);
  return 0;
}

}  // namespace tallyup
