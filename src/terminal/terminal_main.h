#pragma once
// What every program's main() does: the machine on the user's terminal and
// the program run on it.
#include <functional>

#include "kit/app.h"

namespace tallyup {

// Returns the program's exit status; a terminal that cannot be used, or an
// error nothing else caught, is told on the standard error stream under the
// program's name, after the terminal is restored, with status 1.
int runOnTerminal(const char* programName, const std::function<int(App&)>& run);

}  // namespace tallyup
