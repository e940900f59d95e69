/*
 * Runs the program on a terminal console built around a screen buffer and turns a TerminalError
 * into a message on stderr and exit status 1.
 */
#include "shell/terminal_main.h"

#include <clocale>
#include <cstdio>

#include "runtime/terminal_console.h"

namespace tallyup {

int runOnTerminal(const char* programName, const std::function<int(App&)>& run) {
  std::setlocale(LC_ALL, "");
  try {
    VideoBuffer video;
    TerminalConsole console(video);
    App app(video, console);
    return run(app);
  } catch (const TerminalError& error) {
    std::fprintf(stderr, "%s: %s\n", programName, error.what());
    return 1;
  }
}

}  // namespace tallyup
