#pragma once
// A command of tallyup's command line that does its work and ends, without
// the screens: `tallyup COMMAND ...`.
#include <iosfwd>
#include <string>
#include <vector>

namespace tallyup {

struct Subcommand {
  const char* name;     // as the user types it after the program's name
  const char* summary;  // one line of the program's usage text
  // arguments: those after the command's name. Returns the exit status: 0,
  // 1 for a file that cannot be read or written, 2 for bad usage.
  int (*run)(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
};

}  // namespace tallyup
