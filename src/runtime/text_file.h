#pragma once
// Reading a whole file as its bytes: a text file (a price history), which is
// written back whole through rewriteFile, or any data file for a copy.
#include <optional>
#include <string>

namespace tallyup {

// The bytes of the file (or of the one whose name differs only in letter
// case); nothing when there is none or it cannot be read.
std::optional<std::string> readTextFile(const std::string& path);

// The bytes of the file at exactly this path under the read lock that the
// writers of a record file hold theirs against (waiting for one as a record
// read does), so that a write in progress is never copied half done; nothing
// when it cannot be read.
std::optional<std::string> readWholeFile(const std::string& path);

}  // namespace tallyup
