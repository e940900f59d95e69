#pragma once
// Bank statements as OFX or QFX files (the banks' Open Financial Exchange
// downloads), read through libofx.
#include <string>
#include <variant>

#include "commands/bank_statement.h"

namespace tallyup {

// The statement of the file's one account, its closing balance the ledger
// balance; or what is wrong with the file ("is damaged ...", to follow its
// name). A file libofx cannot read to its
// end is damaged: nothing of it is used.
std::variant<Statement, std::string> readOfxStatement(const std::string& path);

// Whether the text starts as an OFX file does (a header, or the <OFX> element
// near the top).
bool looksLikeOfx(const std::string& start);

}  // namespace tallyup
