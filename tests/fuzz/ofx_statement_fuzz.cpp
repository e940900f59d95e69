// An OFX or QFX statement, as a bank's download or damaged: read, and what it
// yields matched with a small bank book.
#include <cstdint>

#include "commands/ofx_statement.h"
#include "commands/statement_match.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/statement_book.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallyup;
  const std::string_view text = fuzz::textOf(data, size);
  looksLikeOfx(text.substr(0, 512));
  const auto read = readOfxStatement(text);
  if (const Statement* statement = std::get_if<Statement>(&read)) {
    openingBalanceOf(*statement);
    matchStatement(fuzz::statementBook(), 100000, *statement);
  } else {
    fuzz::check(!std::get<std::string>(read).empty(), "a refused statement says why");
  }
  return 0;
}
