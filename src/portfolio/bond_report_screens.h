#pragma once
// The bond menu's reports of the bond file: the schedule of tax-exempt
// interest, the printed worksheet of names and the year's return by tax
// status.
#include "kit/app.h"
#include "portfolio/portfolio.h"

namespace tallyup {

// "3 - Schedule of Interest", on the screen or the printer.
void printInterestSchedule(App& app, Portfolio& portfolio);
// "4 - Print List of Bonds/Funds", always on the printer.
void printNameList(App& app, Portfolio& portfolio);
// "5 - Annual Return Bonds/Funds by Tax Status", on the screen or the printer.
void printReturnByStatus(App& app, Portfolio& portfolio);

}  // namespace tallyup
