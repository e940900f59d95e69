#pragma once
// The full-screen list from which a code of a numbered list is chosen with
// the cursor keys, and the list of the 44 tax codes built on it.
#include <string>
#include <vector>

#include "kit/app.h"

namespace tallyup {

inline constexpr int kTaxCodeListHelp = 84;

// Shows the items in columns over the current screen and restores it
// afterwards. Returns the chosen item's number (1-based), or 0 on ESC. F1
// shows the help number of the current item. A list without items is shown
// empty and gives 0 on ENTER or ESC.
int pickFromList(App& app, const std::vector<std::string>& items,
                 const std::vector<int>& helpNumbers);

// Item n is n as PRINT writes it, "-" and the name of tax code n. Loads the
// names first if this run has not loaded them. Returns the code or 0.
int pickTaxCode(App& app);

}  // namespace tallyup
