#pragma once
// Keyboard reads, with F1 showing the help of the place. A read gives no key
// when none has come; the terminal console waits for input (or the next
// change of the clock) before it says so, so that polling loops do not spin,
// while pendingKey never waits.
#include "kit/app.h"
#include "runtime/keys.h"

namespace tallyup {

// One read of the keyboard: empty, one character, or a zero byte and a scan
// code. F1 shows the help topic helpNumber and is still returned.
Key readKey(App& app, int helpNumber);

// Reads and discards keys until none is pending.
void flushKeyboard(App& app);

}  // namespace tallyup
