#pragma once
// Questions with letter choices on the prompt line, messages on row 22 and
// the "PRESS ANY KEY TO CONTINUE" wait.
#include <string>

#include "kit/app.h"
#include "runtime/console.h"
#include "runtime/keys.h"

namespace tallyup {

inline constexpr int kPressAnyKeyHelp = 49;
// The topic of the yes-or-no questions that have none of their own.
inline constexpr int kYesNoHelp = 8;

// The range the pointer is held to while a prompt or field waits: rows 23 and 24.
inline constexpr int kPromptMouseXMin = 15;
inline constexpr int kPromptMouseXMax = 623;
inline constexpr int kPromptMouseYMin = 183;
inline constexpr int kPromptMouseYMax = 191;

// Shows the letters as boxes at the cursor and waits for one of them; returns
// the letter in upper case, keys::Esc or keys::F6.
Key askChoice(App& app, const std::string& letters, int helpNumber);

// Shows the text on row 22, waits for any key and removes the text.
Key showMessage(App& app, const std::string& text);

// Waits for a key or a click (returned as a blank).
Key waitAnyKey(App& app);

// True when the pointer stands on the key-label row (row 23).
bool onKeyLabelRow(const MouseState& mouse);
// A click on the key-label row: the "F1 = HELP" box shows the help (and gives
// no key), the ESC box gives keys::Esc; anywhere else on the row gives no key.
Key keyLabelClick(App& app, const MouseState& mouse, int helpNumber);

}  // namespace tallyup
