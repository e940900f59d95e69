#include "runtime/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "runtime/file_lookup.h"

namespace tallyup {

RecordFile::RecordFile(const std::string& path, int recordLength) : length_(recordLength) {
  std::string existing = findExistingPath(path);
  path_ = existing.empty() ? path : existing;
  fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
}

RecordFile::~RecordFile() { close(); }

RecordFile::RecordFile(RecordFile&& other) noexcept
    : path_(std::move(other.path_)), length_(other.length_), fd_(std::exchange(other.fd_, -1)) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    close();
    path_ = std::move(other.path_);
    length_ = other.length_;
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

void RecordFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

int RecordFile::count() const {
  struct stat info {};
  if (fd_ < 0 || length_ <= 0 || ::fstat(fd_, &info) != 0) return 0;
  // Rounded to the nearest whole record, as the record count always was.
  return static_cast<int>((info.st_size + length_ / 2) / length_);
}

RecordBytes RecordFile::read(int n) const { return readRecords(n, 1); }

RecordBytes RecordFile::readRecords(int first, int count) const {
  const auto records = static_cast<std::size_t>(std::max(count, 0));
  RecordBytes data(records * static_cast<std::size_t>(length_), 0);
  if (fd_ < 0 || first < 1) return data;
  const off_t offset = static_cast<off_t>(first - 1) * length_;
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t got = ::pread(fd_, data.data() + done, data.size() - done, offset + static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  return data;
}

bool RecordFile::write(int n, const RecordBytes& data) {
  if (fd_ < 0 || n < 1) return false;
  RecordBytes record(static_cast<std::size_t>(length_), 0);
  std::copy_n(data.begin(), std::min(data.size(), record.size()), record.begin());
  const off_t offset = static_cast<off_t>(n - 1) * length_;
  std::size_t done = 0;
  while (done < record.size()) {
    ssize_t put = ::pwrite(fd_, record.data() + done, record.size() - done, offset + static_cast<off_t>(done));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
  }
  return ::fdatasync(fd_) == 0;
}

}  // namespace tallyup
