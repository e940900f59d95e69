#pragma once
// The rows of a CSV file (RFC 4180, as spreadsheets and banks write it).
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tallyup {

struct CsvRow {
  int line = 0;  // where the row starts
  std::vector<std::string> fields;
};

// Quoted fields may hold commas, line ends and doubled quotes; a UTF-8 byte
// order mark at the start is passed over. A quoted field left open is the
// message ("line 9: a quoted field is not closed").
std::variant<std::vector<CsvRow>, std::string> splitCsvRows(std::string_view text);

// Whether every field is blank.
bool isEmptyRow(const CsvRow& row);

// The position of the field that is the name, without regard to case and to
// blanks at its ends; -1 when none is.
int fieldIndex(const CsvRow& row, std::string_view name);

// The text without blanks at its ends, in small letters.
std::string lowered(std::string_view text);

}  // namespace tallyup
