#pragma once
// The place of an operation whose screens are not built yet: a menu item that
// leads here says so on the message line and shows its menu again.
#include <string>

#include "kit/app.h"
#include "kit/frame.h"
#include "kit/prompts.h"

namespace tallyup {

inline void showOperationToCome(App& app, const std::string& name) {
  clearPromptLine(app);  // the question that led here is answered
  showMessage(app, name + " is not available yet");
}

}  // namespace tallyup
