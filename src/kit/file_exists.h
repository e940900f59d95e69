#pragma once
#include <string>

namespace tallyup {

// True when a file or directory of that name exists (a name differing only in
// letter case counts); false for an empty name and whenever the search fails.
bool fileExists(const std::string& name);

}  // namespace tallyup
