#pragma once
// The bytes of a file open for reading, from its start to its end.
#include <optional>
#include <string>

namespace tallyup {

// Nothing when a read fails.
std::optional<std::string> bytesOf(int fd);

}  // namespace tallyup
