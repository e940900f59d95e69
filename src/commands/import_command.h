#pragma once
// tallyup import: the transactions of a bank's statement file that the
// account's book lacks, added to it.
#include <iosfwd>
#include <string>
#include <vector>

namespace tallyup {

int runImportCommand(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& err);

}  // namespace tallyup
