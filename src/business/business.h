#pragma once
// The business chosen on entering the home business ledger: its name, the
// names of its two files, and the project name list, which belongs to that
// business and is loaded on first use.
#include <string>
#include <vector>

#include "kit/app.h"

namespace tallyup {

// The name list holds the business itself and 99 projects at most.
inline constexpr int kMostProjectRecords = 99;

struct Business {
  std::string name;  // up to 8 characters as typed

  // Element 0 is "Overhead", element r the name stored in record r.
  std::vector<std::string> projectNames;
  int projectCount = 0;  // records of the project file
  bool projectNamesLoaded = false;
};

std::string journalFileName(const App& app, const Business& business);
std::string projectFileName(const App& app, const Business& business);

// "What is the name of your Business File? " until a plain file name is
// given; a missing journal is offered for creation. ESC, N or n goes to the
// main menu.
Business chooseBusinessFile(App& app);

}  // namespace tallyup
