#pragma once
// The mouse services of the kit; all of them do nothing without a mouse.
#include "kit/app.h"
#include "runtime/mouse_driver.h"

namespace tallyup {

// Sets mousePresent and mouseEntry, resets the driver and selects the
// software text cursor.
void detectMouse(App& app);
void mouseCall(App& app, MouseRegisters& registers);
// Position and buttons (service 3); all zero without a mouse.
MouseState mouseStatus(App& app);
void waitMouseRelease(App& app);
void hideMouse(App& app);
void setMouseArea(App& app, int xMin, int xMax, int yMin, int yMax);

}  // namespace tallyup
