#include "kit/help.h"

namespace tallyup {

void startHelp(App& app, const std::string& fileName) {
  app.helpFileName = fileName;
  app.shared.helpAvailable = false;
}

void showHelp(App&, int) {}

}  // namespace tallyup
