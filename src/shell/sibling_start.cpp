/*
 * Starts a sibling program: runSibling first takes over whatever state was handed on, then calls
 * the program's own function. requireStarted relies on that order, because it reads the started
 * flag from the received state. Without the flag it shows a refusal, from which one key leads to a
 * set of test values.
 */
#include "shell/sibling_start.h"

#include "kit/colour.h"
#include "kit/frame.h"
#include "kit/mouse.h"
#include "kit/print_destination.h"
#include "kit/prompts.h"
#include "shell/hand_over.h"

namespace tallyup {

namespace {
const std::string kPortfolioProgram = "TALLYUP3";

// Values as if the main program had handed over, for trying a sibling alone.
void runTestSetup(App& app, const std::string& programName) {
  // The comparison is case-sensitive: "TALLYUP3" matches, the file name "tallyup3" does not.
  const bool portfolio = programName == kPortfolioProgram;
  SharedState& s = app.shared;
  s.screenTitle = portfolio ? "T A L L Y U P" : "T A L L Y U P  Version X.X";
  s.dataPath.clear();
  s.itemColour = 6;
  s.titleColour = 3;
  s.frameColour = 4;
  s.alertColour = 4;
  s.textColour = 7;
  s.backColour = 0;
  s.colourMonitor = "Y";
  s.linesPerPage = 66;
  s.pageWidth = 80;
  openOutputChannels(app);
  detectVideo(app);
  detectMouse(app);
  if (!portfolio) return;
  showPrompt(app, " Bonds or Stocks?");
  const Key answer = askChoice(app, "BS", 0);
  // These are the letters resumeItem maps to Bonds and Stocks; after another answer resumeMode
  // stays as it was.
  if (answer == "B" || answer == "S") s.resumeMode = answer;
}
}  // namespace

bool requireStarted(App& app, const std::string& programName) {
  if (app.shared.started) return true;
  setColour(app, app.shared.textColour, app.shared.backColour);
  app.screen.clear();
  app.screen.locate(10, 1);
  app.screen.print(centreText("You must run TALLYUP prior to running this program", 80));
  app.console.beep();
  const Key key = waitAnyKey(app);
  // The arithmetic gives the small letter, so "T" and "t" both pass. The length is tested first,
  // so key[0] is read only from a key of one character.
  if (key.size() != 1 || (key[0] != kTestSetupKey && key[0] != kTestSetupKey - 'A' + 'a'))
    return false;
  runTestSetup(app, programName);
  return true;
}

int runSibling(App& app, const std::function<int(App&)>& runProgram) {
  receiveHandOver(app);
  return runProgram(app);
}

}  // namespace tallyup
