#pragma once
// The blocks of a ledger's postings, put away until their account is
// printed: the first in memory up to a budget of a few MB, so that a small
// journal needs no file, and the rest in a scratch file made through the
// calls; where the scratch file cannot be written they stay in memory.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/file_calls.h"
#include "runtime/scratch_file.h"

namespace tallyup {

class LedgerBlocks {
 public:
  struct Place {
    std::int64_t offset = 0;  // in memory or in the scratch file
    std::uint32_t size = 0;
    bool inMemory = true;
  };

  LedgerBlocks(const FileCalls& calls, std::size_t memoryBudget)
      : calls_(&calls), budget_(memoryBudget) {}

  Place put(const std::uint8_t* bytes, std::size_t size);
  // The block's bytes, read into `buffer` when they are in the scratch file;
  // nullptr when they could not be read back. They stay until the next call.
  const std::uint8_t* bytes(const Place& place, std::vector<std::uint8_t>& buffer) const;

 private:
  const FileCalls* calls_;
  std::size_t budget_;
  std::vector<std::uint8_t> kept_;
  std::optional<ScratchFile> scratch_;
  bool writing_ = true;  // until the scratch file fails
};

}  // namespace tallyup
