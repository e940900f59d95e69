#pragma once
// tallyup backup: every data file of the folder in a dated archive, read back
// and checked; and an archive checked against the folder.
#include <iosfwd>
#include <string>
#include <vector>

namespace tallyup {

int runBackupCommand(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& err);

}  // namespace tallyup
