#pragma once
// Help screens: the help file loaded at a program's start and the exploding
// help window shown on F1.
#include <optional>
#include <string>
#include <vector>

#include "kit/app.h"
#include "kit/help_text.h"

namespace tallyup {

// Reads a help file (readHelpText); empty when the file cannot be read.
std::optional<HelpText> loadHelpFile(const std::string& path);

// The help step of a program's start: looks for the file in the current
// directory, beside the running program, in ../share/tallyup from it and in
// the configured data folder;
// sets helpAvailable and loads the first one found.
void startHelp(App& app, const std::string& fileName);

// Shows topic helpNumber over the current screen until a key or click, then
// restores the screen and the cursor. Does nothing for 0 or a topic that was
// not loaded.
void showHelp(App& app, int helpNumber);

}  // namespace tallyup
