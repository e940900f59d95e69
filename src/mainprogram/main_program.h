#pragma once
// The main program's entry: its start and its main menu, whose items run the
// bank, tax and business parts.
#include <optional>
#include <string>

#include "kit/app.h"

namespace tallyup {

// Runs the main program until it ends; returns the exit status. A data
// location from the command line answers the data drive question of a fresh
// start.
int runTallyup(App& app, const std::optional<std::string>& dataLocation = std::nullopt);

}  // namespace tallyup
