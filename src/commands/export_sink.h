#pragma once
// Where an export's text goes: the standard output, or a file rewritten whole
// (nothing of it lands unless all of it does). The text gathers in a buffer of
// a fixed size and is written through whenever the buffer fills, so that an
// export of any size holds only that much; a file is written by a thread of
// its own while the next buffer fills.
#include <condition_variable>
#include <iosfwd>
#include <mutex>
#include <string>
#include <thread>

#include "runtime/atomic_rewrite.h"

namespace tallyup {

class ExportSink {
 public:
  explicit ExportSink(std::ostream& out);
  explicit ExportSink(FileRewrite& file);
  ~ExportSink();
  ExportSink(const ExportSink&) = delete;
  ExportSink& operator=(const ExportSink&) = delete;

  // Append here; a piece written calls written() after it.
  std::string& text() { return buffer_; }
  void written() {
    if (buffer_.size() >= kFlushAt) flush();
  }
  // Writes out what is left; false when a write failed.
  bool finish();

 private:
  static constexpr std::size_t kFlushAt = 1 << 20;
  void flush();
  void writeFull();  // the file's thread

  std::ostream* out_ = nullptr;
  FileRewrite* file_ = nullptr;
  std::string buffer_;
  bool failed_ = false;

  // The file's thread takes full_ when it is handed over.
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string full_;
  bool handed_ = false;
  bool ending_ = false;
  std::thread writer_;
};

}  // namespace tallyup
