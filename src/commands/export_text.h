#pragma once
// The fields of the records as today's tools read them: UTF-8 texts, exact
// amounts, ISO dates, CSV fields.
#include <cstdint>
#include <string>
#include <string_view>

#include "kit/conversions.h"

namespace tallyup {

// A stored code-page text in UTF-8: never-written zero bytes and trailing
// blanks gone, control bytes as blanks.
std::string exportText(std::string_view codePage);
void appendExportText(std::string& out, std::string_view codePage);

// "1993-03-07" (the year counted from 1900 in the record); empty for the zero date.
std::string isoDate(const PackedDate& date);
void appendIsoDate(std::string& out, const PackedDate& date);

// A whole number's digits, with its sign.
void appendInteger(std::string& out, std::int64_t number);

// The cents exactly: "-1234.05", "0.00".
std::string amountText(std::int64_t cents);
void appendAmount(std::string& out, std::int64_t cents);

// A field of a CSV line (RFC 4180): quoted, its quotes doubled, when it holds
// a comma, a quote or a line end.
std::string csvField(std::string_view text);

}  // namespace tallyup
