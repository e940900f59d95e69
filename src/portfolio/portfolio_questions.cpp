#include "portfolio/portfolio_questions.h"

#include <cstdio>

#include "kit/colour.h"
#include "kit/field_editor.h"
#include "kit/frame.h"
#include "kit/jump.h"
#include "kit/prompts.h"

namespace tallyup {

namespace {
constexpr int kLaserWidth = 120;
// Printer reset, then landscape: ESC "E", ESC "&l1O".
constexpr char kLaserCodes[] =
    "\x1B"
    "E"
    "\x1B"
    "&l1O";

bool isTwoDigits(const std::string& text) {
  return text.size() == 2 && text[0] >= '0' && text[0] <= '9' && text[1] >= '0' && text[1] <= '9';
}

bool isBlank(const std::string& text) {
  return text.find_first_not_of(' ') == std::string::npos;
}

// An empty field on the prompt line, just after the prompt.
FieldEdit askField(App& app, const std::string& prompt, const char* mask, int helpNumber) {
  showPrompt(app, prompt);
  std::string fieldMask = mask;
  const FieldEdit edit = editField(app, "", fieldMask, 1, helpNumber);
  if (edit.key == keys::Esc) goToMainMenu();
  return edit;
}
}  // namespace

Key askYesNo(App& app, const std::string& prompt, int helpNumber) {
  showPrompt(app, prompt);
  const Key answer = askChoice(app, "YN", helpNumber);
  if (answer == keys::Esc) goToMainMenu();
  return answer;
}

void selectBondYear(App& app, Portfolio& portfolio) {
  if (portfolio.bondFileOpen) {
    // Kept open from an earlier operation: another program may have changed it.
    if (portfolio.bonds) rereadBondFile(*portfolio.bonds);
    return;
  }
  // A new file refused asks for the year again.
  while (!portfolio.bonds) {
    setColour(app, app.shared.textColour, app.shared.backColour);
    app.screen.clear();
    drawScreenFrame(app, "YEAR SELECTION", kEscLabelMain);
    char thisYear[8];
    std::snprintf(thisYear, sizeof thisYear, "%02d", app.console.now().year % 100);
    portfolio.bondYear = thisYear;
    if (askYesNo(app, "Current Year? ") != "Y") {
      for (;;) {
        const FieldEdit edit = askField(app, "Which Year? ", "##", kWhichYearHelp);
        // The year names the bond file: anything but two digits would name another.
        if (isTwoDigits(edit.value)) {
          portfolio.bondYear = edit.value;
          break;
        }
        showMessage(app, "The year must have two digits");
      }
    }
    portfolio.bonds = openBondFile(app, portfolio.bondYear);
  }
  portfolio.bondFileOpen = true;
}

PackedDate dayBefore(const ClockTime& date) {
  const int day = dayNumber(packDate(date.month, date.day, date.year - 1900));
  return day > 1 ? packedFromDayNumber(day - 1) : PackedDate{};
}

void askAsOfDate(App& app, Portfolio& portfolio) {
  for (;;) {
    const FieldEdit edit =
        askField(app, "As of date? (M/D/Y) (<ENTER> = yesterday)", "?\?/?\?/??", kAsOfDateHelp);
    portfolio.asOfDate = isBlank(edit.value) ? dayBefore(app.console.now()) : parseDate(edit.value);
    if (dayNumber(portfolio.asOfDate) != 0) break;
    // A valuation as of no date would show 00/00/0 and value nothing.
    showMessage(app, "Type the date as month/day/year, e.g. 3/14/91");
  }
  const DateParts parts = unpackDate(portfolio.asOfDate);
  portfolio.asOfText = dateText(parts.month, parts.day, parts.year);
}

void laserSetup(App& app, Portfolio& portfolio, LaserWidth width) {
  if (portfolio.outputChannel != kPrinterChannel) return;
  if (askYesNo(app, "Laser Printer? ") != "Y") return;
  if (width == LaserWidth::Columns120) {
    if (!portfolio.widthBeforeLaser) portfolio.widthBeforeLaser = app.printerChannel.width();
    app.printerChannel.setWidth(kLaserWidth);
  }
  app.printerChannel.print(kLaserCodes);
}

}  // namespace tallyup
