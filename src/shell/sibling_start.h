#pragma once
// The start of the sibling programs TALLYUP2 and TALLYUP3, which run only when
// the main program handed over to them.
#include <functional>
#include <string>

#include "kit/app.h"

namespace tallyup {

inline constexpr char kTestSetupKey = 'T';
// The exit status of a sibling that refused to run: it did not do its work.
inline constexpr int kNotStartedStatus = 1;

// Takes the state the main program handed over, then runs the sibling program
// until it ends; returns the exit status.
int runSibling(App& app, const std::function<int(App&)>& runProgram);

// True when the program may run: started by the main program, or the user
// pressed the test-setup key at the refusal, which runs the test setup.
bool requireStarted(App& app, const std::string& programName);

}  // namespace tallyup
