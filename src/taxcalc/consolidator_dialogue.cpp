#include "taxcalc/consolidator_dialogue.h"

#include "kit/colour.h"
#include "kit/frame.h"
#include "kit/operation_to_come.h"
#include "kit/prompts.h"
#include "runtime/keys.h"
#include "runtime/output_channel.h"

namespace tallyup {

namespace {
constexpr int kYesNoHelp = 8;

const char* const kIntroLines[] = {
    "This program accepts tax data from a tax file created by the Tax Manage-",
    "ment and Home Business Accounting portions of TALLYUP and then permits",
    "you to alter items from the keyboard, OR you may enter all of your",
    "tax information from the keyboard.  It then combines like items in your",
    "DATA so that you may enter them on the appropiate tax forms.",
    "A third input alternative is to use previously saved Tax Data.",
    "As an option, you may have the program estimate your taxes.",
};

const char* const kDisclaimerLines[] = {
    "DISCLAIMER: The results of this program are neither warranted nor guaranteed.",
    "Use with extreme caution and at your own risk.  Double-check ALL figures.",
};
}  // namespace

void showConsolidatorIntro(App& app) {
  const SharedState& s = app.shared;
  setColour(app, s.textColour, s.backColour);
  app.screen.clear();
  drawScreenFrame(app, "INCOME TAX CONSOLIDATOR/ESTIMATOR", kEscLabelMain);
  setColour(app, s.textColour, s.backColour);
  int row = 6;
  for (const char* line : kIntroLines) {
    app.screen.locate(row, 5);
    app.screen.print(line);
    row += 2;
  }
}

void showDisclaimer(App& app, int channel) {
  const SharedState& s = app.shared;
  setColour(app, s.textColour + 8, s.backColour);
  OutputChannel& out = app.channel(channel);
  int row = 20;
  for (const char* line : kDisclaimerLines) {
    if (channel == kScreenChannel) app.screen.locate(row++, 2);
    out.print(line);
    if (channel != kScreenChannel) out.newLine();
  }
  setColour(app, s.textColour, s.backColour);
}

void runConsolidatorDialogue(App& app) {
  showConsolidatorIntro(app);
  showDisclaimer(app, kScreenChannel);
  showPrompt(app, "Do you want the program to estimate your tax?  ");
  const Key answer = askChoice(app, "YN", kYesNoHelp);
  if (answer == keys::Esc) return;
  // The consolidator takes over here: "N" the data source question, any
  // other answer the initial income tax form, then the consolidator menu.
  showOperationToCome(app, answer == "N" ? "Tax consolidation" : "Tax estimation");
}

}  // namespace tallyup
