#pragma once
// Editing a form until its answers pass a check.
#include <optional>
#include <string>
#include <vector>

#include "kit/app.h"
#include "kit/forms.h"

namespace tallyup {

// The first answer a form cannot be accepted with.
struct FormProblem {
  int field;  // 1-based
  std::string message;
};
using FormCheck = std::optional<FormProblem> (*)(const std::vector<std::string>& values);

// Edits the form until F5 with answers the check finds no problem in; a
// problem is named on the message line and the cursor goes to its field.
// F4 goes back to the start of the dialogue, ESC to the hand-back menu.
void editCheckedForm(App& app, Form& form, FormPosition& where, FormCheck check);

}  // namespace tallyup
