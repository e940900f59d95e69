#pragma once
// tallyup export: a year's books in the formats of today's accounting tools.
#include <iosfwd>
#include <string>
#include <vector>

namespace tallyup {

int runExportCommand(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& err);

}  // namespace tallyup
