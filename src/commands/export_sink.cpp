#include "commands/export_sink.h"

#include <ostream>

namespace tallyup {

ExportSink::ExportSink(std::ostream& out) : out_(&out) {
  buffer_.reserve(kFlushAt * 2);
}

ExportSink::ExportSink(FileRewrite& file) : file_(&file) {
  buffer_.reserve(kFlushAt * 2);
}

void ExportSink::flush() {
  if (out_ != nullptr) {
    out_->write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    failed_ = failed_ || !*out_;
  } else {
    failed_ = failed_ || !file_->write(buffer_);
  }
  buffer_.clear();
}

bool ExportSink::finish() {
  flush();
  if (out_ != nullptr) out_->flush();
  return !failed_ && (out_ == nullptr || *out_);
}

}  // namespace tallyup
