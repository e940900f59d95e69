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

// The help file of the name, loaded from the first place that holds a
// readable copy: the current directory, beside the running program,
// ../share/tallyup from it and the configured data folder.
std::optional<HelpText> findHelpFile(const std::string& fileName);

// The help step of a program's start: sets helpAvailable and loads the file
// findHelpFile finds.
void startHelp(App& app, const std::string& fileName);

// What a start says of a help file that is not found.
std::string missingHelpText(const std::string& fileName);

// Shows topic helpNumber over the current screen until a key or click, then
// restores the screen and the cursor. Does nothing for 0 or a topic that was
// not loaded.
void showHelp(App& app, int helpNumber);

}  // namespace tallyup
