#pragma once
// A file of the program's own for what it cannot keep in memory: it has no
// name in any folder (it is gone once closed, or when the program ends), it
// grows at its end and is read back anywhere.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "runtime/file_calls.h"

namespace tallyup {

class ScratchFile {
 public:
  // In $TMPDIR, else /tmp; nothing when no such file can be made there.
  static std::optional<ScratchFile> create(const FileCalls& calls = systemFileCalls());
  ~ScratchFile();
  ScratchFile(ScratchFile&& other) noexcept;
  ScratchFile& operator=(ScratchFile&& other) noexcept;
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  // The bytes added at the end: their offset, or nothing when they could not
  // all be written (the file is then as it was).
  std::optional<std::int64_t> append(const void* bytes, std::size_t size);
  // The size bytes at offset; false when they could not all be read.
  bool read(std::int64_t offset, void* bytes, std::size_t size) const;

 private:
  ScratchFile(int fd, const FileCalls& calls) : fd_(fd), calls_(&calls) {}
  int fd_;
  const FileCalls* calls_;
  std::int64_t end_ = 0;
};

}  // namespace tallyup
