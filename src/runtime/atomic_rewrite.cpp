#include "runtime/atomic_rewrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "runtime/file_lookup.h"

namespace tallyup {

namespace fs = std::filesystem;

namespace {
// The file the rewrite replaces: a link is followed, so that it keeps
// pointing at the new bytes.
std::string targetOf(const std::string& path) {
  const std::string existing = existingOrGivenPath(path);
  std::error_code error;
  if (!fs::is_symlink(fs::symlink_status(existing, error))) return existing;
  const fs::path target = fs::canonical(existing, error);
  return error ? existing : target.string();
}

// The folder's entry for the new name on the disk too (best effort: not every
// file system syncs a directory).
void syncFolder(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
}  // namespace

FileProblem rewriteFile(const std::string& path, std::string_view bytes, const FileCalls& calls) {
  return rewriteFile(path, bytes, AcceptWritten{}, calls);
}

FileProblem rewriteFile(const std::string& path, std::string_view bytes,
                        const AcceptWritten& accept, const FileCalls& calls) {
  const std::string target = targetOf(path);
  mode_t mode = 0644;
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) return FileProblem::NotAFile;
    if (::access(target.c_str(), W_OK) != 0) return FileProblem::ReadOnly;
    mode = info.st_mode & 07777;
  }
  const std::string temporary = target + ".new";
  // O_NOFOLLOW: a link planted under the temporary name is not written through.
  const int fd =
      calls.open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd < 0) return fileProblemOf(errno);
  int error = 0;
  std::size_t done = 0;
  while (error == 0 && done < bytes.size()) {
    const ssize_t put =
        calls.pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0)
      error = put < 0 ? errno : ENOSPC;
    else
      done += static_cast<std::size_t>(put);
  }
  if (error == 0 && ::fchmod(fd, mode) != 0) error = errno;
  if (error == 0 && calls.fdatasync(fd) != 0) error = errno;
  ::close(fd);
  const bool refused = error == 0 && accept && !accept(temporary);
  if (!refused && error == 0 && calls.rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (refused || error != 0) {
    ::unlink(temporary.c_str());
    return refused ? FileProblem::Failed : fileProblemOf(error);
  }
  syncFolder(target);
  return FileProblem::None;
}

}  // namespace tallyup
