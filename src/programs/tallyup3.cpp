// The portfolio program TALLYUP3, started by a hand-over.
#include <clocale>
#include <cstdio>

#include "kit/app.h"
#include "runtime/terminal_console.h"
#include "shell/main_program.h"

int main() {
  std::setlocale(LC_ALL, "");
  try {
    tallyup::VideoBuffer video;
    tallyup::TerminalConsole console(video);
    tallyup::App app(video, console);
    return tallyup::runSibling(app, "TALLYUP3");
  } catch (const tallyup::TerminalError& error) {
    std::fprintf(stderr, "tallyup3: %s\n", error.what());
    return 1;
  }
}
