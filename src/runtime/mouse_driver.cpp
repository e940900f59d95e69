/*
 * Answers mouse driver calls by switching on the service number in ax and writing the results back
 * into the same registers. The pointer's range is stored for its readers, but positions from the
 * console are passed on without being clamped to it.
 */
#include "runtime/mouse_driver.h"

namespace tallyup {

void MouseDriver::call(MouseRegisters& r) {
  switch (r.ax) {
    case 0:
      // -1 is FFFF in a 16-bit register, the driver's sign that it is installed; bx is the number
      // of buttons.
      r.ax = console_.hasMouse() ? -1 : 0;
      r.bx = console_.hasMouse() ? 2 : 0;
      xMin_ = 0, xMax_ = 639, yMin_ = 0, yMax_ = 199;
      break;
    case 1:
      console_.showMouseCursor(true);
      break;
    case 2:
      console_.showMouseCursor(false);
      break;
    case 3: {
      MouseState state = console_.mouse();
      r.bx = state.buttons;
      r.cx = state.x;
      r.dx = state.y;
      break;
    }
    case 6: {
      MouseState state = console_.mouse();
      r.ax = state.buttons;
      r.bx = 0;
      r.cx = state.x;
      r.dx = state.y;
      break;
    }
    case 7:
      xMin_ = r.cx, xMax_ = r.dx;
      break;
    case 8:
      yMin_ = r.cx, yMax_ = r.dx;
      break;
    default:  // 10, the text cursor, has nothing to set on a terminal
      break;
  }
}

}  // namespace tallyup
