/*
 * Checks the start, builds the shared values, runs a part that is to be resumed, then hands over
 * to the menu. Both parts work on one Portfolio, reset after each run.
 */
#include "portfolio/portfolio_program.h"

#include <optional>

#include "portfolio/bond_part.h"
#include "portfolio/portfolio.h"
#include "portfolio/stock_part.h"
#include "shell/program_menu.h"
#include "shell/sibling_start.h"
#include "shell/start_values.h"

namespace tallyup {

int runPortfolioProgram(App& app) {
  if (!requireStarted(app, "TALLYUP3")) return kNotStartedStatus;
  buildStartValues(app, "TALLYUP2.HLP");
  if (!app.shared.started) tellMissingHelp(app);  // the test setup
  Portfolio portfolio;
  // However a part is left, the main menu comes next.
  auto part = [&portfolio](void (*run)(App&, Portfolio&)) {
    // `run` is copied because it is gone once `part` returns; the Portfolio outlives the parts.
    return [&portfolio, run](App& app) {
      // The reset sits in a destructor so that an exception leaving the part runs it too.
      struct ToMainMenu {
        App& app;
        Portfolio& portfolio;
        ~ToMainMenu() { resetForMainMenu(app, portfolio); }
      } toMainMenu{app, portfolio};
      run(app, portfolio);
    };
  };
  const LocalParts parts = {
      {MainMenuItem::Bonds, part(runBondPart)},
      {MainMenuItem::Stocks, part(runStockPart)},
  };
  // A resumed part that returns false ends the program without showing the menu.
  if (const std::optional<MainMenuItem> item = resumeItem(Program::Tallyup3, app.shared.resumeMode))
    if (!runResumedPart(app, parts.at(*item))) return 0;
  runProgramMenu(app, Program::Tallyup3, parts);
  return 0;
}

}  // namespace tallyup
