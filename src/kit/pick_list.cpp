/*
 * Lays a numbered list out in columns inside a box and returns the number chosen from it.
 * pickFromList saves the screen and restores it at the end, PickList works out the layout and
 * paints, and runList turns keys into moves until ENTER, ESC or the mouse ends the list. Places in
 * the view run down each column in turn, with item first_ at the top left. pickTaxCode only builds
 * its items and takes the same path.
 */
#include "kit/pick_list.h"

#include <algorithm>
#include <cstdint>

#include "kit/colour.h"
#include "kit/keyboard.h"
#include "kit/mouse.h"
#include "kit/settings.h"
#include "kit/video.h"
#include "runtime/number_text.h"

namespace tallyup {

namespace {
constexpr int kBoxTop = 1;
constexpr int kBoxBottom = 24;
constexpr int kBoxLeft = 1;
constexpr int kBoxRight = 79;
constexpr int kRowsPerColumn = kBoxBottom - kBoxTop - 1;  // 22
constexpr int kInnerWidth = kBoxRight - kBoxLeft - 3;     // 75
constexpr int kFirstItemRow = kBoxTop + 1;
constexpr int kFirstItemColumn = kBoxLeft + 2;
constexpr int kEscapeRow = 3;  // a left click on this row leaves the list
constexpr int kNoteRow = 25;
constexpr int kNoteColumn = 15;
const std::string kNote = "Press <Enter> when the desired code is highlighted";

struct ListColours {
  std::uint8_t frame;
  std::uint8_t item;
  std::uint8_t current;
};

ListColours listColours(const App& app) {
  if (app.shared.videoSegment == kColourSegment) return {30, 23, 121};
  return {7, 7, 112};
}

// Refers to the caller's items, which must outlive it. Item numbers are 1-based, and first_ moves
// only in steps of kRowsPerColumn, so a view starts at the top of a column.
class PickList {
 public:
  PickList(App& app, const std::vector<std::string>& items)
      : app_(app), items_(items), colours_(listColours(app)) {
    std::size_t longest = 0;
    for (const std::string& item : items) longest = std::max(longest, item.size());
    // Nothing may run past the box.
    width_ = std::min(static_cast<int>(longest), kInnerWidth);
    // Rounds up: 44 items need (44 + 21) / 22 = 2 columns, 45 need 3.
    const int needed = (count() + kRowsPerColumn - 1) / kRowsPerColumn;
    // Each column needs its width and one blank, so items 30 wide allow 75 / 31 = 2 columns. At
    // width 75 the quotient is 0, as needed is for an empty list, and max keeps one column.
    columns_ = std::max(1, std::min(kInnerWidth / (width_ + 1), needed));
    // Shares out the cells left over: two columns of width 30 leave 75 % 62 = 13, a gap of 6. A
    // gap of 0 is raised to 1 so that neighbouring columns do not touch.
    gap_ = (kInnerWidth % ((width_ + 1) * columns_)) / columns_;
    if (gap_ == 0) gap_ = 1;
  }

  int count() const { return static_cast<int>(items_.size()); }
  int current() const { return current_; }
  int viewSize() const { return kRowsPerColumn * columns_; }

  void drawBox() {
    ::tallyup::drawBox(app_, colours_.item, 1, colours_.frame, 0, kBoxTop, kBoxLeft, kBoxBottom,
                       kBoxRight);
    drawView();
  }

  // Moves the current item, scrolling by whole columns when it leaves the view.
  void moveTo(int item) {
    // clamp needs a count of at least 1; runList keeps to this by ignoring the move keys when the
    // list is empty.
    item = std::clamp(item, 1, count());
    if (item == current_) return;
    const int previous = current_;
    current_ = item;
    const int shownFirst = first_;
    while (current_ < first_) first_ -= kRowsPerColumn;
    while (current_ >= first_ + viewSize()) first_ += kRowsPerColumn;
    if (first_ != shownFirst) {
      drawView();
    } else {
      // current_ is already the new item, so the previous one is painted in the plain colour here.
      drawItem(previous);
      drawItem(current_);
    }
  }

 private:
  void drawView() {
    // Goes through places rather than items, so that blanks cover what an earlier view left. With
    // 50 items, two columns and first_ at 23, places 28 to 43 are blanked.
    for (int place = 0; place < viewSize(); ++place) {
      const int item = first_ + place;
      if (item <= count())
        drawItem(item);
      else
        writeText(app_, std::string(width_, ' '), 0, rowOf(place), columnOf(place), colours_.item);
    }
  }

  void drawItem(int item) {
    const int place = item - first_;
    std::string text = items_[item - 1];
    // Cuts or pads to the column width, so the colour fills the cell and no old text shows beside
    // a shorter one.
    text.resize(width_, ' ');
    writeText(app_, text, 0, rowOf(place), columnOf(place),
              item == current_ ? colours_.current : colours_.item);
  }

  int rowOf(int place) const { return kFirstItemRow + place % kRowsPerColumn; }
  // With width 30 and gap 6, place 22 starts the second column at 3 + 36 = 39.
  int columnOf(int place) const {
    return kFirstItemColumn + (place / kRowsPerColumn) * (width_ + gap_);
  }

  App& app_;
  const std::vector<std::string>& items_;
  ListColours colours_;
  int width_ = 0;
  int columns_ = 1;
  int gap_ = 1;
  int first_ = 1;
  int current_ = 1;
};

// A step of size forward (or back when negative) from the current item: a
// step from the last item forward wraps to the first and one from the first
// back to the last; any other step stops at the nearest end.
int stepped(int current, int size, int count) {
  // The wraps are tested before the clamp, which would hold the item at its end. With 50 items, a
  // step of 22 from 40 stops at 50 and the next one goes to 1.
  if (size > 0 && current == count) return 1;
  if (size < 0 && current == 1) return count;
  return std::clamp(current + size, 1, count);
}

bool mouseLeaves(App& app) {
  if (!app.shared.mousePresent) return false;
  const MouseState mouse = mouseStatus(app);
  if (mouse.buttons == 0) return false;
  // The mouse counts 8 to a row: y from 16 to 23 gives row 3.
  const bool leaves = mouse.buttons == 3 || (mouse.buttons == 1 && mouse.y / 8 + 1 == kEscapeRow);
  waitMouseRelease(app);
  return leaves;
}

int runList(App& app, PickList& list, const std::vector<int>& helpNumbers) {
  for (;;) {
    const int current = list.current();
    const int help = current <= static_cast<int>(helpNumbers.size()) ? helpNumbers[current - 1] : 0;
    const Key key = readKey(app, help);
    // Looked at before the key, so a leaving click wins over a key read in the same pass.
    if (mouseLeaves(app)) return 0;
    const int n = list.count();
    // An empty list still takes its ENTER or ESC: nothing was chosen.
    if (key == keys::Enter) return n == 0 ? 0 : current;
    if (key == keys::Esc) return 0;
    if (n == 0) continue;
    if (key == keys::Down)
      list.moveTo(stepped(current, 1, n));
    else if (key == keys::Up)
      list.moveTo(stepped(current, -1, n));
    else if (key == keys::Right)
      list.moveTo(stepped(current, kRowsPerColumn, n));
    else if (key == keys::Left)
      list.moveTo(stepped(current, -kRowsPerColumn, n));
    else if (key == keys::PgDn)
      list.moveTo(stepped(current, list.viewSize(), n));
    else if (key == keys::PgUp)
      list.moveTo(stepped(current, -list.viewSize(), n));
    else if (key == keys::Home)
      list.moveTo(1);
    else if (key == keys::End)
      list.moveTo(n);
  }
}
}  // namespace

int pickFromList(App& app, const std::vector<std::string>& items,
                 const std::vector<int>& helpNumbers) {
  const SharedState& s = app.shared;
  writeText(app, kNote, 0, kNoteRow, kNoteColumn, textAttribute(s.textColour + 8, s.backColour));
  // Has to be taken before the box is drawn over this area.
  const ScreenSave saved = saveScreenRect(app, kBoxTop, kBoxBottom, kBoxLeft, kBoxRight);
  const bool cursorVisible = app.video.cursor.visible;
  app.video.cursor.visible = false;

  PickList list(app, items);
  list.drawBox();
  const int chosen = runList(app, list, helpNumbers);

  restoreScreenRect(app, kBoxTop, kBoxBottom, kBoxLeft, kBoxRight, saved);
  app.video.cursor.visible = cursorVisible;
  // Row 25 lies outside the saved rectangle, so the 50 characters of the note are covered with 60
  // line characters instead of being restored.
  writeText(app, std::string(60, '\xC4'), 0, kNoteRow, kNoteColumn,
            textAttribute(s.frameColour, s.backColour));
  setColour(app, s.textColour + 8, s.backColour);
  return chosen;
}

int pickTaxCode(App& app) {
  if (!app.taxCodeNamesLoaded) loadTaxCodeNames(app);
  constexpr int kTaxCodes = 44;
  std::vector<std::string> items;
  for (int code = 1; code <= kTaxCodes; ++code) {
    // Names are looked up by the code itself. A code without a name still gets its item, which
    // keeps item numbers equal to codes.
    const std::string name =
        code < static_cast<int>(app.taxCodeNames.size()) ? app.taxCodeNames[code] : "";
    items.push_back(printedNumber(static_cast<float>(code)) + "-" + name);
  }
  return pickFromList(app, items, std::vector<int>(kTaxCodes, kTaxCodeListHelp));
}

}  // namespace tallyup
