#include "shell/start_values.h"

#include <cstdio>

#include "kit/help.h"
#include "kit/prompts.h"

namespace tallyup {

std::string todayTextOf(const ClockTime& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%02d", date.month % 100, date.day % 100,
                date.year % 100);
  return text;
}

void buildStartValues(App& app, const std::string& helpFileName) {
  app.todayText = todayTextOf(app.console.now());
  // The function key codes are the constants of runtime/keys.h; the output
  // channels are opened by the fresh start (openOutputChannels) and each
  // report asks where it goes.
  startHelp(app, helpFileName);
}

void tellMissingHelp(App& app, const std::string& siblingsHelpFile) {
  if (!app.shared.helpAvailable) showMessage(app, missingHelpText(app.helpFileName));
  if (!siblingsHelpFile.empty() && !findHelpFile(siblingsHelpFile))
    showMessage(app, missingHelpText(siblingsHelpFile) + " in tallyup2 and tallyup3");
}

}  // namespace tallyup
