#pragma once
// Questions with letter choices on the prompt line, messages on row 22 and
// the "PRESS ANY KEY TO CONTINUE" wait.
#include <cstddef>
#include <string>

#include "kit/app.h"
#include "runtime/console.h"
#include "runtime/keys.h"

namespace tallyup {

inline constexpr int kPressAnyKeyHelp = 49;
// The topic of the yes-or-no questions that have none of their own.
inline constexpr int kYesNoHelp = 8;

// Row 22 holds 77 characters inside the frame's side lines; a longer message
// keeps its end, where the file name and the complaint stand.
inline constexpr std::size_t kMessageRoom = 77;

// The range the pointer is held to while a prompt or field waits: rows 23 and 24.
inline constexpr int kPromptMouseXMin = 15;
inline constexpr int kPromptMouseXMax = 623;
inline constexpr int kPromptMouseYMin = 183;
inline constexpr int kPromptMouseYMax = 191;

// Shows the letters as boxes at the cursor and waits for one of them; returns
// the letter in upper case, keys::Esc or keys::F6. The boxes are joined by
// " or " (7 columns a letter) unless they would then run past the frame's
// side line; then by one blank (4 columns a letter).
Key askChoice(App& app, const std::string& letters, int helpNumber);

// showPrompt for a question askChoice answers with count letters. Where the
// boxes would run past the frame after the centred text, the text and the
// boxes are centred together, joined by " or " if that fits inside the frame
// (columns 2 to 78), by one blank otherwise.
void showChoicePrompt(App& app, const std::string& text, int count);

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
