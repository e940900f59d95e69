#include "kit/help.h"

namespace tallyup {

void showHelp(App&, int) {}

}  // namespace tallyup
