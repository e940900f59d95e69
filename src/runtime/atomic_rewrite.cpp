#include "runtime/atomic_rewrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "runtime/fd_bytes.h"
#include "runtime/file_lock.h"
#include "runtime/file_lookup.h"
#include "runtime/folder_sync.h"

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

bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Closes the descriptor, which lets go of its lock.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};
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
  // The folder's entry for the new name on the disk too.
  syncFolderOf(target_, calls_);
  return FileProblem::None;
}

FileProblem changeFile(const std::string& path, const FileChange& change, const FileCalls& calls) {
  const std::string target = targetOf(path);
  // The lock is on the file the name stands for; a rewrite by the program
  // that held it meanwhile puts another file there, which is locked afresh.
  for (;;) {
    bool created = false;
    Descriptor file{calls.open(target.c_str(), O_RDWR | O_CLOEXEC, 0)};
    if (file.fd < 0 && errno == ENOENT) {
      file.fd = calls.open(target.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      created = file.fd >= 0;
      if (file.fd < 0 && errno == EEXIST) continue;
    }
    if (file.fd < 0) return fileProblemOf(errno);
    struct stat held {};
    if (::fstat(file.fd, &held) != 0 || !S_ISREG(held.st_mode)) return FileProblem::NotAFile;
    if (!lockWholeFile(file.fd, LockKind::Write, calls.lockWait)) return FileProblem::InUse;
    struct stat named {};
    if (::stat(target.c_str(), &named) != 0 || !sameFile(named, held)) continue;

    std::optional<std::string> old;
    if (!created) {
      old = bytesOf(file.fd);
      if (!old) return FileProblem::Failed;
    }
    const std::variant<std::string, FileProblem> changed = change(old);
    FileProblem problem = std::holds_alternative<FileProblem>(changed)
                              ? std::get<FileProblem>(changed)
                              : rewriteFile(target, std::get<std::string>(changed), calls);
    // The empty file made to hold the lock goes again with the change.
    if (problem != FileProblem::None && created) ::unlink(target.c_str());
    return problem;
  }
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
