#include "kit/prompts.h"

#include <algorithm>
#include <cstddef>

#include "kit/colour.h"
#include "kit/help.h"
#include "kit/keyboard.h"
#include "kit/mouse.h"
#include "kit/shortened_text.h"
#include "kit/video.h"
#include "runtime/letter_case.h"
#include "runtime/rounding.h"

namespace tallyup {

namespace {
constexpr int kChoiceWidth = 7;  // " Y " and " or "
constexpr int kMessageRow = 22;
constexpr std::size_t kRepairLength = 50;
const std::string kPressAnyKey = "PRESS ANY KEY TO CONTINUE";

int centredColumn(std::size_t length) {
  return std::max(1, static_cast<int>(roundHalfEven((80.0 - static_cast<double>(length)) / 2.0)));
}

void repairMessageLine(App& app) {
  const std::uint8_t attr = textAttribute(app.shared.frameColour, app.shared.backColour);
  writeText(app, std::string(10, '\xCD') + "\xBB", 0, kMessageRow, 2, attr);
  writeText(app, std::string(56, ' '), 0, kMessageRow, 13, attr);
  writeText(app, "\xC9" + std::string(10, '\xCD'), 0, kMessageRow, 68, attr);
}

// The letter whose box holds the mouse column, or no key.
Key choiceUnderMouse(const MouseState& mouse, const std::string& letters, int start) {
  const int column = static_cast<int>(roundHalfEven((mouse.x + 1) / 8.0));
  for (int k = 1; k <= static_cast<int>(letters.size()); ++k) {
    const int first = start + kChoiceWidth * k - kChoiceWidth;
    if (column >= first && column < first + 3) return Key(1, letters[k - 1]);
  }
  return {};
}
}  // namespace

bool onKeyLabelRow(const MouseState& mouse) {
  return (mouse.y + 1) / 8 == 22;
}

Key keyLabelClick(App& app, const MouseState& mouse, int helpNumber) {
  if (mouse.x < 79) showHelp(app, helpNumber);
  if (mouse.x > 543) return keys::Esc;
  return {};
}

Key askChoice(App& app, const std::string& letters, int helpNumber) {
  const std::string upper = upperCased(letters);
  const int start = app.screen.column() - 1;
  const std::uint8_t entryColour = app.screen.attribute();
  const SharedState& s = app.shared;
  for (std::size_t k = 0; k < upper.size(); ++k) {
    setColour(app, s.backColour, s.textColour);
    app.screen.print(std::string{' ', upper[k], ' '});
    if (k + 1 < upper.size()) {
      setColour(app, s.textColour + 8, s.backColour);
      app.screen.print(" or ");
    }
  }
  app.screen.setAttribute(entryColour);
  setMouseArea(app, kPromptMouseXMin, kPromptMouseXMax, kPromptMouseYMin, kPromptMouseYMax);

  for (;;) {
    Key key = readKey(app, helpNumber);
    if (key.empty()) {
      const MouseState mouse = mouseStatus(app);
      if (mouse.buttons == 0) continue;
      key = onKeyLabelRow(mouse) ? keyLabelClick(app, mouse, helpNumber)
                                 : choiceUnderMouse(mouse, upper, start);
      waitMouseRelease(app);
    }
    if (key == keys::Esc || key == keys::F6) return key;
    if (key.size() == 1 && upper.find(upperCase(key[0])) != std::string::npos)
      return Key(1, upperCase(key[0]));
  }
}

Key showMessage(App& app, const std::string& text) {
  const std::string shown = shortenedAtStart(text, kMessageRoom);
  const int column = centredColumn(shown.size());
  const SharedState& s = app.shared;
  writeText(app, shown, 0, kMessageRow, column, textAttribute(s.textColour + 8, s.alertColour));
  Key key = waitAnyKey(app);
  if (shown.size() < kRepairLength)
    writeText(app, std::string(shown.size(), ' '), 0, kMessageRow, column,
              textAttribute(s.textColour, s.backColour));
  else
    repairMessageLine(app);
  return key;
}

Key waitAnyKey(App& app) {
  const int row = app.screen.row();
  const int column = app.screen.column();
  const SharedState& s = app.shared;
  writeText(app, kPressAnyKey, 0, 24, 28, textAttribute(s.backColour + 24, s.textColour));
  waitMouseRelease(app);
  Key key;
  while (key.empty()) {
    key = readKey(app, kPressAnyKeyHelp);
    if (key.empty()) {
      const int buttons = mouseStatus(app).buttons;
      if (buttons == 1 || buttons == 2) key = " ";
    }
  }
  waitMouseRelease(app);
  writeText(app, std::string(kPressAnyKey.size(), ' '), 0, 24, 28,
            textAttribute(s.textColour, s.backColour));
  app.screen.locate(row, column);
  return key;
}

}  // namespace tallyup
