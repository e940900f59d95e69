#pragma once
// The key labels of the bottom rows: where each stands and what it says. The
// frame and the forms draw them from here, and a click acts as a label's key
// where the label's characters stand, so that the two never part.
#include <initializer_list>
#include <string_view>

#include "kit/app.h"
#include "runtime/console.h"

namespace tallyup {

struct KeyLabel {
  int row;
  int column;
  std::string_view text;
  // The columns a click on the label acts in: the label's own, give or take a
  // neighbour, as the mouse tests of the original took them in; the spans at
  // the ends of a row reach the screen's edge.
  int clickFirst;
  int clickLast;

  // The pointer within the click columns; whether it is on the label's row is
  // the caller's test, as each place tests the row its own way. The original's
  // tests end one pixel short of the last column.
  constexpr bool holds(const MouseState& mouse) const {
    return mouse.x >= 8 * (clickFirst - 1) && mouse.x < 8 * clickLast - 1;
  }

  // The click columns stand over the label, whatever a later change moves.
  constexpr bool clickStaysOnLabel() const {
    const int last = column + static_cast<int>(text.size()) - 1;
    return clickFirst <= column + 1 && clickLast >= last - 1 && clickFirst >= column - 1;
  }
};

// Row 23, the frame's boxes. The ESC box is clickable whichever of its labels
// (or none) it shows.
inline constexpr KeyLabel kHelpLabel{23, 2, "F1 = HELP ", 1, 10};
inline constexpr KeyLabel kMainLabel{23, 69, "ESC = MAIN", 69, 80};
inline constexpr KeyLabel kExpertLabel{23, 69, "ESC=EXPERT", 69, 80};
inline constexpr KeyLabel kEscBox = kMainLabel;

// Row 24, the forms' key line. Every F8 label stands in the same place.
inline constexpr KeyLabel kCancelLabel{24, 2, "F4=Cancel", 1, 10};
inline constexpr KeyLabel kAcceptLabel{24, 68, "F5 = Accept", 69, 80};
inline constexpr KeyLabel kCodesLabel{24, 13, "F8 = Codes", 13, 23};
inline constexpr KeyLabel kCodesCapitalLabel{24, 13, "F8 = CODES", 13, 23};
inline constexpr KeyLabel kProjectsLabel{24, 13, "F8 = Projs", 13, 23};
inline constexpr KeyLabel kCorrectBalanceLabel{24, 46, "F9 = Correct Balance", 46, 66};

static_assert(kHelpLabel.clickStaysOnLabel() && kMainLabel.clickStaysOnLabel() &&
              kExpertLabel.clickStaysOnLabel() && kCancelLabel.clickStaysOnLabel() &&
              kAcceptLabel.clickStaysOnLabel() && kCodesLabel.clickStaysOnLabel() &&
              kCodesCapitalLabel.clickStaysOnLabel() && kProjectsLabel.clickStaysOnLabel() &&
              kCorrectBalanceLabel.clickStaysOnLabel());
static_assert(kExpertLabel.text.size() == kEscBox.text.size());
static_assert(kCodesCapitalLabel.text.size() == kCodesLabel.text.size() &&
              kProjectsLabel.text.size() == kCodesLabel.text.size());

// Writes the labels in itemColour+8 and leaves textColour+8, the colour in
// which the answers and fields after them are typed.
void showKeyLabels(App& app, std::initializer_list<KeyLabel> labels);

}  // namespace tallyup
