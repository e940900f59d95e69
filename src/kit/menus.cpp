/*
 * Draws numbered menus and runs them until an item is chosen or the menu is left. The callers
 * clear the screen, set the mouse area and draw all the items first; runMenu then repaints only
 * the items its MenuMarker leaves or enters. Keys and mouse clicks both act through that marker,
 * which holds the current item. runMainMenu loops between the main menu and the expert menu until
 * one of them gives an item.
 */
#include "kit/menus.h"

#include <cmath>
#include <optional>

#include "kit/colour.h"
#include "kit/frame.h"
#include "kit/help.h"
#include "kit/keyboard.h"
#include "kit/mouse.h"
#include "kit/prompts.h"
#include "kit/video.h"
#include "runtime/rounding.h"

namespace tallyup {

namespace {
constexpr int kMarkerColumn = 20;
constexpr int kItemColumn = 24;
constexpr int kBothButtons = 3;

const std::string kMenuPrompt = "Select by Number or  by Cursor Keys & then press <ENTER>";

// Items take every second row: item 1 is on row 6, item 7 on row 18. menuClick turns mouse
// positions back into items by the same spacing, so the two must change together.
int itemRow(int item) {
  return 2 * item + 4;
}

// The mouse may only reach the menu's rows and the key labels.
void limitMouseToMenu(App& app) {
  setMouseArea(app, 15, 623, 47, 183);
}

// Refers to the caller's items, which must outlive it. The constructor draws item 1 at once, so
// the list must not be empty, and moveTo expects 1..count().
class MenuMarker {
 public:
  MenuMarker(App& app, const std::vector<std::string>& items) : app_(app), items_(items) { draw(); }

  int current() const { return current_; }
  int count() const { return static_cast<int>(items_.size()); }

  void moveTo(int item) {
    // erase finds its row through current_, so it has to run before current_ changes.
    erase();
    current_ = item;
    draw();
  }

 private:
  void draw() {
    const SharedState& s = app_.shared;
    writeText(app_, "==>", 0, itemRow(current_), kMarkerColumn,
              textAttribute(s.textColour + 24, s.backColour));
    writeText(app_, items_[current_ - 1], 0, itemRow(current_), kItemColumn,
              textAttribute(s.itemColour + 8, s.backColour));
  }
  void erase() {
    // Four blanks from column 20 cover the arrow and bring the text back to column 24, so one
    // write also restores the plain colour.
    writeText(app_, "    " + items_[current_ - 1], 0, itemRow(current_), kMarkerColumn,
              textAttribute(app_.shared.itemColour, app_.shared.backColour));
  }

  App& app_;
  const std::vector<std::string>& items_;
  int current_ = 1;
};

// A typed digit chooses its item at once; every other key has the value 0.
int digitValue(const Key& key) {
  return key.size() == 1 && key[0] >= '0' && key[0] <= '9' ? key[0] - '0' : 0;
}

// What a press of the mouse buttons does: nothing, or the menu's result.
std::optional<int> menuClick(App& app, const MouseState& mouse, MenuMarker& marker,
                             int helpNumber) {
  const int buttons = mouse.buttons & kBothButtons;
  if (buttons == kBothButtons) return kMenuEsc;
  if (onKeyLabelRow(mouse)) {
    // Other clicks on the label row leave the menu running.
    if (keyLabelClick(app, mouse, helpNumber) == keys::Esc) return kMenuEsc;
    return std::nullopt;
  }
  const double column = roundHalfEven((mouse.x + 1) / 8.0);
  if (column > 18 && column < 58) {
    // y = 40 gives (40 - 24) / 16 = 1, and so does every y up to 55: the blank row under an item
    // belongs to it.
    const int item = static_cast<int>(std::floor((mouse.y - 24) / 16.0));
    if (item >= 1 && item <= marker.count()) marker.moveTo(item);
  }
  // A press beside the items, or above or below them, still chooses: it takes the item already
  // marked.
  return marker.current();
}
}  // namespace

const std::string kMainMenuHeading = "M A I N  M E N U ";
const std::vector<std::string> kMainMenuItems = {
    "1 - BANK ACCOUNT & TAX MANAGEMENT",
    "2 - INCOME TAX CONSOLIDATING / ESTIMATING",
    "3 - HOME BUSINESS ACCOUNTING",
    "4 - BOND PORTFOLIO MANAGEMENT",
    "5 - STOCK PORTFOLIO MANAGEMENT",
    "6 - INITIALIZATION",
    "7 - QUIT",
};

std::vector<int> helpNumbersFrom(int base, int count) {
  std::vector<int> numbers;
  for (int k = 1; k <= count; ++k) numbers.push_back(base + k);
  return numbers;
}

void showMenuScreen(App& app, const std::string& heading, const std::vector<std::string>& items,
                    int escLabelCode) {
  drawScreenFrame(app, heading, escLabelCode);
  const std::uint8_t attr = textAttribute(app.shared.itemColour, app.shared.backColour);
  for (int k = 1; k <= static_cast<int>(items.size()); ++k)
    writeText(app, items[k - 1], 0, itemRow(k), kItemColumn, attr);
  showPrompt(app, kMenuPrompt);
}

int runMenu(App& app, const std::vector<std::string>& items, const std::vector<int>& helpNumbers) {
  // Every return passes through here, so the colour is set however the menu ends.
  auto finish = [&](int result) {
    setColour(app, app.shared.textColour, app.shared.backColour);
    return result;
  };
  // Must come before the marker is made, because that draws item 1.
  if (items.empty()) return finish(kMenuEsc);
  app.video.cursor.visible = false;
  MenuMarker marker(app, items);
  for (;;) {
    const int current = marker.current();
    // An item beyond the end of helpNumbers gets help number 0.
    const int help = current <= static_cast<int>(helpNumbers.size()) ? helpNumbers[current - 1] : 0;
    const Key key = readKey(app, help);
    showClock(app, app.lastClock);
    const MouseState mouse = mouseStatus(app);
    if ((mouse.buttons & kBothButtons) != 0) {
      const std::optional<int> result = menuClick(app, mouse, marker, help);
      // Waits even when the menu is about to end, so that the same press is not taken again by
      // whatever reads the mouse next.
      waitMouseRelease(app);
      if (result) return finish(*result);
    }
    if (key == keys::Esc) return finish(kMenuEsc);
    if (key == keys::Up) {
      marker.moveTo(current == 1 ? marker.count() : current - 1);
    } else if (key == keys::Down) {
      marker.moveTo(current == marker.count() ? 1 : current + 1);
    } else if (key == keys::Enter) {
      return finish(current);
    } else if (const int value = digitValue(key); value >= 1 && value <= marker.count()) {
      // Marks the typed item on the screen before it is returned.
      marker.moveTo(value);
      return finish(value);
    }
  }
}

int runNumberedMenu(App& app, const MenuTable& menu) {
  app.screen.clear();
  limitMouseToMenu(app);
  showMenuScreen(app, menu.heading, menu.items, kEscLabelMain);
  return runMenu(app, menu.items, menu.helpNumbers);
}

int runMainMenu(App& app, int helpBase) {
  const std::vector<int> helpNumbers =
      helpNumbersFrom(helpBase, static_cast<int>(kMainMenuItems.size()));
  // Clears an entry left from an earlier expert choice, so that a plain main menu choice returns
  // with 0.
  app.shared.expertItem = 0;
  for (;;) {
    app.screen.clear();
    limitMouseToMenu(app);
    showMenuScreen(app, kMainMenuHeading, kMainMenuItems, kEscLabelExpert);
    const int item = runMenu(app, kMainMenuItems, helpNumbers);
    if (item != kMenuEsc) return item;
    // ESC in the main menu opens the expert menu; ESC there goes round the loop and draws the main
    // menu afresh.
    const ExpertChoice choice = runExpertMenu(app, helpBase);
    if (!choice.escaped) {
      const ExpertGroup& group = expertMenuTable().groups[choice.group - 1];
      app.shared.expertItem = group.entries[choice.entry - 1].item;
      return itemNumber(group.item);
    }
  }
}

}  // namespace tallyup
