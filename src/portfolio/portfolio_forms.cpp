/*
 * Paints the fixed part of an entry screen, before editUntilAccepted handles the keys named on its
 * bottom line.
 */
#include "portfolio/portfolio_forms.h"

#include "kit/colour.h"
#include "kit/frame.h"
#include "kit/video.h"

namespace tallyup {

void drawEntryScreen(App& app, const std::string& title) {
  const SharedState& s = app.shared;
  setColour(app, s.textColour, s.backColour);
  app.screen.clear();
  drawScreenFrame(app, title, kEscLabelMain);
  // 11 + 55 + 11 characters, 77 in all.
  writeText(app, "F4 = Cancel" + std::string(55, ' ') + "F5 = Accept", 0, 24, 2,
            textAttribute(s.itemColour + 8, s.backColour));
  setColour(app, s.textColour, s.backColour);
}

}  // namespace tallyup
