// The portfolio program TALLYUP3, started by a hand-over.
#include "shell/main_program.h"
#include "terminal/terminal_main.h"

int main() {
  return tallyup::runOnTerminal(
      "tallyup3", [](tallyup::App& app) { return tallyup::runSibling(app, "TALLYUP3"); });
}
