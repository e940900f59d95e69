#include "shell/main_program.h"

#include <string>

#include "bank/bank_tax_menu.h"
#include "business/business_menu.h"
#include "kit/colour.h"
#include "kit/initialization_form.h"
#include "kit/jump.h"
#include "kit/mouse.h"
#include "kit/print_destination.h"
#include "kit/start_up_dialogue.h"
#include "shell/credits.h"
#include "shell/main_menu_loop.h"
#include "shell/start_values.h"

namespace tallyup {

namespace {
const std::string kMainTitle = "T A L L Y U P  Version 1.0";

// Main menu items 1 to 6: the bank and tax menu, the hand-overs, the home
// business part and the initialization form are dispatched here; an item
// whose part is not built shows the main menu again.
void runMainProgramItem(App& app, int item) {
  switch (item) {
    case 1:
      runBankTaxMenu(app);
      break;
    case 3:
      runBusinessMenu(app);
      break;
    case 6:
      runInitializationForm(app);
      loadCheckedSettings(app);
      break;
    default:
      break;
  }
}

// Display, mouse, colours, credits and the data location; ends the program
// (endProgram) when the user gives no data location.
void startFresh(App& app) {
  detectVideo(app);
  detectMouse(app);
  SharedState& s = app.shared;
  s.textColour = 7;
  s.backColour = 0;
  s.frameColour = 7;
  s.titleColour = 15;
  s.itemColour = 7;
  showCredits(app);
  s.screenTitle = kMainTitle;
  startUpDialogue(app);
  openOutputChannels(app);
  s.started = true;
  loadCheckedSettings(app);
}
}  // namespace

int runTallyup(App& app) {
  // The entry forms carry their own tables, so there are no form arrays to
  // set up first.
  buildStartValues(app, "TALLYUP1.HLP");
  if (!app.shared.started) {
    try {
      startFresh(app);
    } catch (const Jump& jump) {
      if (jump.place == Jump::Place::EndProgram) return 0;
    }
  }
  // A resumed run goes on by resumeMode here.
  runMainMenuLoop(app, 0, runMainProgramItem);
  return 0;
}

}  // namespace tallyup
