#pragma once
// Names the user types for a data file (a business, a portfolio, a saved tax
// file) become part of a path: only a plain name may stay inside the data
// directory.
#include <string>

namespace tallyup {

// False for an empty name and for one holding "/", a NUL byte or only dots.
inline bool isPlainFileName(const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos || name.find('\0') != std::string::npos)
    return false;
  return name.find_first_not_of('.') != std::string::npos;
}

}  // namespace tallyup
