// An amount as a statement or the command line writes it: what is taken is
// exact, within 32 bits of cents, and reads back from its own text.
#include <cstdint>

#include "commands/bank_statement.h"
#include "commands/export_text.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallyup;
  const std::optional<std::int64_t> cents = parseAmount(fuzz::textOf(data, size));
  if (!cents) return 0;
  fuzz::check(*cents >= INT32_MIN && *cents <= INT32_MAX, "an amount fits 32 bits of cents");
  fuzz::check(parseAmount(amountText(*cents)) == cents, "an amount reads back from its text");
  return 0;
}
