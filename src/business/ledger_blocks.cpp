/*
 * Stores each block in memory or in the scratch file and answers with the Place that bytes() needs
 * to find it again.
 */
#include "business/ledger_blocks.h"

namespace tallyup {

LedgerBlocks::Place LedgerBlocks::put(const std::uint8_t* bytes, std::size_t size) {
  // A block that fills the budget exactly stays in memory, and a small one may still fit after a
  // larger one went to the file.
  if (writing_ && kept_.size() + size > budget_) {
    if (!scratch_) scratch_ = ScratchFile::create(*calls_);
    const std::optional<std::int64_t> at = scratch_ ? scratch_->append(bytes, size) : std::nullopt;
    if (at) return {*at, static_cast<std::uint32_t>(size), false};
    writing_ = false;  // from here on everything stays in memory
  }
  if (kept_.empty()) kept_.reserve(budget_);
  const auto at = static_cast<std::int64_t>(kept_.size());
  kept_.insert(kept_.end(), bytes, bytes + size);
  return {at, static_cast<std::uint32_t>(size), true};
}

const std::uint8_t* LedgerBlocks::bytes(const Place& place,
                                        std::vector<std::uint8_t>& buffer) const {
  if (place.inMemory) return kept_.data() + place.offset;
  buffer.resize(place.size);
  return scratch_->read(place.offset, buffer.data(), place.size) ? buffer.data() : nullptr;
}

}  // namespace tallyup
