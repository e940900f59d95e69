#pragma once
// Help screens: the help file loaded at a program's start and the exploding
// help window shown on F1.
#include <string>

#include "kit/app.h"

namespace tallyup {

// The help step of a program's start: looks for the file, sets helpAvailable
// and loads it.
void startHelp(App& app, const std::string& fileName);

// Shows topic helpNumber over the current screen until a key or click, then
// restores the screen. Does nothing for 0 or a topic that was not loaded.
void showHelp(App& app, int helpNumber);

}  // namespace tallyup
