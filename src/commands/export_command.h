#pragma once
// tallyup export: a year's books in the formats of today's accounting tools.
#include <iosfwd>
#include <string>
#include <vector>

#include "runtime/file_calls.h"

namespace tallyup {

int runExportCommand(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& err);
// The same with the files written through the calls.
int runExportCommand(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& err, const FileCalls& calls);

}  // namespace tallyup
