#pragma once
// The initialization form over record 1 of the settings file.
#include "kit/app.h"

namespace tallyup {

// Shows the settings in the form "INITIALIZATION DATA"; F5 saves them, F4
// leaves the file unchanged, any other key goes back to editing.
void runInitializationForm(App& app);

// loadSettings, after the message and the initialization form for as long as
// the settings hold a value that settingsProblem refuses.
void loadCheckedSettings(App& app);

}  // namespace tallyup
