// The TALLYUP_SHARED block a sibling finds in its environment, from anyone:
// a block taken is one the sender could have written, and it crosses again
// unchanged.
#include <cstdint>

#include "fuzz/fuzz_input.h"
#include "shell/shared_state_block.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallyup;
  const std::optional<HandOverBlock> block = decodeHandOverBlock(fuzz::textOf(data, size));
  if (!block) return 0;
  const std::string again = encodeHandOverBlock(*block);
  const std::optional<HandOverBlock> back = decodeHandOverBlock(again);
  fuzz::check(back.has_value(), "a block taken is taken again as written");
  fuzz::check(encodeHandOverBlock(*back) == again, "a block crosses again unchanged");
  return 0;
}
