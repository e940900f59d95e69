/*
 * Leads the user from the introduction to the consolidator menu. With an estimate, the initial
 * form supplies the taxpayer and the data source, and a tax table for the return type is needed;
 * without one, just the source is asked. The source then decides whether a tax file and journal, a
 * saved file or nothing is read into the TaxSession that the steps share. Giving up at a question
 * for the estimate, the source or a file jumps to the hand-back menu instead of returning.
 */
#include "taxcalc/consolidator_dialogue.h"

#include "kit/colour.h"
#include "kit/frame.h"
#include "kit/jump.h"
#include "kit/prompts.h"
#include "runtime/keys.h"
#include "runtime/output_channel.h"
#include "taxcalc/consolidator_menu.h"
#include "taxcalc/data_sources.h"
#include "taxcalc/initial_tax_form.h"
#include "taxcalc/saved_tax_data.h"
#include "taxcalc/tax_consolidation.h"
#include "taxcalc/tax_table_file.h"
#include "taxcalc/tax_table_form.h"

namespace tallyup {

namespace {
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
  // Seven lines on every other row fill rows 6 to 18, which leaves rows 20 and 21 free for the
  // disclaimer.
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
    // On the screen each line is placed by locate and no line end is sent; on the printer the line
    // end separates the two.
    if (channel == kScreenChannel) app.screen.locate(row++, 2);
    out.print(line);
    if (channel != kScreenChannel) out.newLine();
  }
  setColour(app, s.textColour, s.backColour);
}

namespace {
void clearWithFrame(App& app, const std::string& heading) {
  setColour(app, app.shared.textColour, app.shared.backColour);
  app.screen.clear();
  drawScreenFrame(app, heading, kEscLabelMain);
}

// The estimate needs the year's table for the return type: typed in now, or
// the estimate is dropped.
void requireTaxTable(App& app, TaxSession& session) {
  const TaxpayerInfo& taxpayer = session.taxpayer;
  // The table is looked up by year and return type together, so a table for another year does not
  // count.
  if (findTaxTable(app, taxpayer.taxYear, taxpayer.returnType)) return;
  showMessage(app, "Tax Table for your Return Type Not Found");
  showPrompt(app, "Do you want to enter data in Tax Table? ");
  if (askChoice(app, "YN", kYesNoHelp) == "N") {
    // From here on the menu shows its shorter form, with the consolidation in place of the
    // estimate and without the tax table item.
    session.estimating = false;
    showMessage(app, "Tax Estimate will NOT be made");
    return;
  }
  editTaxTable(app, taxpayer.returnType, taxpayer.taxYear);
  clearWithFrame(app, "TAX CONSOLIDATOR/ESTIMATOR");
}

// Source P: the tax file and a business journal, added up.
void gatherFromTaxFile(App& app, TaxSession& session) {
  const std::string taxFile = askTaxFileYear(app);
  // The N cannot be mistaken for a file, since a path that was found ends in .DAT.
  if (taxFile == "N") goToMainMenu();
  session.taxFilePath = taxFile;
  const std::string business = askBusinessFile(app);
  // Here N is a valid answer, no business file, and is stored as it is; giving up is Q.
  if (business == "Q") goToMainMenu();
  session.businessFilePath = business;
  // The loader is handed nothing but the session, so both paths have to be stored in it before
  // this call.
  if (!loadFromTaxFile(app, session)) goToMainMenu();
}
}  // namespace

void runConsolidatorDialogue(App& app, TaxSession& session) {
  showConsolidatorIntro(app);
  showDisclaimer(app, kScreenChannel);
  showPrompt(app, "Do you want the program to estimate your tax?  ");
  const Key answer = askChoice(app, "YN", kYesNoHelp);
  if (answer == keys::Esc) goToMainMenu();
  if (answer == "N") {
    session.estimating = false;
    clearWithFrame(app, "INCOME TAX CONSOLIDATOR / ESTIMATOR");
    showPrompt(app, "What is your Data Source? (Kybd,TALLYUP,Saved");
    Key source;
    // F6 names no source, so it puts the question again.
    do source = askChoice(app, "KPS", 0);
    while (source == keys::F6);
    if (source == keys::Esc) goToMainMenu();
    // Without the initial form the source is the one taxpayer field set here; the others keep what
    // the session held.
    session.taxpayer.source = source;
  } else {
    session.estimating = true;
    session.taxpayer = askInitialTaxForm(app);
    requireTaxTable(app, session);
  }
  // A source other than the tax file reads no tax file and no journal.
  if (session.taxpayer.source != "P") {
    // The session is the caller's and can still hold the paths of an earlier pass through the
    // dialogue.
    session.taxFilePath.clear();
    session.businessFilePath = kNoBusinessFile;
  }
  // K matches neither branch: nothing is read, and the menu starts with the totals and payers the
  // session already has.
  if (session.taxpayer.source == "P") {
    gatherFromTaxFile(app, session);
  } else if (session.taxpayer.source == "S") {
    // A file that cannot be read is its message and the name question again.
    while (!readSavedFile(app, askSavedFile(app), session)) {
    }
  }
  runConsolidatorMenu(app, session);
}

}  // namespace tallyup
