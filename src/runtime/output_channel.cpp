#include "runtime/output_channel.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace tallyup {

namespace {
// Large enough that a listing costs few system calls, small enough that a
// long one does not sit in memory.
constexpr std::size_t kSpillSize = 1 << 20;
constexpr char kFormFeed = 12;

bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
  }
  return true;
}
}  // namespace

void OutputChannel::tab(int n) {
  const int w = width();
  if (n < 1) n = 1;
  if (n > w) n = (n - 1) % w + 1;
  if (column() > n) newLine();
  if (column() < n) print(std::string(static_cast<std::size_t>(n - column()), ' '));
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
  printed_ = 0;
}

void PrinterChannel::setWidth(int width) {
  if (width >= 1) width_ = width;
}

void PrinterChannel::put(char ch) {
  if (static_cast<unsigned char>(ch) >= 32) {
    // The line is ended by the runtime when the next printable byte would pass the width.
    if (printed_ >= width_) newLine();
    ++printed_;
  }
  pending_.push_back(ch);
}

void PrinterChannel::print(const std::string& text) {
  for (char ch : text) put(ch);
  if (pending_.size() >= kSpillSize) spill();
}

void PrinterChannel::newLine() {
  pending_ += "\r\n";
  printed_ = 0;
}

void PrinterChannel::formFeed() {
  pending_.push_back(kFormFeed);
}

void PrinterChannel::spill() {
  if (!failed_ && fd_ < 0) {
    fd_ =
        path_.empty() ? -1 : ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0) failed_ = true;
  }
  if (!failed_ && !writeAll(fd_, pending_)) failed_ = true;
  pending_.clear();
}

bool PrinterChannel::flush() {
  if (!pending_.empty()) spill();
  bool written = !failed_;
  if (fd_ >= 0 && ::fdatasync(fd_) != 0) written = false;
  closeFile();
  failed_ = false;
  return written;
}

void PrinterChannel::closeFile() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace tallyup
