// The tax program TALLYUP2, started by a hand-over.
#include "shell/main_program.h"
#include "terminal/terminal_main.h"

int main() {
  return tallyup::runOnTerminal(
      "tallyup2", [](tallyup::App& app) { return tallyup::runSibling(app, "TALLYUP2"); });
}
