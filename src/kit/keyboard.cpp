/*
 * Reads console keys; F1 shows the help before it is returned to the caller.
 */
#include "kit/keyboard.h"

#include "kit/help.h"

namespace tallyup {

Key readKey(App& app, int helpNumber) {
  Key key = app.console.pollKey();
  if (key == keys::F1) showHelp(app, helpNumber);
  return key;
}

void flushKeyboard(App& app) {
  while (!app.console.pendingKey().empty()) {
  }
}

}  // namespace tallyup
