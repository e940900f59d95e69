// A CSV bank statement as the bank might give it, or damaged: read with the
// usual columns, and with the columns its first line names as --columns
// would; what it yields is matched with a small bank book.
#include <cstdint>

#include "commands/csv_statement.h"
#include "commands/statement_match.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/statement_book.h"

namespace tallyup {
namespace {

void readAndMatch(std::string_view text, const StatementColumns& columns) {
  const auto read = readCsvStatement(text, columns);
  const Statement* statement = std::get_if<Statement>(&read);
  if (statement == nullptr) {
    fuzz::check(!std::get<std::string>(read).empty(), "a refused statement says why");
    return;
  }
  openingBalanceOf(*statement);
  matchStatement(fuzz::statementBook(), 100000, *statement);
}

}  // namespace
}  // namespace tallyup

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallyup;
  const std::string_view text = fuzz::textOf(data, size);
  readAndMatch(text, StatementColumns{});
  const std::size_t end = text.find('\n');
  if (end != std::string_view::npos)
    if (const auto columns = parseStatementColumns(text.substr(0, end)))
      readAndMatch(text.substr(end + 1), *columns);
  return 0;
}
