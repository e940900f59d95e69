#pragma once
// A program's context: the shared state, the machine (video, console, mouse),
// the screen with its current colour and cursor, and the values built at the
// program's start. Operations take it by reference; there is no other global
// mutable state.
#include <string>
#include <vector>

#include "kit/help_text.h"
#include "kit/shared_state.h"
#include "runtime/console.h"
#include "runtime/file_calls.h"
#include "runtime/mouse_driver.h"
#include "runtime/output_channel.h"
#include "runtime/program_launch.h"
#include "runtime/text_screen.h"
#include "runtime/video_buffer.h"

namespace tallyup {

struct CursorShapes {
  int overwriteStart = 0;
  int overwriteEnd = 7;
  int insertStart = 4;
  int insertEnd = 7;
};

struct App {
  App(VideoBuffer& video, Console& console)
      : video(video), console(console), screen(video), mouse(console) {
    printerChannel.useFileCalls(fileCalls);
  }
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  VideoBuffer& video;
  Console& console;
  TextScreen screen;
  MouseDriver mouse;
  SharedState shared;
  CursorShapes cursorShapes;
  ProgramLauncher* launcher = &systemLauncher();  // how a hand-over starts the next program
  // The system calls the data files are written through (a test's own in tests).
  FileCalls fileCalls;

  std::string todayText;     // MM/DD/YY
  std::string lastClock;     // the hours and minutes last shown on the title row
  std::string helpFileName;  // the help file this program looks for
  HelpText help;

  int bankAccounts = 0;                   // "Number of Bank accounts" of the settings
  std::vector<std::string> taxCodeNames;  // index 1..44 once loaded
  bool taxCodeNamesLoaded = false;
  std::vector<std::string> accountNames;  // index 1..40 once loaded
  bool accountNamesLoaded = false;

  // The output channels 4 (screen) and 5 (printer), open for the whole run.
  ScreenChannel screenChannel{screen};
  PrinterChannel printerChannel;
  OutputChannel& channel(int number) {
    if (number == kPrinterChannel) return printerChannel;
    return screenChannel;
  }
};

}  // namespace tallyup
