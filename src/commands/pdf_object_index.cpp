/*
 * Collects the index lines of a PDF's objects, the older ones in a scratch file and the newer in
 * memory, and hands them back in that order.
 */
#include "commands/pdf_object_index.h"

#include <algorithm>
#include <cstdio>

namespace tallyup {

// Each line is 20 bytes, as the PDF format demands: offset 15 gives "0000000015 00000 n " and a
// line feed.
std::string PdfObjectIndex::line(std::int64_t offset) {
  char text[32];
  std::snprintf(text, sizeof text, "%010lld 00000 n \n", static_cast<long long>(offset));
  return text;
}

void PdfObjectIndex::add(std::int64_t offset) {
  kept_ += line(offset);
  ++count_;
  if (kept_.size() < kBlock || !spilling_) return;
  if (!scratch_) scratch_ = ScratchFile::create(*calls_);
  if (!scratch_ || !scratch_->append(kept_.data(), kept_.size())) {
    // Neither kept_ nor spilled_ changes, so a block written in part is never read back.
    spilling_ = false;  // from here on the lines stay in memory
    return;
  }
  spilled_ += static_cast<std::int64_t>(kept_.size());
  kept_.clear();
}

bool PdfObjectIndex::lines(const std::function<void(std::string_view piece)>& put) const {
  std::string block(kBlock, '\0');
  for (std::int64_t at = 0; at < spilled_;) {
    const auto part = static_cast<std::size_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(kBlock), spilled_ - at));
    if (!scratch_->read(at, block.data(), part)) return false;
    put(std::string_view(block).substr(0, part));
    at += static_cast<std::int64_t>(part);
  }
  put(kept_);
  return true;
}

}  // namespace tallyup
