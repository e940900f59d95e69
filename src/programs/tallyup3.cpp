// The portfolio program TALLYUP3, started by a hand-over.
#include "portfolio/portfolio_program.h"
#include "shell/sibling_start.h"
#include "terminal/program_entry.h"

int main(int argc, char** argv) {
  return tallyup::runFromCommandLine(
      tallyup::kTallyup3Program, argc, argv, [](tallyup::App& app, const tallyup::CommandLine&) {
        return tallyup::runSibling(app, tallyup::runPortfolioProgram);
      });
}
