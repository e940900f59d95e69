/*
 * Holds data in an unnamed temporary file, added at a tracked end and read back by offset. Each
 * call passes its own position to pwrite or pread, so reads never move the place of the next
 * append. One object owns the descriptor; a move leaves -1 behind, so it is closed once.
 */
#include "runtime/scratch_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace tallyup {

std::optional<ScratchFile> ScratchFile::create(const FileCalls& calls) {
  const char* tmp = std::getenv("TMPDIR");
  const std::string folder = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
  // A file without a name where the file system can make one; else one
  // named and its name taken away at once.
  int fd = calls.open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0) {
    std::string name = folder + "/tallyup-scratch-XXXXXX";
    // mkostemp overwrites the six X's in place, so name must be writable, and the unlink below
    // then gets the real name.
    fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    ::unlink(name.c_str());
  }
  return ScratchFile(fd, calls);
}

ScratchFile::ScratchFile(ScratchFile&& other) noexcept
    : fd_(other.fd_), calls_(other.calls_), end_(other.end_) {
  other.fd_ = -1;
}

ScratchFile& ScratchFile::operator=(ScratchFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    calls_ = other.calls_;
    end_ = other.end_;
    other.fd_ = -1;
  }
  return *this;
}

ScratchFile::~ScratchFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<std::int64_t> ScratchFile::append(const void* bytes, std::size_t size) {
  const auto* from = static_cast<const char*>(bytes);
  for (std::size_t done = 0; done < size;) {
    const ssize_t put = calls_->pwrite(fd_, from + done, size - done, end_ + done);
    if (put <= 0) return std::nullopt;
    done += static_cast<std::size_t>(put);
  }
  const std::int64_t at = end_;
  // Moved only once every byte is written: after a failure part-way, the next append overwrites
  // the partial bytes. With the end at 100, adding 50 bytes returns 100 and leaves 150.
  end_ += static_cast<std::int64_t>(size);
  return at;
}

bool ScratchFile::read(std::int64_t offset, void* bytes, std::size_t size) const {
  auto* into = static_cast<char*>(bytes);
  for (std::size_t done = 0; done < size;) {
    const ssize_t got = ::pread(fd_, into + done, size - done, offset + done);
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

}  // namespace tallyup
