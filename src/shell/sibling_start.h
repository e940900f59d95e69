#pragma once
// The start of the sibling programs TALLYUP2 and TALLYUP3, which run only when
// the main program handed over to them.
#include <string>

#include "kit/app.h"

namespace tallyup {

inline constexpr char kTestSetupKey = 'T';

// Runs a sibling program ("TALLYUP2" or "TALLYUP3") until it ends; returns
// the exit status.
int runSibling(App& app, const char* programName);

// True when the program may run: started by the main program, or the user
// pressed the test-setup key at the refusal, which runs the test setup.
bool requireStarted(App& app, const std::string& programName);

}  // namespace tallyup
