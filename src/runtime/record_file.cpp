#include "runtime/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "runtime/file_lock.h"
#include "runtime/file_lookup.h"

namespace tallyup {

FileProblem fileProblemOf(int error) {
  switch (error) {
    case ENOENT:
      return FileProblem::Missing;
    case EISDIR:
    case ENOTEMPTY:  // a rename over a directory
      return FileProblem::NotAFile;
    case EACCES:
    case EPERM:
    case EROFS:
      return FileProblem::ReadOnly;
    case ENOSPC:
    case EDQUOT:
      return FileProblem::DiskFull;
    case EFBIG:
      return FileProblem::TooLarge;
    default:
      return FileProblem::Failed;
  }
}

std::string fileProblemSentence(FileProblem problem) {
  switch (problem) {
    case FileProblem::Missing:
      return " not found.";
    case FileProblem::NotAFile:
      return " is not a file.";
    case FileProblem::ReadOnly:
      return " is read-only.";
    case FileProblem::DiskFull:
      return ": the disk is full.";
    case FileProblem::TooLarge:
      return " reached the size limit.";
    case FileProblem::InUse:
      return " is in use by another TALLYUP program.";
    case FileProblem::Changed:
      return " was changed by another TALLYUP program.";
    default:
      return " could not be written.";
  }
}

std::string damagedFileSentence(int wholeRecords) {
  return " is damaged: only " + std::to_string(wholeRecords) + " whole record" +
         (wholeRecords == 1 ? "" : "s") + ".";
}

int recordCount(std::int64_t size, int recordLength) {
  if (recordLength <= 0 || size <= 0) return 0;
  const std::int64_t whole = size / recordLength;
  const std::int64_t twiceRest = 2 * (size % recordLength);
  const bool up = twiceRest > recordLength || (twiceRest == recordLength && whole % 2 == 1);
  return static_cast<int>(whole + (up ? 1 : 0));
}

RecordFile::RecordFile(const std::string& path, int recordLength, const FileCalls& calls)
    : RecordFile(path, recordLength, FileAccess::Create, calls) {}

RecordFile::RecordFile(const std::string& path, int recordLength, FileAccess access,
                       const FileCalls& calls)
    : length_(recordLength), access_(access), calls_(&calls) {
  path_ = existingOrGivenPath(path);
  forWriting_ = access == FileAccess::Create;
  const int flags = forWriting_ ? O_RDWR | O_CREAT : O_RDONLY;
  fd_ = calls_->open(path_.c_str(), flags | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    fail(errno);
    return;
  }
  struct stat info {};
  if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
    close();
    problem_ = FileProblem::NotAFile;
    return;
  }
  recoverLeftJournal();
  refresh();
}

// Only when the journal's transaction is over: its program held the lock till
// its end, and a program that is killed lets go of it.
void RecordFile::recoverLeftJournal() {
  if (::access(undoJournalPath(path_).c_str(), F_OK) != 0) return;
  const int fd = calls_->open(path_.c_str(), O_RDWR | O_CLOEXEC, 0);
  if (fd < 0) return;
  if (lockWholeFile(fd, LockKind::Write, std::chrono::milliseconds(0)))
    recoverFromJournal(path_, fd, calls_->lockWait);
  ::close(fd);
}

RecordFile::~RecordFile() {
  close();
}

RecordFile::RecordFile(RecordFile&& other) noexcept
    : path_(std::move(other.path_)),
      length_(other.length_),
      fd_(std::exchange(other.fd_, -1)),
      access_(other.access_),
      forWriting_(other.forWriting_),
      locks_(std::exchange(other.locks_, 0)),
      size_(other.size_),
      problem_(other.problem_),
      calls_(other.calls_),
      journal_(std::move(other.journal_)) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    close();
    path_ = std::move(other.path_);
    length_ = other.length_;
    fd_ = std::exchange(other.fd_, -1);
    access_ = other.access_;
    forWriting_ = other.forWriting_;
    locks_ = std::exchange(other.locks_, 0);
    size_ = other.size_;
    problem_ = other.problem_;
    calls_ = other.calls_;
    journal_ = std::move(other.journal_);
  }
  return *this;
}

void RecordFile::close() {
  // Closing the file lets go of its lock.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  locks_ = 0;
}

void RecordFile::fail(int error) {
  problem_ = fileProblemOf(error);
}

int RecordFile::count() const {
  return recordCount(size_, length_);
}

int RecordFile::wholeRecords() const {
  return length_ > 0 ? static_cast<int>(size_ / length_) : 0;
}

bool RecordFile::damaged() const {
  return length_ > 0 && size_ % length_ != 0;
}

RecordBytes RecordFile::read(int n) const {
  return readRecords(n, 1);
}

RecordBytes RecordFile::readRecords(int first, int count) const {
  const auto records = static_cast<std::size_t>(std::max(count, 0));
  RecordBytes data(records * static_cast<std::size_t>(length_), 0);
  if (fd_ < 0 || first < 1) return data;
  const off_t offset = static_cast<off_t>(first - 1) * length_;
  // A writer that holds the lock is waited for; one that holds it past the
  // wait does not keep the file from being read.
  const bool shared = !locked() && lockWholeFile(fd_, LockKind::Read, calls_->lockWait);
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t got =
        ::pread(fd_, data.data() + done, data.size() - done, offset + static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  if (shared) unlockWholeFile(fd_);
  return data;
}

bool RecordFile::stillHolds(int first, const RecordBytes& seen) const {
  const auto records = static_cast<int>(seen.size() / static_cast<std::size_t>(length_));
  return readRecords(first, records) == seen;
}

void RecordFile::refresh() {
  struct stat info {};
  if (fd_ >= 0 && ::fstat(fd_, &info) == 0) size_ = info.st_size;
}

bool RecordFile::lock() {
  if (locks_ > 0) {
    ++locks_;
    return true;
  }
  if (!writable()) return false;
  if (!lockWholeFile(fd_, LockKind::Write, calls_->lockWait)) {
    problem_ = FileProblem::InUse;
    return false;
  }
  locks_ = 1;
  if (::access(undoJournalPath(path_).c_str(), F_OK) == 0 &&
      !recoverFromJournal(path_, fd_, calls_->lockWait)) {
    // Written over, the half-done transaction could never be put back.
    unlock();
    problem_ = FileProblem::InUse;
    return false;
  }
  refresh();
  return true;
}

bool RecordFile::startJournal(const std::string& master) {
  if (journal_.start(path_, fd_, size_, master, *calls_)) return true;
  fail(errno);
  return false;
}

bool RecordFile::nameInJournal(const std::string& member) {
  if (journal_.name(member)) return true;
  fail(errno);
  return false;
}

bool RecordFile::lockIfUnchanged(int first, const RecordBytes& seen) {
  if (!lock()) return false;
  if (stillHolds(first, seen)) return true;
  unlock();
  problem_ = FileProblem::Changed;
  return false;
}

void RecordFile::unlock() {
  if (locks_ > 0 && --locks_ == 0 && fd_ >= 0) unlockWholeFile(fd_);
}

// A file opened for reading gets its descriptor for writing only when it is
// written: listings and every other reading work in a read-only folder.
bool RecordFile::writable() {
  if (fd_ < 0 || access_ == FileAccess::Read) {
    problem_ = fd_ < 0 ? problem_ : FileProblem::ReadOnly;
    return false;
  }
  if (forWriting_) return true;
  const int fd = calls_->open(path_.c_str(), O_RDWR | O_CLOEXEC, 0);
  if (fd < 0) {
    fail(errno);
    return false;
  }
  ::close(fd_);
  fd_ = fd;
  forWriting_ = true;
  return true;
}

bool RecordFile::putBytes(const std::uint8_t* data, std::size_t size, off_t offset) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t put =
        calls_->pwrite(fd_, data + done, size - done, offset + static_cast<off_t>(done));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      fail(put < 0 ? errno : ENOSPC);
      return false;
    }
    done += static_cast<std::size_t>(put);
  }
  return true;
}

bool RecordFile::writeUnsynced(int n, const RecordBytes& data, Undo& undo) {
  if (n < 1 || !writable()) return false;
  RecordBytes record(static_cast<std::size_t>(length_), 0);
  std::copy_n(data.begin(), std::min(data.size(), record.size()), record.begin());
  const off_t offset = static_cast<off_t>(n - 1) * length_;
  undo.offset = offset;
  undo.oldSize = size_;
  const std::int64_t covered = std::clamp<std::int64_t>(size_ - offset, 0, length_);
  undo.old = readRecords(n, 1);
  undo.old.resize(static_cast<std::size_t>(covered));
  if (journal_.active() && !journal_.keep(offset, undo.old.data(), undo.old.size())) {
    fail(errno);
    return false;
  }
  if (!putBytes(record.data(), record.size(), offset)) {
    restore(undo);
    return false;
  }
  size_ = std::max<std::int64_t>(size_, offset + length_);
  return true;
}

bool RecordFile::sync() {
  if (fd_ < 0) return false;
  if (calls_->fdatasync(fd_) == 0) return true;
  fail(errno);
  return false;
}

bool RecordFile::restore(const Undo& undo) {
  if (fd_ < 0) return false;
  // The problem that made the write fail stays the one to report.
  const FileProblem problem = problem_;
  bool ok = putBytes(undo.old.data(), undo.old.size(), undo.offset);
  // The record may have grown the file, in part or whole.
  if (undo.offset + length_ > undo.oldSize) ok = calls_->ftruncate(fd_, undo.oldSize) == 0 && ok;
  size_ = undo.oldSize;
  ok = calls_->fdatasync(fd_) == 0 && ok;
  problem_ = problem;
  return ok;
}

bool RecordFile::write(int n, const RecordBytes& data) {
  if (!lock()) return false;
  Undo undo;
  bool written = writeUnsynced(n, data, undo);
  if (written && !sync()) {
    restore(undo);
    written = false;
  }
  unlock();
  return written;
}

}  // namespace tallyup
