#pragma once
// Bank statements as OFX or QFX files (the banks' Open Financial Exchange
// downloads, version 1 or 2).
#include <string>
#include <string_view>
#include <variant>

#include "commands/bank_statement.h"

namespace tallyup {

// The statement of the file's one account, its closing balance the ledger
// balance (none when the bank leaves it empty); or what is wrong with the
// file, to follow its name ("is damaged ...", "holds no statement.", the
// bank's error reply with its code and message). Elements a bank adds of its
// own are passed over; a transaction's amount or date that cannot be read
// refuses the file.
std::variant<Statement, std::string> readOfxStatement(std::string_view text);

// Whether the text starts as an OFX file does (a header, or the <OFX> element
// near the top).
bool looksLikeOfx(std::string_view start);

}  // namespace tallyup
