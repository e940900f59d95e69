/*
 * Opens the parent folder of a path, or the current folder for a bare name, and syncs it,
 * reporting no failure.
 */
#include "runtime/folder_sync.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace tallyup {

void syncFolderOf(const std::string& path, const FileCalls& calls) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  const int fd =
      calls.open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return;
  calls.fdatasync(fd);
  ::close(fd);
}

}  // namespace tallyup
