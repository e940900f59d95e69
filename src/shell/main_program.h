#pragma once
// The programs' entries: the main program's start and main menu loop, and the
// siblings' start check.
#include <optional>
#include <string>

#include "kit/app.h"
#include "shell/sibling_start.h"

namespace tallyup {

// Runs the main program until it ends; returns the exit status. A data
// location from the command line answers the data drive question of a fresh
// start.
int runTallyup(App& app, const std::optional<std::string>& dataLocation = std::nullopt);

}  // namespace tallyup
