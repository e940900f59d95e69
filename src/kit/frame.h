#pragma once
// The standard screen frame every screen is drawn in, the title row's clock
// and date, and the prompt line.
#include <cstddef>
#include <string>

#include "kit/app.h"
#include "runtime/console.h"

namespace tallyup {

inline constexpr int kEscLabelMain = -1;   // "ESC = MAIN"
inline constexpr int kEscLabelExpert = 0;  // "ESC=EXPERT"
inline constexpr int kEscLabelBlank = 99;  // ten blanks

// Draws the frame over the whole screen (callers clear it first); any other
// ESC label code leaves that box unchanged.
void drawScreenFrame(App& app, const std::string& heading, int escLabelCode);

// Row 24, columns 2 to 78, blank in backColour.
void clearPromptLine(App& app);
// The text centred on row 24 in textColour+8; the cursor stays just after it.
void showPrompt(App& app, const std::string& text);
// The same, placed where a line of lineLength characters would be centred:
// the text and the answer that follows it.
void showPrompt(App& app, const std::string& text, std::size_t lineLength);

// The column where a text of that length starts centred in 80 columns
// (halves to the even neighbour, at least 1), as prompts and messages stand.
int centredColumn(std::size_t length);

// A text of exactly width characters with the text starting at position
// (width - length) / 2 rounded down, counted from 1 and at least 1; empty when
// the text is empty, the width is 0 or less, or the text is not shorter than
// the width.
std::string centreText(const std::string& text, int width);

// "09:15 AM", "12:05 PM", "1:05 PM".
std::string clockText(int hour, int minute);
// "DEC 21, 1991".
std::string titleDateText(const ClockTime& time);

// Shows the time at row 2, column 2 when its hours and minutes differ from
// lastShown, which then takes them.
void showClock(App& app, std::string& lastShown);
void showDate(App& app);

}  // namespace tallyup
