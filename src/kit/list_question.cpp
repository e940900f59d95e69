/*
 * Puts up the prompt, the single key label and the cursor before editField runs, and passes its
 * result back unexamined.
 */
#include "kit/list_question.h"

#include "kit/frame.h"

namespace tallyup {

FieldEdit askWithList(App& app, const std::string& prompt, const KeyLabel& listLabel,
                      int answerColumn, std::string mask, int helpNumber) {
  showPrompt(app, prompt);
  showKeyLabels(app, {listLabel});
  app.screen.locate(24, answerColumn);
  return editField(app, "", mask, 1, helpNumber);
}

}  // namespace tallyup
