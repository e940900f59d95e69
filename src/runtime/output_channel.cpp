#include "runtime/output_channel.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "runtime/file_lock.h"

namespace tallyup {

namespace {
constexpr char kFormFeed = 12;

bool isPrintable(char ch) {
  return static_cast<unsigned char>(ch) >= 32;
}
}  // namespace

// Kept out of line: inlined into the printer's tab() it would slow that
// function's quick way.
[[gnu::noinline]] void OutputChannel::tab(int n) {
  const int w = width();
  if (n < 1) n = 1;
  if (n > w) n = (n - 1) % w + 1;
  if (column() > n) newLine();
  if (column() < n) spaces(n - column());
}

void OutputChannel::printNumber(float x) {
  tallyup::printNumber(*this, x);
}

void OutputChannel::spaces(int n) {
  print(std::string(static_cast<std::size_t>(n), ' '));
}

PrinterChannel::~PrinterChannel() {
  flush();
  closeFile();
}

void PrinterChannel::open(const std::string& path) {
  flush();
  closeFile();
  path_ = path;
  failed_ = false;
  problem_ = FileProblem::None;
  printed_ = 0;
}

void PrinterChannel::setWidth(int width) {
  if (width >= 1) width_ = width;
}

void PrinterChannel::printBreaking(std::string_view text) {
  std::size_t from = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!isPrintable(text[i])) continue;
    // The line is ended by the runtime when the next printable byte would pass the width.
    if (printed_ >= width_) {
      append(text.substr(from, i - from));
      newLine();
      from = i;
    }
    ++printed_;
  }
  append(text.substr(from));
}

// Kept out of line, away from the quick ways that call room().
[[gnu::noinline]] void PrinterChannel::makeRoom(std::size_t n) {
  if (held_) {
    buffer_.resize(std::max(2 * buffer_.size(), used_ + n), ' ');
    return;
  }
  spill();
  if (n > buffer_.size()) buffer_.resize(n, ' ');
}

PrinterChannel::Mark PrinterChannel::hold() {
  if (buffer_.size() - used_ < kHoldRoom) makeRoom(kHoldRoom);
  held_ = true;
  return {used_, printed_, lines_};
}

void PrinterChannel::takeBack(const Mark& mark) {
  std::fill(buffer_.begin() + static_cast<std::ptrdiff_t>(mark.used),
            buffer_.begin() + static_cast<std::ptrdiff_t>(used_), ' ');
  used_ = mark.used;
  printed_ = mark.printed;
  lines_ = mark.lines;
  held_ = false;
}

void PrinterChannel::newLineAppended() {
  append("\r\n");
  printed_ = 0;
  ++lines_;
}

void PrinterChannel::printTakenBack(std::size_t size) {
  char* at = buffer_.data() + used_;
  const std::string text(at, size);
  std::fill_n(at, size, ' ');
  printBreaking(text);
}

void PrinterChannel::spaces(int n) {
  const int fit = std::max(0, std::min(n, width_ - printed_));
  extend(static_cast<std::size_t>(fit));  // the blanks are there already
  printed_ += fit;
  if (n > fit) printBreaking(std::string(static_cast<std::size_t>(n - fit), ' '));
}

void PrinterChannel::formFeed() {
  append(std::string_view(&kFormFeed, 1));
}

// The file as it is before the report, so that a failed report can leave it
// so. A printer file held under its write lock to the report's end: another
// program's report goes before or after this one, never into it.
bool PrinterChannel::openFile() {
  fd_ = calls_->open(path_.c_str(), O_WRONLY | O_CLOEXEC, 0);
  created_ = fd_ < 0 && errno == ENOENT;
  if (created_) fd_ = calls_->open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  struct stat info {};
  const bool known = fd_ >= 0 && ::fstat(fd_, &info) == 0;
  device_ = known && (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode));
  if (!known || !(S_ISREG(info.st_mode) || device_)) {
    fail(fd_ < 0 ? errno : EISDIR);
    return false;
  }
  if (!device_) {
    if (!lockWholeFile(fd_, LockKind::Write, calls_->lockWait)) {
      created_ = false;  // the other program's now
      closeFile();
      failed_ = true;
      problem_ = FileProblem::InUse;
      return false;
    }
    // What the other program appended while this one waited stays before it.
    if (::fstat(fd_, &info) != 0) {
      fail(errno);
      return false;
    }
  }
  reportStart_ = end_ = device_ ? 0 : info.st_size;
  return true;
}

// A report that cannot be written whole is taken out again.
void PrinterChannel::fail(int error) {
  failed_ = true;
  problem_ = fileProblemOf(error);
  if (fd_ < 0) return;
  if (created_)
    ::unlink(path_.c_str());
  else if (!device_ && calls_->ftruncate(fd_, reportStart_) == 0)
    calls_->fdatasync(fd_);
  closeFile();
}

void PrinterChannel::spill() {
  if (!failed_ && fd_ < 0) openFile();
  for (std::size_t done = 0; !failed_ && done < used_;) {
    const ssize_t put = device_ ? ::write(fd_, buffer_.data() + done, used_ - done)
                                : calls_->pwrite(fd_, buffer_.data() + done, used_ - done, end_);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      fail(put < 0 ? errno : ENOSPC);
      break;
    }
    done += static_cast<std::size_t>(put);
    end_ += put;
  }
  // Start putting it on the disk now, so that the flush at the report's end
  // has little left to wait for.
  if (!failed_ && fd_ >= 0) ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
  std::fill_n(buffer_.begin(), used_, ' ');
  used_ = 0;
}

bool PrinterChannel::flush() {
  if (used_ > 0) spill();
  // A printer file that is a device or a pipe cannot be synced (EINVAL): its
  // bytes have gone out all the same.
  if (!failed_ && fd_ >= 0 && calls_->fdatasync(fd_) != 0 && errno != EINVAL) fail(errno);
  const bool written = !failed_;
  if (written) problem_ = FileProblem::None;
  closeFile();
  failed_ = false;
  return written;
}

void PrinterChannel::closeFile() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace tallyup
