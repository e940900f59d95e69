#include "taxcalc/tax_program.h"

#include "kit/jump.h"
#include "shell/program_menu.h"
#include "shell/sibling_start.h"
#include "shell/start_values.h"
#include "taxcalc/consolidator_dialogue.h"

namespace tallyup {

namespace {
// Where the dialogue was left to: the hand-back menu, its start again, or the
// end of the program.
Jump::Place runDialogue(App& app, TaxSession& session) {
  try {
    runConsolidatorDialogue(app, session);
  } catch (const Jump& jump) {
    return jump.place;
  }
  return Jump::Place::MainMenu;
}
}  // namespace

void runHandBackMenu(App& app) {
  runProgramMenu(app, Program::Tallyup2,
                 {{MainMenuItem::IncomeTax, [](App&) { goToStartOfDialogue(); }}});
}

int runTaxProgram(App& app) {
  if (!requireStarted(app, "TALLYUP2")) return kNotStartedStatus;
  buildStartValues(app, "TALLYUP2.HLP");
  if (!app.shared.started) tellMissingHelp(app);  // the test setup
  TaxSession session;  // the totals outlive every return to the dialogue's start
  for (;;) {
    const Jump::Place left = runDialogue(app, session);
    if (left == Jump::Place::EndProgram) return 0;
    if (left == Jump::Place::StartOfDialogue) continue;
    try {
      runHandBackMenu(app);
      return 0;
    } catch (const Jump& jump) {
      if (jump.place != Jump::Place::StartOfDialogue) return 0;
    }
  }
}

}  // namespace tallyup
