#pragma once
// A year's books written in the formats of today's tools: a plain-text
// accounting journal (as hledger and ledger read it) and CSV tables.
#include <iosfwd>
#include <string>

#include "commands/year_books.h"

namespace tallyup {

// Every bank transaction between assets:bank:N and an income or expense
// account named from its tax code or budget code, with the account's
// balance asserted at the end; the tax records as tagged entries of
// unbalanced postings under taxes:; each business journal's postings between
// its accounts. Records without a date are dated the year's first day and
// say so in a comment.
void writeJournal(std::ostream& out, const YearBooks& books);

// One table a kind of record, with a header row, lines ending in CR LF.
std::string bankCsv(const YearBooks& books);
std::string taxCsv(const YearBooks& books);
std::string businessCsv(const YearBooks& books);

}  // namespace tallyup
