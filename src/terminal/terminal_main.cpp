/*
 * Sets the locale, builds the screen buffer, console and app, runs the program on them and turns
 * an exception that escapes into a message and status 1.
 */
#include "terminal/terminal_main.h"

#include <clocale>
#include <cstdio>
#include <exception>

#include "terminal/terminal_console.h"

namespace tallyup {

int runOnTerminal(const char* programName, const std::function<int(App&)>& run) {
  std::setlocale(LC_ALL, "");
  // The console is gone, and the terminal restored, before anything is told.
  try {
    // These are destroyed in reverse order; the console holds a reference to the buffer, so the
    // buffer must be declared first.
    VideoBuffer video;
    TerminalConsole console(video);
    App app(video, console);
    return run(app);
  } catch (const TerminalError& error) {
    std::fprintf(stderr, "%s: %s\n", programName, error.what());
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: stopped by an unexpected error: %s\n", programName, error.what());
    return 1;
  } catch (...) {
    std::fprintf(stderr, "%s: stopped by an unexpected error\n", programName);
    return 1;
  }
}

}  // namespace tallyup
