#pragma once
// The credits screen of the main program's fresh start.
#include "kit/app.h"

namespace tallyup {

// Puts the credit line into screenTitle and draws the frame, the TALLYUP
// banner and two credit lines under it.
void showCredits(App& app);

}  // namespace tallyup
