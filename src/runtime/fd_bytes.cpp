/*
 * Reads an open file from its first byte to its last with positioned reads, so the descriptor's
 * own offset is neither used nor moved.
 */
#include "runtime/fd_bytes.h"

#include <unistd.h>

#include <cerrno>

namespace tallyup {

std::optional<std::string> bytesOf(int fd) {
  std::string bytes;
  if (!blocksOf(fd, [&bytes](std::string_view block) {
        bytes += block;
        return true;
      }))
    return std::nullopt;
  return bytes;
}

bool blocksOf(int fd, const std::function<bool(std::string_view block)>& take) {
  char block[1 << 16];
  for (off_t at = 0;;) {
    const ssize_t got = ::pread(fd, block, sizeof block, at);
    // A read interrupted by a signal is repeated at the same offset.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    if (!take(std::string_view(block, static_cast<std::size_t>(got)))) return false;
    at += got;
  }
}

}  // namespace tallyup
