// The main program TALLYUP.
#include "shell/main_program.h"
#include "terminal/terminal_main.h"

int main() {
  return tallyup::runOnTerminal("tallyup", tallyup::runTallyup);
}
