#pragma once
// Reading a whole text file (a price history) as its bytes; it is written
// back whole through rewriteFile.
#include <optional>
#include <string>

namespace tallyup {

// The bytes of the file (or of the one whose name differs only in letter
// case); nothing when there is none or it cannot be read.
std::optional<std::string> readTextFile(const std::string& path);

}  // namespace tallyup
