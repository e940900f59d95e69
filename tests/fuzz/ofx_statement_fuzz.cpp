// An OFX or QFX statement file, as a bank's download or damaged, read
// through libofx; what it yields goes on into the reconciliation's lists.
#include <cstdint>

#include "commands/ofx_statement.h"
#include "fuzz/fuzz_input.h"

// libofx keeps some of what it allocates for a file to the end of the program.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libofx.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallyup;
  const std::string_view text = fuzz::textOf(data, size);
  looksLikeOfx(std::string(text.substr(0, 512)));
  const auto read = readOfxStatement(fuzz::fileHolding(text, "STATEMENT.OFX"));
  if (const Statement* statement = std::get_if<Statement>(&read)) {
    clearedItemsOf(*statement);
    openingBalanceOf(*statement);
  }
  return 0;
}
