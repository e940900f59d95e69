#pragma once
// Keyboard reads that do not wait, with F1 showing the help of the place.
#include "kit/app.h"
#include "runtime/keys.h"

namespace tallyup {

// One read of the keyboard: empty, one character, or a zero byte and a scan
// code. F1 shows the help topic helpNumber and is still returned.
Key readKey(App& app, int helpNumber);

// Reads and discards keys until none is pending.
void flushKeyboard(App& app);

}  // namespace tallyup
