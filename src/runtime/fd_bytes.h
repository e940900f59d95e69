#pragma once
// The bytes of a file open for reading, from its start to its end.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tallyup {

// Nothing when a read fails.
std::optional<std::string> bytesOf(int fd);

// The same a block at a time, handed to take in order, for a file too long
// to hold; false when a read fails or take says no.
bool blocksOf(int fd, const std::function<bool(std::string_view block)>& take);

}  // namespace tallyup
