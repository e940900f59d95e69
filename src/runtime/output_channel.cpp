#include "runtime/output_channel.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tallyup {

namespace {
constexpr char kFormFeed = 12;

bool isPrintable(char ch) {
  return static_cast<unsigned char>(ch) >= 32;
}

bool writeAll(int fd, std::string_view bytes) {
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

// Kept out of line: inlined into the printer's tab() it would slow that
// function's quick way.
[[gnu::noinline]] void OutputChannel::tab(int n) {
  const int w = width();
  if (n < 1) n = 1;
  if (n > w) n = (n - 1) % w + 1;
  if (column() > n) newLine();
  if (column() < n) spaces(n - column());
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

void PrinterChannel::spaces(int n) {
  const int fit = std::max(0, std::min(n, width_ - printed_));
  extend(static_cast<std::size_t>(fit));  // the blanks are there already
  printed_ += fit;
  if (n > fit) printBreaking(std::string(static_cast<std::size_t>(n - fit), ' '));
}

void PrinterChannel::formFeed() {
  append(std::string_view(&kFormFeed, 1));
}

void PrinterChannel::spill() {
  if (!failed_ && fd_ < 0) {
    fd_ =
        path_.empty() ? -1 : ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0) failed_ = true;
  }
  if (!failed_ && !writeAll(fd_, std::string_view(buffer_.data(), used_))) failed_ = true;
  // Start putting it on the disk now, so that the flush at the report's end
  // has little left to wait for.
  if (!failed_) ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
  std::fill_n(buffer_.begin(), used_, ' ');
  used_ = 0;
}

bool PrinterChannel::flush() {
  if (used_ > 0) spill();
  bool written = !failed_;
  // A printer file that is a device or a pipe cannot be synced (EINVAL): its
  // bytes have gone out all the same.
  if (fd_ >= 0 && ::fdatasync(fd_) != 0 && errno != EINVAL) written = false;
  closeFile();
  failed_ = false;
  return written;
}

void PrinterChannel::closeFile() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace tallyup
