/*
 * Talks to the mouse driver through register blocks that carry the service number and arguments in
 * and the results out. detectMouse settles mousePresent, on which the other functions depend, so
 * it has to run first.
 */
#include "kit/mouse.h"

namespace tallyup {

void detectMouse(App& app) {
  // There is no interrupt vector to read: the console knows whether the
  // terminal reports the mouse.
  app.shared.mousePresent = app.console.hasMouse();
  app.shared.mouseEntry = {0, 0};
  if (!app.shared.mousePresent) return;
  MouseRegisters reset{0, 0, 0, 0};
  app.mouse.call(reset);
  // Only a reset answered with -1 in ax keeps the mouse; otherwise the later calls here do
  // nothing.
  app.shared.mousePresent = reset.ax == -1;
  MouseRegisters textCursor{10, 0, 0x77FF, 0x7700};
  mouseCall(app, textCursor);
}

void mouseCall(App& app, MouseRegisters& registers) {
  if (app.shared.mousePresent) app.mouse.call(registers);
}

MouseState mouseStatus(App& app) {
  MouseRegisters r{3, 0, 0, 0};
  if (!app.shared.mousePresent) return MouseState{};
  app.mouse.call(r);
  return MouseState{r.bx, r.cx, r.dx};
}

void waitMouseRelease(App& app) {
  if (!app.shared.mousePresent) return;
  // Blocks until both buttons, 0 and then 1, have been seen released.
  for (int button = 0; button <= 1; ++button) {
    MouseRegisters r;
    do {
      // The call overwrites ax, so the block is filled again for each poll.
      r = MouseRegisters{6, button, 0, 0};
      app.mouse.call(r);
    } while (r.ax != 0);
  }
}

void hideMouse(App& app) {
  MouseRegisters r{2, 0, 0, 0};
  mouseCall(app, r);
}

void setMouseArea(App& app, int xMin, int xMax, int yMin, int yMax) {
  MouseRegisters horizontal{7, 0, xMin, xMax};
  mouseCall(app, horizontal);
  MouseRegisters vertical{8, 0, yMin, yMax};
  mouseCall(app, vertical);
  MouseRegisters show{1, 0, 0, 0};
  mouseCall(app, show);
}

}  // namespace tallyup
