/*
 * Runs one masked input field from its first drawing to the key that ends it. editField builds a
 * FieldEditor for the call, and its run loop repeats the same steps: redraw where needed, step off
 * fixed positions, place the cursor, wait for a key and act on it. The text and the mask are kept
 * equally long, and positions count from 1 in both. Unfilled positions hold the fill character
 * during the edit; in the returned value they are blanks, or cut off at the end.
 */
#include "kit/field_editor.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "kit/help.h"
#include "kit/key_labels.h"
#include "kit/keyboard.h"
#include "kit/mouse.h"
#include "kit/prompts.h"
#include "kit/video.h"

namespace tallyup {

namespace {
constexpr char kFill = static_cast<char>(kFillChar);
constexpr std::string_view kMaskKinds = "?#9@AaBb";

// The keys that end an edit once the required positions are filled. Tab is not among them and
// changes nothing in a field.
const std::array<Key, 15> kExitKeys{keys::Enter, keys::Up, keys::Down, keys::PgUp, keys::PgDn,
                                    keys::Esc,   keys::F2, keys::F3,   keys::F4,   keys::F5,
                                    keys::F6,    keys::F7, keys::F8,   keys::F9,   keys::ShiftTab};

bool isExitKey(const Key& key) {
  return std::find(kExitKeys.begin(), kExitKeys.end(), key) != kExitKeys.end();
}

// A blank is a fixed position; so is a blank marked as required, which could
// never be filled.
bool isFixed(unsigned char mask) {
  return mask == ' ' || mask == ' ' + kRequired;
}

// A required position holds its kind plus kRequired: '9' is 57, so 185 is a digit that must be
// filled. Characters from 128 up that do not come down to a known kind are not required.
bool isRequired(unsigned char mask) {
  return mask >= kRequired &&
         kMaskKinds.find(static_cast<char>(mask - kRequired)) != std::string_view::npos;
}

bool isSeparator(char ch) {
  return std::string_view(" .\\/\"").find(ch) != std::string_view::npos || ch == kFill;
}

bool isEmptyChar(char ch) {
  return ch == ' ' || ch == kFill;
}

// Clearing bit 0x20 turns 'a' (0x61) into 'A' (0x41); the range test then drops whatever is not a
// plain Latin letter, digits and blanks included.
std::optional<char> upperLetter(unsigned char ch) {
  const unsigned char up = ch & 0xDF;
  if (up >= 'A' && up <= 'Z') return static_cast<char>(up);
  return std::nullopt;
}

std::optional<char> lowerLetter(unsigned char ch) {
  const unsigned char low = ch | 0x20;
  if (low >= 'a' && low <= 'z') return static_cast<char>(low);
  return std::nullopt;
}

bool isDigit(unsigned char ch) {
  return ch >= '0' && ch <= '9';
}

// What a key stores in a position with this mask character, if it is accepted.
std::optional<char> acceptedChar(unsigned char mask, unsigned char ch) {
  // Control keys are never text.
  if (ch < ' ') return std::nullopt;
  const bool required = isRequired(mask);
  // Tested before the kind, because '#', '@', 'B', 'b' and '?' take a blank when they are not
  // required.
  if (required && isEmptyChar(static_cast<char>(ch))) return std::nullopt;
  const char kind = static_cast<char>(required ? mask - kRequired : mask);
  const char typed = static_cast<char>(ch);
  switch (kind) {
    case '#':
      if (isDigit(ch) || ch == '-' || ch == '.' || ch == ' ') return typed;
      return std::nullopt;
    case '9':
      if (isDigit(ch)) return typed;
      return std::nullopt;
    case '@':
      if (isDigit(ch) || ch == ' ') return typed;
      return std::nullopt;
    case 'A':
      return upperLetter(ch);
    case 'a':
      return lowerLetter(ch);
    case 'B':
      return ch == ' ' ? std::optional<char>(' ') : upperLetter(ch);
    case 'b':
      return ch == ' ' ? std::optional<char>(' ') : lowerLetter(ch);
    default:
      return typed;
  }
}

class FieldEditor {
 public:
  FieldEditor(App& app, const std::string& value, std::string& mask, int position, int helpNumber,
              const FieldView& view)
      : app_(app),
        mask_(mask),
        work_(value),
        row_(app.screen.row()),
        column_(app.screen.column()),
        position_(position),
        help_(helpNumber),
        offered_(view.offered) {
    if (work_.size() < mask_.size()) work_.resize(mask_.size(), kFill);
    if (work_.size() > mask_.size()) mask_.resize(work_.size(), '?');
    width_ = view.width > 0 ? std::min(view.width, length()) : length();
    if (std::all_of(work_.begin(), work_.end(), [](char ch) { return ch == ' '; }))
      std::fill(work_.begin(), work_.end(), kFill);
    if (position_ < 1 || position_ > length()) position_ = 1;
    show(work_);
  }

  FieldEdit run() {
    Next next = Next::Clamp;
    for (;;) {
      if (next == Next::Clamp) position_ = std::clamp(position_, 1, length());
      if (next != Next::Skip) {
        show(work_);
        setMouseArea(app_, kPromptMouseXMin, kPromptMouseXMax, kPromptMouseYMin, kPromptMouseYMax);
      }
      skipFixedPositions();
      placeCursor();
      const Key key = waitForKey();
      app_.video.cursor.visible = false;
      // The offer lasts for one key: whatever comes first uses it up, even an exit key that is
      // then held back.
      const bool offered = std::exchange(offered_, false);
      if (isExitKey(key)) {
        // Every exit key, Esc included, is held back while a required position is empty, and the
        // cursor goes to the first such position.
        if (const int missing = firstMissingRequired(); missing > 0) {
          position_ = missing;
          next = Next::Show;
          continue;
        }
        return finish(key);
      }
      // Set anew before each key acts, since a move to the left or skipFixedPositions may have
      // left it at -1.
      direction_ = 1;
      // Must come before the key acts: it only clears the field and moves the cursor, and
      // actOnCharacter then stores the character.
      if (offered && !isExtended(key)) replaceOfferedAnswer(key);
      next = isExtended(key) ? actOnExtended(key) : actOnCharacter(key);
    }
  }

 private:
  // Where the loop goes on after a key: clamp the position and show the
  // field, only show it, or only skip fixed positions and wait again.
  enum class Next { Clamp, Show, Skip };

  int length() const { return static_cast<int>(mask_.size()); }
  unsigned char maskAt(int position) const {
    return static_cast<unsigned char>(mask_[position - 1]);
  }
  char& charAt(int position) { return work_[position - 1]; }

  // The part of the text in view, from the first column scrolled to.
  void show(const std::string& text) {
    writeText(app_, text.substr(scrolled_, width_), 0, row_, column_, app_.screen.attribute());
  }

  // Scrolls a field wider than its columns so that the cursor is in view,
  // and no further than the text needs: a text that fits is shown whole.
  void keepCursorInView() {
    const int before = scrolled_;
    // The smallest scroll that still shows the cursor: with 10 columns and the cursor at 15, 5
    // positions go out of view. Going back to position 3 lowers the scroll to 2, which puts the
    // cursor in the first column. The last limit takes back scroll that the text no longer needs.
    const int least = std::max(0, position_ - width_);
    scrolled_ = std::clamp(scrolled_, least, position_ - 1);
    scrolled_ = std::max(least, std::min(scrolled_, afterLastCharacter() - width_));
    if (scrolled_ != before) show(work_);
  }

  // A character typed first over an offered answer starts a new one, when the
  // first editable position takes it.
  void replaceOfferedAnswer(const Key& key) {
    if (key.size() != 1 || key == keys::Backspace || key == keys::Tab) return;
    int first = 1;
    while (first < length() && isFixed(maskAt(first))) ++first;
    // A character the first editable position refuses leaves the offered answer untouched.
    if (!acceptedChar(maskAt(first), static_cast<unsigned char>(key[0]))) return;
    for (int p = 1; p <= length(); ++p)
      if (!isFixed(maskAt(p))) charAt(p) = kFill;
    position_ = first;
  }

  // Walks in the direction of the last move and turns round at either end, so in "99 99" the
  // cursor goes from 2 to 4 past the blank. It ends only because the mask has an editable
  // position, which editField checks beforehand.
  void skipFixedPositions() {
    while (isFixed(maskAt(position_))) {
      position_ += direction_;
      if (position_ >= length()) {
        position_ = length();
        direction_ = -1;
      }
      if (position_ < 1) {
        position_ = 1;
        direction_ = 1;
      }
    }
  }

  void placeCursor() {
    keepCursorInView();
    app_.screen.locate(row_, column_ + position_ - 1 - scrolled_);
    app_.video.cursor.visible = true;
    app_.video.cursor.shape = insert_ ? CursorShape::Insert : CursorShape::Overwrite;
  }

  // Returns a key, typed or clicked. An empty result from readKey leads to a look at the mouse,
  // and a click that hits no label just keeps the wait going.
  Key waitForKey() {
    for (;;) {
      Key key = readKey(app_, help_);
      if (key == keys::F1) continue;  // readKey has shown the help
      if (!key.empty()) return key;
      const MouseState mouse = mouseStatus(app_);
      if (mouse.buttons == 0) continue;
      key = onKeyLabelRow(mouse) ? keyLabelClick(app_, mouse, help_) : formKeyUnderMouse(mouse);
      // Waits until the button is up, so that one click does not count as several.
      waitMouseRelease(app_);
      if (!key.empty()) return key;
    }
  }

  // A click on the key line acts as the key whose label stands there; the F8
  // and F9 places act in every form, whether it shows their labels or not.
  static Key formKeyUnderMouse(const MouseState& mouse) {
    const struct {
      const KeyLabel& label;
      const Key& key;
    } places[] = {{kCancelLabel, keys::F4},
                  {kAcceptLabel, keys::F5},
                  {kCodesLabel, keys::F8},
                  {kCorrectBalanceLabel, keys::F9}};
    for (const auto& place : places)
      if (place.label.holds(mouse)) return place.key;
    return {};
  }

  Next actOnExtended(const Key& key) {
    if (key == keys::Left) {
      // This may give 0, which the clamp in run brings back to 1; the direction carries the cursor
      // leftward over fixed positions.
      --position_;
      direction_ = -1;
      return Next::Clamp;
    }
    if (key == keys::Right) {
      ++position_;
      return Next::Clamp;
    }
    if (key == keys::Home) {
      position_ = 1;
    } else if (key == keys::End) {
      position_ = afterLastCharacter();
    } else if (key == keys::Ins) {
      insert_ = !insert_;
    } else if (key == keys::Del) {
      deleteAt(position_);
      return Next::Show;
    } else if (key == keys::CtrlRight) {
      wordMove(1);
    } else if (key == keys::CtrlLeft) {
      wordMove(-1);
    } else if (key == keys::CtrlEnd) {
      for (int p = position_; p <= length(); ++p)
        if (!isFixed(maskAt(p))) charAt(p) = kFill;
      return Next::Show;
    }
    // The text is unchanged, so no redraw is asked for; placeCursor still scrolls when the new
    // position is out of view.
    return Next::Skip;
  }

  Next actOnCharacter(const Key& key) {
    if (key.size() != 1 || key == keys::Tab) return Next::Skip;
    if (key == keys::Backspace) {
      if (position_ == 1) return Next::Skip;
      // Fixed positions are passed over, so Backspace at 4 in "99 99" deletes at 2. With only
      // fixed positions to the left nothing happens.
      int p = position_ - 1;
      while (p >= 1 && isFixed(maskAt(p))) --p;
      if (p < 1) return Next::Skip;
      direction_ = -1;
      position_ = p;
      deleteAt(p);
      return Next::Show;
    }
    const std::optional<char> stored =
        acceptedChar(maskAt(position_), static_cast<unsigned char>(key[0]));
    if (!stored) return Next::Skip;
    if (insert_ && position_ < length()) {
      // Only the run of equal mask characters moves, so no character lands under another kind.
      // Inserting 5 at position 1 of "12 34" under "99 99" gives "51 34": the 2 drops out and the
      // second group stays.
      const int end = runEnd(position_);
      for (int p = end; p > position_; --p) charAt(p) = charAt(p - 1);
    }
    charAt(position_) = *stored;
    // The cursor stays on the last position once it is reached, so further characters overwrite
    // that one.
    position_ = std::min(position_ + 1, length());
    return Next::Show;
  }

  // The last position of the run of equal mask characters that starts here.
  int runEnd(int position) const {
    int end = position;
    while (end < length() && mask_[end] == mask_[position - 1]) ++end;
    return end;
  }

  // Closes the gap within the run only: deleting at 1 in "12 34" under "99 99" moves the 2 to the
  // front, leaves fill at 2 and keeps 34 in place.
  void deleteAt(int position) {
    const int end = runEnd(position);
    for (int p = position; p < end; ++p) charAt(p) = charAt(p + 1);
    charAt(end) = kFill;
  }

  int afterLastCharacter() {
    for (int p = length(); p >= 1; --p)
      if (!isEmptyChar(charAt(p))) return std::min(p + 1, length());
    return 1;
  }

  // Stops one step beyond the separator it meets, or at the end of the field. In "12.34" a move
  // right from 1 reaches 4, and a move left from 5 reaches 2, the last character of the word
  // before.
  void wordMove(int step) {
    const int stop = step > 0 ? length() : 1;
    if (position_ == stop) return;
    do {
      position_ += step;
    } while (position_ != stop && !isSeparator(charAt(position_)));
    if (position_ != stop) position_ += step;
  }

  // Returns 0 when nothing is missing, which cannot be mistaken for a position.
  int firstMissingRequired() {
    for (int p = 1; p <= length(); ++p)
      if (isRequired(maskAt(p)) && isEmptyChar(charAt(p))) return p;
    return 0;
  }

  FieldEdit finish(const Key& key) {
    std::string value = work_;
    const auto last =
        std::find_if(value.rbegin(), value.rend(), [](char ch) { return !isEmptyChar(ch); });
    // Fill and blanks at the end are cut off first; fill left inside the text then becomes blanks,
    // so the positions of later characters are kept.
    value.erase(last.base(), value.end());
    std::replace(value.begin(), value.end(), kFill, ' ');
    std::string shown = value;
    shown.resize(mask_.size(), ' ');
    show(shown);
    // Leaves the screen position just after the shown value, held within the columns of the field.
    app_.screen.locate(row_,
                       column_ + std::clamp(static_cast<int>(value.size()) - scrolled_, 0, width_));
    return FieldEdit{value, key, position_};
  }

  App& app_;
  std::string& mask_;
  std::string work_;
  // Taken once from the screen position at the start, so that later cursor moves do not shift the
  // field.
  const int row_;
  const int column_;
  int position_;
  const int help_;
  int width_ = 0;     // the columns shown
  int scrolled_ = 0;  // the positions scrolled out of view at the left
  bool offered_;
  int direction_ = 1;
  bool insert_ = false;
};
}  // namespace

bool hasEditablePosition(const std::string& mask) {
  return std::any_of(mask.begin(), mask.end(),
                     [](char ch) { return !isFixed(static_cast<unsigned char>(ch)); });
}

FieldEdit editField(App& app, const std::string& value, std::string& mask, int position,
                    int helpNumber, const FieldView& view) {
  // Without an editable position skipFixedPositions would never end. The check also rules out an
  // empty mask, so the editor can count on a length of at least 1.
  if (!hasEditablePosition(mask)) return FieldEdit{"", "", position};
  return FieldEditor(app, value, mask, position, helpNumber, view).run();
}

}  // namespace tallyup
