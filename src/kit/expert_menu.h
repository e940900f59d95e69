#pragma once
// The expert menu: the seven main groups on a bar in row 1 and, under the
// chosen group, a drop-down of every operation of that group, so that a deep
// operation is one choice away.
#include <string>
#include <vector>

#include "kit/app.h"
#include "kit/menu_items.h"

namespace tallyup {

struct ExpertEntry {
  int item = 0;         // the expertItem it hands to its group's part
  std::string text;     // leading blanks mark an indented sub-entry
  int hotPosition = 1;  // 1-based within the text, blanks counted
};

struct ExpertGroup {
  MainMenuItem item;  // the main menu item the group stands for
  std::string label;
  int hotPosition = 1;
  std::string hotLetters;  // the k-th letter selects entry k
  std::vector<ExpertEntry> entries;
};

struct ExpertMenuTable {
  std::string hotLetters;  // the g-th letter selects group g
  std::vector<ExpertGroup> groups;
};

// The built-in table, the same in all three programs.
const ExpertMenuTable& expertMenuTable();

// Positions in the table: the group on the bar and the entry in its drop-down.
struct ExpertChoice {
  int group = 1;
  int entry = 0;
  bool escaped = false;  // left from the bar with ESC
};

// F1 shows the help of the current group (group + helpBase), in the bar and
// in a drop-down alike.
ExpertChoice runExpertMenu(App& app, int helpBase);

}  // namespace tallyup
