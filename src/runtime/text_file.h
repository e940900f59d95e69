#pragma once
// Reading a whole text file (the price histories), found as a DOS directory
// search found it: a name differing only in letter case is the same file.
#include <optional>
#include <string>

namespace tallyup {

// The file's bytes; nothing when it is missing, not a plain file or cannot
// be read.
std::optional<std::string> readTextFile(const std::string& path);

}  // namespace tallyup
