/*
 * Draws the key labels straight from their KeyLabel entries, so that text and place match the
 * entries that hold the click columns.
 */
#include "kit/key_labels.h"

#include <string>

#include "kit/colour.h"
#include "kit/video.h"

namespace tallyup {

void showKeyLabels(App& app, std::initializer_list<KeyLabel> labels) {
  const SharedState& s = app.shared;
  for (const KeyLabel& label : labels)
    writeText(app, std::string(label.text), 0, label.row, label.column,
              textAttribute(s.itemColour + 8, s.backColour));
  setColour(app, s.textColour + 8, s.backColour);
}

}  // namespace tallyup
