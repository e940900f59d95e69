// Bytes the terminal console sends to an xterm-256color of 80 x 25: for the
// first full main menu screen (budget 8 KB) and for one move of the menu
// marker (budget 300 bytes). The time is that of the flush itself.
#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "kit/app.h"
#include "kit/colour.h"
#include "kit/frame.h"
#include "kit/menus.h"
#include "kit/video.h"
#include "support/pseudo_terminal.h"
#include "terminal/terminal_console.h"

namespace tallyup {
namespace {

constexpr double kFullScreenBudget = 8192;
constexpr double kMarkerMoveBudget = 300;

// A program on a fresh pseudo-terminal, in the colour scheme, with the
// terminal's start-up sequences already read.
struct Session {
  Session() : console(video, pty.input(), pty.output()), app(video, console) {
    SharedState& s = app.shared;
    s.screenTitle = "T A L L Y U P  Version 1.0";
    s.textColour = 7;
    s.backColour = 0;
    s.frameColour = 4;
    s.titleColour = 3;
    s.itemColour = 6;
    s.helpAvailable = true;
    pty.read();
  }
  testing::PseudoTerminal pty;
  VideoBuffer video;
  TerminalConsole console;
  App app;
};

// An xterm in a UTF-8 locale, as the programs run on one after setlocale.
void useXterm() {
  std::setlocale(LC_ALL, "C.UTF-8");
  ::setenv("TERM", "xterm-256color", 1);
  ::unsetenv("NO_COLOR");
  ::unsetenv("LINES");
  ::unsetenv("COLUMNS");
}

int itemRow(int item) {
  return 2 * item + 4;
}

// The marker as the numbered menu draws it: "==>" bright and blinking, the
// item bright; erased, four blanks and the item in itemColour.
void drawMarker(App& app, int item) {
  const SharedState& s = app.shared;
  writeText(app, "==>", 0, itemRow(item), 20, textAttribute(s.textColour + 24, s.backColour));
  writeText(app, kMainMenuItems[item - 1], 0, itemRow(item), 24,
            textAttribute(s.itemColour + 8, s.backColour));
}

void eraseMarker(App& app, int item) {
  writeText(app, "    " + kMainMenuItems[item - 1], 0, itemRow(item), 20,
            textAttribute(app.shared.itemColour, app.shared.backColour));
}

void drawMainMenu(App& app) {
  setColour(app, app.shared.textColour, app.shared.backColour);
  app.screen.clear();
  showMenuScreen(app, kMainMenuHeading, kMainMenuItems, kEscLabelExpert);
  drawMarker(app, 1);
}

void setBytes(benchmark::State& state, double bytes, double budget) {
  state.counters["bytes"] = bytes;
  state.counters["budget"] = budget;
  state.SetLabel(bytes <= budget ? "within budget" : "OVER BUDGET");
}

void BM_FullMainMenuScreen(benchmark::State& state) {
  useXterm();
  std::optional<Session> session;
  double bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    session.reset();
    session.emplace();
    drawMainMenu(session->app);
    state.ResumeTiming();
    session->console.present();
    state.PauseTiming();
    bytes = static_cast<double>(session->pty.read().size());
    state.ResumeTiming();
  }
  setBytes(state, bytes, kFullScreenBudget);
}
BENCHMARK(BM_FullMainMenuScreen)->Iterations(20)->Unit(benchmark::kMicrosecond);

void BM_MenuMarkerMove(benchmark::State& state) {
  useXterm();
  Session session;
  drawMainMenu(session.app);
  session.console.present();
  session.pty.read();
  int item = 1;
  double total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const int next = item == 1 ? 2 : 1;
    eraseMarker(session.app, item);
    drawMarker(session.app, next);
    item = next;
    state.ResumeTiming();
    session.console.present();
    state.PauseTiming();
    total += static_cast<double>(session.pty.read().size());
    state.ResumeTiming();
  }
  setBytes(state, total / static_cast<double>(state.iterations()), kMarkerMoveBudget);
}
BENCHMARK(BM_MenuMarkerMove)->Iterations(50)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tallyup
