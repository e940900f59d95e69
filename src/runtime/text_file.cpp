#include "runtime/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "runtime/file_calls.h"
#include "runtime/file_lock.h"
#include "runtime/file_lookup.h"

namespace tallyup {

std::optional<std::string> readTextFile(const std::string& path, FileProblem* why) {
  const std::string existing = findExistingPath(path);
  std::error_code error;
  if (existing.empty() || !std::filesystem::is_regular_file(existing, error)) {
    if (why != nullptr) *why = existing.empty() ? FileProblem::Missing : FileProblem::NotAFile;
    return std::nullopt;
  }
  return readWholeFile(existing, why);
}

namespace {
void putBack(int fd, std::string_view bytes, const FileCalls& calls) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t put =
        calls.pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return;
    done += static_cast<std::size_t>(put);
  }
  calls.fdatasync(fd);
}
}  // namespace

FileProblem emptyTextFile(const std::string& path, std::string_view read, const FileCalls& calls) {
  const std::string existing = findExistingPath(path);
  const int fd = calls.open((existing.empty() ? path : existing).c_str(), O_WRONLY | O_CLOEXEC, 0);
  if (fd < 0) return fileProblemOf(errno);
  struct stat status {};
  FileProblem problem = FileProblem::None;
  // Under the write lock: a report another program prints meanwhile is
  // waited for, and then found (Changed) instead of emptied away.
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
    problem = FileProblem::NotAFile;
  else if (!lockWholeFile(fd, LockKind::Write, calls.lockWait))
    problem = FileProblem::InUse;
  else if (::fstat(fd, &status) != 0)
    problem = fileProblemOf(errno);
  else if (static_cast<std::size_t>(status.st_size) != read.size())
    problem = FileProblem::Changed;
  else if (calls.ftruncate(fd, 0) != 0)
    problem = fileProblemOf(errno);
  else if (calls.fdatasync(fd) != 0) {
    problem = fileProblemOf(errno);
    putBack(fd, read, calls);
  }
  ::close(fd);
  return problem;
}

std::optional<std::string> readWholeFile(const std::string& path, FileProblem* why) {
  // Records of one byte: the file as its bytes.
  const RecordFile file(path, 1, FileAccess::ReadLocked);
  std::optional<std::string> bytes = file.wholeBytes();
  if (why != nullptr)
    *why = bytes ? FileProblem::None : file.isOpen() ? FileProblem::Failed : file.problem();
  return bytes;
}

}  // namespace tallyup
