#pragma once
// The values every program builds afresh at its start, resumed or not.
#include <string>

#include "kit/app.h"
#include "runtime/console.h"

namespace tallyup {

// "MM/DD/YY": two-digit month, day and the last two digits of the year.
std::string todayTextOf(const ClockTime& date);

// todayText from the console's clock and the help step with the program's
// help file.
void buildStartValues(App& app, const std::string& helpFileName);

// Said once, at a start by the user rather than a hand-over, so that F1
// showing nothing is no surprise: the program's own help file when it was not
// found and, given its name, the siblings' file, which they load after a
// hand-over without a word.
void tellMissingHelp(App& app, const std::string& siblingsHelpFile = "");

}  // namespace tallyup
