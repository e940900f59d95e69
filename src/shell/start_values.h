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

}  // namespace tallyup
