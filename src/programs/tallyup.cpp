// The main program TALLYUP.
#include "mainprogram/main_program.h"
#include "shell/terminal_main.h"

int main() {
  return tallyup::runOnTerminal("tallyup", tallyup::runTallyup);
}
