#include "runtime/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "runtime/file_calls.h"
#include "runtime/file_lock.h"
#include "runtime/file_lookup.h"
#include "runtime/scratch_file.h"

namespace tallyup {

std::optional<std::string> readTextFile(const std::string& path) {
  const std::string existing = findExistingPath(path);
  std::error_code error;
  if (existing.empty() || !std::filesystem::is_regular_file(existing, error)) return std::nullopt;
  return readWholeFile(existing);
}

namespace {
constexpr std::size_t kBlock = 65536;

// The file's first size bytes handed to keep a block at a time; false when
// they could not all be read or kept.
template <typename Keep>
bool readBlocks(int fd, std::int64_t size, const Keep& keep) {
  char block[kBlock];
  for (std::int64_t at = 0; at < size;) {
    const auto part = static_cast<std::size_t>(std::min<std::int64_t>(kBlock, size - at));
    const ssize_t got = ::pread(fd, block, part, at);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0 || !keep(block, static_cast<std::size_t>(got))) return false;
    at += got;
  }
  return true;
}

// The bytes to give back to a file whose emptying failed: a scratch copy,
// or one in memory where no scratch file can be made or written.
class Copy {
 public:
  bool take(int fd, std::int64_t size, const FileCalls& calls) {
    scratch_ = ScratchFile::create(calls);
    if (scratch_ && readBlocks(fd, size, [this](const char* bytes, std::size_t count) {
          return scratch_->append(bytes, count).has_value();
        }))
      return true;
    scratch_.reset();
    memory_.clear();
    return readBlocks(fd, size, [this](const char* bytes, std::size_t count) {
      memory_.append(bytes, count);
      return true;
    });
  }
  // The copy written back from the start, and put on the disk.
  void putBack(int fd, std::int64_t size, const FileCalls& calls) const {
    char block[kBlock];
    for (std::int64_t at = 0; at < size;) {
      const std::size_t part = static_cast<std::size_t>(std::min<std::int64_t>(kBlock, size - at));
      const char* bytes = block;
      if (scratch_) {
        if (!scratch_->read(at, block, part)) return;
      } else {
        bytes = memory_.data() + at;
      }
      const ssize_t put = calls.pwrite(fd, bytes, part, static_cast<off_t>(at));
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) return;
      at += put;
    }
    calls.fdatasync(fd);
  }

 private:
  std::optional<ScratchFile> scratch_;
  std::string memory_;
};
}  // namespace

FileProblem emptyTextFile(const std::string& path, std::int64_t readSize, const FileCalls& calls) {
  const std::string existing = findExistingPath(path);
  const int fd = calls.open((existing.empty() ? path : existing).c_str(), O_RDWR | O_CLOEXEC, 0);
  if (fd < 0) return fileProblemOf(errno);
  struct stat status {};
  FileProblem problem = FileProblem::None;
  Copy copy;
  // Under the write lock: a report another program prints meanwhile is
  // waited for, and then found (Changed) instead of emptied away.
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
    problem = FileProblem::NotAFile;
  else if (!lockWholeFile(fd, LockKind::Write, calls.lockWait))
    problem = FileProblem::InUse;
  else if (::fstat(fd, &status) != 0)
    problem = fileProblemOf(errno);
  else if (status.st_size != readSize)
    problem = FileProblem::Changed;
  else if (!copy.take(fd, readSize, calls))
    problem = FileProblem::Failed;
  else if (calls.ftruncate(fd, 0) != 0)
    problem = fileProblemOf(errno);
  else if (calls.fdatasync(fd) != 0) {
    problem = fileProblemOf(errno);
    copy.putBack(fd, readSize, calls);
  }
  ::close(fd);
  return problem;
}

std::optional<std::int64_t> readTextFileInPieces(
    const std::string& path, const std::function<void(std::string_view piece)>& take) {
  const std::string existing = findExistingPath(path);
  std::error_code error;
  if (existing.empty() || !std::filesystem::is_regular_file(existing, error)) return std::nullopt;
  const int fd = ::open(existing.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  // The size once a report being written is done; the bytes up to it do not
  // change after that, so the lock need not be held while they are used.
  const bool shared = lockWholeFile(fd, LockKind::Read, systemFileCalls().lockWait);
  struct stat status {};
  const bool sized = ::fstat(fd, &status) == 0;
  if (shared) unlockWholeFile(fd);
  const bool read =
      sized && readBlocks(fd, status.st_size, [&take](const char* bytes, std::size_t count) {
        take(std::string_view(bytes, count));
        return true;
      });
  ::close(fd);
  if (!read) return std::nullopt;
  return static_cast<std::int64_t>(status.st_size);
}

std::optional<std::string> readWholeFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  // A writer that holds the lock past the wait does not keep the file from being read.
  const bool shared = lockWholeFile(fd, LockKind::Read, systemFileCalls().lockWait);
  std::string bytes;
  char buffer[65536];
  ssize_t got = 0;
  while ((got = ::read(fd, buffer, sizeof buffer)) != 0) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  if (shared) unlockWholeFile(fd);
  ::close(fd);
  if (got < 0) return std::nullopt;
  return bytes;
}

}  // namespace tallyup
