#include "runtime/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "runtime/fd_bytes.h"
#include "runtime/file_calls.h"
#include "runtime/file_lock.h"
#include "runtime/file_lookup.h"
#include "runtime/scratch_file.h"

namespace tallyup {

namespace {
// The file at path, or the one whose name differs only in letter case;
// nothing (and why not) when there is no such file.
std::optional<std::string> existingTextFile(const std::string& path, FileProblem* why) {
  std::string existing = findExistingPath(path);
  std::error_code error;
  if (!existing.empty() && std::filesystem::is_regular_file(existing, error)) return existing;
  if (why != nullptr) *why = existing.empty() ? FileProblem::Missing : FileProblem::NotAFile;
  return std::nullopt;
}

// Why a file opened as readWholeFile opens it could not be read.
FileProblem unread(const RecordFile& file) {
  return file.isOpen() ? FileProblem::Failed : file.problem();
}
}  // namespace

std::optional<std::string> readTextFile(const std::string& path, FileProblem* why) {
  const std::optional<std::string> existing = existingTextFile(path, why);
  if (!existing) return std::nullopt;
  return readWholeFile(*existing, why);
}

namespace {
constexpr std::size_t kBlock = 65536;

// The bytes to give back to a file whose emptying failed: a scratch copy,
// or one in memory where no scratch file can be made or written.
class Copy {
 public:
  // Taken under the write lock once the size is checked: the file's bytes
  // are the ones read.
  bool take(int fd, const FileCalls& calls) {
    scratch_ = ScratchFile::create(calls);
    if (scratch_ && blocksOf(fd, [this](std::string_view block) {
          return scratch_->append(block.data(), block.size()).has_value();
        }))
      return true;
    scratch_.reset();
    memory_.clear();
    return blocksOf(fd, [this](std::string_view block) {
      memory_ += block;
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
  else if (!copy.take(fd, calls))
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
    const std::string& path, const std::function<void(std::string_view piece)>& take,
    FileProblem* why) {
  const std::optional<std::string> existing = existingTextFile(path, why);
  if (!existing) return std::nullopt;
  const RecordFile file(*existing, 1, FileAccess::ReadLocked);
  std::int64_t size = 0;
  const bool read = file.wholeBytesInPieces([&](std::string_view piece) {
    take(piece);
    size += static_cast<std::int64_t>(piece.size());
    return true;
  });
  if (why != nullptr) *why = read ? FileProblem::None : unread(file);
  if (!read) return std::nullopt;
  return size;
}

std::optional<std::string> readWholeFile(const std::string& path, FileProblem* why) {
  // Records of one byte: the file as its bytes.
  const RecordFile file(path, 1, FileAccess::ReadLocked);
  std::optional<std::string> bytes = file.wholeBytes();
  if (why != nullptr) *why = bytes ? FileProblem::None : unread(file);
  return bytes;
}

}  // namespace tallyup
