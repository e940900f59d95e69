// The main program TALLYUP.
#include "commands/subcommands.h"
#include "mainprogram/main_program.h"
#include "terminal/program_entry.h"

// The data location from the command line goes on to runTallyup, and the result of
// runFromCommandLine becomes the exit status.
int main(int argc, char** argv) {
  return tallyup::runFromCommandLine(
      tallyup::kTallyupProgram, argc, argv,
      [](tallyup::App& app, const tallyup::CommandLine& line) {
        return tallyup::runTallyup(app, line.dataLocation);
      },
      tallyup::tallyupSubcommands());
}
