#pragma once
// Help screens: the help file loaded at a program's start and the exploding
// help window shown on F1.
#include <optional>
#include <string>
#include <vector>

#include "kit/app.h"
#include "kit/help_text.h"

namespace tallyup {

inline constexpr int kHelpMaxLines = 500;
inline constexpr int kHelpMaxMarkers = 150;

// Reads a help file: at most kHelpMaxLines lines (CR of CR LF line ends
// removed), and the line numbers of at most kHelpMaxMarkers marker lines, the
// lines that start with "<". Empty when the file cannot be read.
std::optional<HelpText> loadHelpFile(const std::string& path);

// The text lines of topic number (the lines after the number-th marker, up to
// the next marker); none for 0 or a topic without a closing marker.
std::optional<std::vector<std::string>> helpTopic(const HelpText& help, int number);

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
