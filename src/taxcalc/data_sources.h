#pragma once
// The questions that name the files a data source reads.
#include <string>

#include "kit/app.h"

namespace tallyup {

inline constexpr int kTaxFileYearHelp = 21;
inline constexpr int kRenameOrQuitHelp = 22;
inline constexpr int kJournalFileHelp = 20;
inline constexpr int kSavedFileHelp = 23;

// dataPath + "TAXES" + year + ".DAT" of an existing file, or "N" when the
// user gives up (ESC, or Q at "Rename or Quit?").
std::string askTaxFileYear(App& app);

// dataPath + name + ".ACC" of an existing journal, "N" for none, or "Q" when
// the user gives up (ESC).
std::string askBusinessFile(App& app);

// dataPath + name + ".TAX" of an existing saved file; ESC goes to the
// hand-back menu.
std::string askSavedFile(App& app);

}  // namespace tallyup
