#pragma once
// tallyup demo: a sample year to try the programs on, in a new data folder.
#include <iosfwd>
#include <string>
#include <vector>

namespace tallyup {

int runDemoCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace tallyup
