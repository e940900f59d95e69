#pragma once
// tallyup demo: a sample year to try the programs on, in a new data folder.
#include <iosfwd>
#include <string>
#include <vector>

#include "runtime/file_calls.h"

namespace tallyup {

int runDemoCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
// The same with the sample's files written through the calls.
int runDemoCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                   const FileCalls& calls);

}  // namespace tallyup
