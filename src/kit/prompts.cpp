#include "kit/prompts.h"

#include <algorithm>
#include <cstddef>

#include "kit/colour.h"
#include "kit/frame.h"
#include "kit/help.h"
#include "kit/key_labels.h"
#include "kit/keyboard.h"
#include "kit/mouse.h"
#include "kit/shortened_text.h"
#include "kit/video.h"
#include "runtime/letter_case.h"
#include "runtime/rounding.h"

namespace tallyup {

namespace {
constexpr int kChoiceBox = 3;          // " Y "
constexpr int kChoiceWidth = 7;        // the box and " or "
constexpr int kNarrowChoiceWidth = 4;  // the box and one blank
// Column 79 is the frame's side line: no box is drawn over it.
constexpr int kLastInsideColumn = 78;
constexpr int kPromptRow = 24;
constexpr int kFirstPromptColumn = 2;
const std::string kChoiceSeparator = " or ";

// The last column of count boxes of the width drawn from firstColumn on.
int lastChoiceColumn(int firstColumn, int count, int width) {
  return firstColumn + width * count - (width - kChoiceBox) - 1;
}

// The columns a letter takes when the boxes start at firstColumn.
int choiceWidth(int firstColumn, int count) {
  return lastChoiceColumn(firstColumn, count, kChoiceWidth) <= kLastInsideColumn
             ? kChoiceWidth
             : kNarrowChoiceWidth;
}

// Where the boxes start: at the cursor, or, when even the narrow boxes would
// pass the frame's side line, as far left as the prompt before them is
// moved (its cells shifted along row 24) to make room.
int firstChoiceColumn(App& app, int count) {
  int first = app.screen.column();
  const int overflow =
      lastChoiceColumn(first, count, choiceWidth(first, count)) - kLastInsideColumn;
  if (overflow <= 0 || app.screen.row() != kPromptRow) return first;
  const int shift = std::min(overflow, first - kFirstPromptColumn);
  for (int column = kFirstPromptColumn; column + shift < first; ++column)
    app.video.setCell(0, kPromptRow, column, app.video.cell(0, kPromptRow, column + shift));
  first -= shift;
  app.screen.locate(kPromptRow, first);
  return first;
}

constexpr int kMessageRow = 22;
constexpr int kPressAnyKeyRow = 24;
constexpr int kPressAnyKeyColumn = 28;
const std::string kPressAnyKey = "PRESS ANY KEY TO CONTINUE";

// The letter whose box holds the mouse column, or no key.
Key choiceUnderMouse(const MouseState& mouse, const std::string& letters, int start, int width) {
  const int column = static_cast<int>(roundHalfEven((mouse.x + 1) / 8.0));
  for (int k = 1; k <= static_cast<int>(letters.size()); ++k) {
    const int first = start + width * k - width;
    if (column >= first && column < first + kChoiceBox) return Key(1, letters[k - 1]);
  }
  return {};
}
}  // namespace

bool onKeyLabelRow(const MouseState& mouse) {
  return (mouse.y + 1) / 8 == 22;
}

Key keyLabelClick(App& app, const MouseState& mouse, int helpNumber) {
  if (kHelpLabel.holds(mouse)) showHelp(app, helpNumber);
  if (kEscBox.holds(mouse)) return keys::Esc;
  return {};
}

void showChoicePrompt(App& app, const std::string& text, int count) {
  const int length = static_cast<int>(text.size());
  if (choiceWidth(centredColumn(text.size()) + length, count) == kChoiceWidth)
    return showPrompt(app, text);
  // Centred together with the boxes, with " or " where that fits inside the frame.
  const auto line = [&](int width) {
    return static_cast<std::size_t>(length + lastChoiceColumn(1, count, width));
  };
  const std::size_t wide = line(kChoiceWidth);
  const int wideEnd = centredColumn(wide) + static_cast<int>(wide) - 1;
  showPrompt(app, text, wideEnd <= kLastInsideColumn ? wide : line(kNarrowChoiceWidth));
}

Key askChoice(App& app, const std::string& letters, int helpNumber) {
  const std::string upper = upperCased(letters);
  const int start = firstChoiceColumn(app, static_cast<int>(upper.size())) - 1;
  const int width = choiceWidth(start + 1, static_cast<int>(upper.size()));
  const std::string separator = kChoiceSeparator.substr(0, width - kChoiceBox);
  const std::uint8_t entryColour = app.screen.attribute();
  const SharedState& s = app.shared;
  for (std::size_t k = 0; k < upper.size(); ++k) {
    setColour(app, s.backColour, s.textColour);
    app.screen.print(std::string{' ', upper[k], ' '});
    if (k + 1 < upper.size()) {
      setColour(app, s.textColour + 8, s.backColour);
      app.screen.print(separator);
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
                                 : choiceUnderMouse(mouse, upper, start, width);
      waitMouseRelease(app);
    }
    if (key == keys::Esc || key == keys::F6) return key;
    if (key.size() == 1 && upper.find(upperCase(key[0])) != std::string::npos)
      return Key(1, upperCase(key[0]));
  }
}

// What a transient text covers is saved first and given back afterwards, so
// that a prompt, a figure of a report or a piece of the frame under it comes
// back whole (over an empty message line this is the blanking it always was).
Key showMessage(App& app, const std::string& text) {
  const std::string shown = shortenedAtStart(text, kMessageRoom);
  const int column = centredColumn(shown.size());
  const int last = column + static_cast<int>(shown.size()) - 1;
  const SharedState& s = app.shared;
  const ScreenSave covered = saveScreenRect(app, kMessageRow, kMessageRow, column, last);
  writeText(app, shown, 0, kMessageRow, column, textAttribute(s.textColour + 8, s.alertColour));
  Key key = waitAnyKey(app);
  restoreScreenRect(app, kMessageRow, kMessageRow, column, last, covered);
  return key;
}

Key waitAnyKey(App& app) {
  const int row = app.screen.row();
  const int column = app.screen.column();
  const SharedState& s = app.shared;
  const int last = kPressAnyKeyColumn + static_cast<int>(kPressAnyKey.size()) - 1;
  const ScreenSave covered =
      saveScreenRect(app, kPressAnyKeyRow, kPressAnyKeyRow, kPressAnyKeyColumn, last);
  writeText(app, kPressAnyKey, 0, kPressAnyKeyRow, kPressAnyKeyColumn,
            textAttribute(s.backColour + 24, s.textColour));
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
  restoreScreenRect(app, kPressAnyKeyRow, kPressAnyKeyRow, kPressAnyKeyColumn, last, covered);
  app.screen.locate(row, column);
  return key;
}

}  // namespace tallyup
