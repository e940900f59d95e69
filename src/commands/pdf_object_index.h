#pragma once
// Where each object of a PDF starts, as the lines of the index (xref) that
// ends it: kept in a scratch file a block at a time, so that a PDF of many
// pages holds no more of them in memory than a block; in memory where no
// scratch file can be made or written.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/file_calls.h"
#include "runtime/scratch_file.h"

namespace tallyup {

class PdfObjectIndex {
 public:
  explicit PdfObjectIndex(const FileCalls& calls) : calls_(&calls) {}

  // The index's line of an object at offset.
  static std::string line(std::int64_t offset);
  // The next object's place in the PDF.
  void add(std::int64_t offset);
  std::int64_t count() const { return count_; }
  // Every line in order, in pieces handed to put; false when the scratch
  // file could not be read back.
  bool lines(const std::function<void(std::string_view piece)>& put) const;

 private:
  static constexpr std::size_t kBlock = 65536;

  const FileCalls* calls_;
  std::optional<ScratchFile> scratch_;
  bool spilling_ = true;      // until the scratch file fails
  std::int64_t spilled_ = 0;  // bytes in the scratch file
  std::int64_t count_ = 0;
  std::string kept_;  // the lines after them
};

}  // namespace tallyup
