#pragma once
// The questions the bond and stock parts share: the bond file's year, the
// as-of date of a valuation, yes or no, and the laser printer's setup.
#include <string>

#include "kit/app.h"
#include "kit/conversions.h"
#include "kit/prompts.h"
#include "portfolio/portfolio.h"
#include "runtime/console.h"
#include "runtime/keys.h"

namespace tallyup {

inline constexpr int kWhichYearHelp = 25;
inline constexpr int kAsOfDateHelp = 38;
// The questions of both parts' updates.
inline constexpr int kUpdateChoiceHelp = 28;
inline constexpr int kLineNumberHelp = 27;  // change and delete
inline constexpr int kAddLineHelp = 37;

// The prompt on row 24 and one of "YN": "Y", "N" or keys::F6. ESC goes to the
// main menu.
Key askYesNo(App& app, const std::string& prompt, int helpNumber = kYesNoHelp);

// "Current Year? ", or else "Which Year? ", then the year's bond file; does
// nothing when it is open already. ESC goes to the main menu.
void selectBondYear(App& app, Portfolio& portfolio);

// "As of date?": ENTER means yesterday. Sets asOfDate and asOfText. ESC goes
// to the main menu.
void askAsOfDate(App& app, Portfolio& portfolio);

// The calendar day before the date.
PackedDate dayBefore(const ClockTime& date);

enum class LaserWidth { AsItIs, Columns120 };

// Only when reports go to the printer: "Laser Printer? ", and on Y the
// printer's reset and landscape codes (and, when asked, 120 columns a line
// until the report ends: restorePrinterWidth).
void laserSetup(App& app, Portfolio& portfolio, LaserWidth width);

}  // namespace tallyup
