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

FileRewrite::FileRewrite(const std::string& path, const FileCalls& calls)
    : calls_(calls), target_(targetOf(path)), temporary_(target_ + ".new") {
  struct stat info {};
  if (::stat(target_.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) {
      problem_ = FileProblem::NotAFile;
      return;
    }
    if (::access(target_.c_str(), W_OK) != 0) {
      problem_ = FileProblem::ReadOnly;
      return;
    }
    mode_ = info.st_mode & 07777;
  }
  // O_NOFOLLOW: a link planted under the temporary name is not written through.
  fd_ = calls_.open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                    static_cast<mode_t>(mode_));
  if (fd_ < 0) problem_ = fileProblemOf(errno);
}

FileRewrite::~FileRewrite() {
  discard();
}

void FileRewrite::discard() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  ::unlink(temporary_.c_str());
}

bool FileRewrite::write(std::string_view bytes) {
  std::size_t done = 0;
  while (problem_ == FileProblem::None && done < bytes.size()) {
    const ssize_t put = calls_.pwrite(fd_, bytes.data() + done, bytes.size() - done, written_);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      problem_ = fileProblemOf(put < 0 ? errno : ENOSPC);
      discard();
    } else {
      done += static_cast<std::size_t>(put);
      written_ += put;
    }
  }
  return problem_ == FileProblem::None;
}

FileProblem FileRewrite::commit(const AcceptWritten& accept) {
  if (problem_ != FileProblem::None) return problem_;
  int error = 0;
  if (::fchmod(fd_, static_cast<mode_t>(mode_)) != 0) error = errno;
  if (error == 0 && calls_.fdatasync(fd_) != 0) error = errno;
  ::close(fd_);
  fd_ = -1;
  const bool refused = error == 0 && accept && !accept(temporary_);
  if (!refused && error == 0 && calls_.rename(temporary_.c_str(), target_.c_str()) != 0)
    error = errno;
  if (refused || error != 0) {
    ::unlink(temporary_.c_str());
    return problem_ = refused ? FileProblem::Failed : fileProblemOf(error);
  }
  syncFolder(target_);
  return FileProblem::None;
}

FileProblem rewriteFile(const std::string& path, std::string_view bytes, const FileCalls& calls) {
  return rewriteFile(path, bytes, AcceptWritten{}, calls);
}

FileProblem rewriteFile(const std::string& path, std::string_view bytes,
                        const AcceptWritten& accept, const FileCalls& calls) {
  FileRewrite rewrite(path, calls);
  rewrite.write(bytes);
  return rewrite.commit(accept);
}

}  // namespace tallyup
