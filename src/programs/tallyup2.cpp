// The tax program TALLYUP2, started by a hand-over.
#include "shell/sibling_start.h"
#include "taxcalc/tax_program.h"
#include "terminal/program_entry.h"

int main(int argc, char** argv) {
  // The command line parameter has no name because nothing in it is used here; runSibling gets the
  // application and the tax program to run.
  return tallyup::runFromCommandLine(tallyup::kTallyup2Program, argc, argv,
                                     [](tallyup::App& app, const tallyup::CommandLine&) {
                                       return tallyup::runSibling(app, tallyup::runTaxProgram);
                                     });
}
