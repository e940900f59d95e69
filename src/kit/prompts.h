#pragma once
// Questions with letter choices on the prompt line, messages on row 22 and
// the "PRESS ANY KEY TO CONTINUE" wait.
#include <string>

#include "kit/app.h"
#include "runtime/keys.h"

namespace tallyup {

inline constexpr int kPressAnyKeyHelp = 49;

// Shows the letters as boxes at the cursor and waits for one of them; returns
// the letter in upper case, keys::Esc or keys::F6.
Key askChoice(App& app, const std::string& letters, int helpNumber);

// Shows the text on row 22, waits for any key and removes the text.
Key showMessage(App& app, const std::string& text);

// Waits for a key or a click (returned as a blank).
Key waitAnyKey(App& app);

}  // namespace tallyup
