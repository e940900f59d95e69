#pragma once
// Help screens: the help file loaded at a program's start and the exploding
// help window shown on F1.
#include <string>

#include "kit/app.h"

namespace tallyup {

// Shows topic helpNumber over the current screen until a key or click, then
// restores the screen. Does nothing for 0 or a topic that was not loaded.
void showHelp(App& app, int helpNumber);

}  // namespace tallyup
