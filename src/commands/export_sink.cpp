/*
 * Passes gathered text on to a stream directly, or to a FileRewrite through a second thread. For a
 * file, flush swaps the filled buffer with the emptied one under the mutex and writeFull writes it
 * unlocked; the filler waits while the last one is still being written.
 */
#include "commands/export_sink.h"

#include <ostream>

namespace tallyup {

ExportSink::ExportSink(std::ostream& out) : out_(&out) {
  buffer_.reserve(kFlushAt * 2);
}

ExportSink::ExportSink(FileRewrite& file) : file_(&file) {
  buffer_.reserve(kFlushAt * 2);
  full_.reserve(kFlushAt * 2);
  writer_ = std::thread([this] { writeFull(); });
}

ExportSink::~ExportSink() {
  finish();
}

void ExportSink::writeFull() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return handed_ || ending_; });
    // handed_ is looked at before ending_, so a last buffer handed over just before the end is
    // still written.
    if (!handed_) return;
    lock.unlock();
    const bool done = file_->write(full_);
    lock.lock();
    failed_ = failed_ || !done;
    full_.clear();
    handed_ = false;
    changed_.notify_all();
  }
}

void ExportSink::flush() {
  if (out_ != nullptr) {
    out_->write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    failed_ = failed_ || !*out_;
    buffer_.clear();
    return;
  }
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !handed_; });
  full_.swap(buffer_);
  handed_ = true;
  changed_.notify_all();
}

bool ExportSink::finish() {
  if (out_ != nullptr) {
    flush();
    out_->flush();
    return !failed_ && *out_;
  }
  // The destructor calls finish again; by then the thread is joined.
  if (!writer_.joinable()) return !failed_;
  flush();
  {
    std::lock_guard lock(mutex_);
    ending_ = true;
    changed_.notify_all();
  }
  writer_.join();
  return !failed_;
}

}  // namespace tallyup
