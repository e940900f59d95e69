/*
 * Splits CSV text into rows of fields in one pass over the characters, and offers lookups that
 * compare fields through lowered. The pass keeps the current field, the current row and whether it
 * is inside quotes. Line numbers are counted along the way, so that later messages can point into
 * the file.
 */
#include "commands/csv_rows.h"

#include <algorithm>
#include <cctype>

#include "commands/statement_text.h"

namespace tallyup {

std::string lowered(std::string_view text) {
  std::string result(trimmed(text));
  for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

std::variant<std::vector<CsvRow>, std::string> splitCsvRows(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a UTF-8 byte order mark
  std::vector<CsvRow> rows;
  CsvRow row{1, {}};
  std::string field;
  bool quoted = false;
  int line = 1;
  int quoteLine = 0;
  // The new row takes its number from line, so line must be raised before this is called.
  auto endRow = [&] {
    row.fields.push_back(std::move(field));
    field.clear();
    rows.push_back(std::move(row));
    row = CsvRow{line, {}};
  };
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    if (quoted) {
      // Looks ahead before a quote is taken as the closing one: "" inside quotes is one quote
      // character, and the second is skipped.
      if (c == '"' && k + 1 < text.size() && text[k + 1] == '"') {
        field += '"';
        ++k;
      } else if (c == '"') {
        quoted = false;
      } else {
        // Line ends inside quotes are counted, or the rows after them would carry numbers too low.
        if (c == '\n') ++line;
        field += c;
      }
    } else if (c == '"') {
      // Quotes may open in mid-field, and the text around them is kept: ab"c,d"e becomes abc,de.
      quoted = true;
      quoteLine = line;
    } else if (c == ',') {
      row.fields.push_back(std::move(field));
      field.clear();
    } else if (c == '\n' || c == '\r') {
      // CR LF is one line end; a lone CR or LF is one as well.
      if (c == '\r' && k + 1 < text.size() && text[k + 1] == '\n') ++k;
      ++line;
      endRow();
    } else {
      field += c;
    }
  }
  if (quoted) return "line " + std::to_string(quoteLine) + ": a quoted field is not closed";
  // The last row may lack a line end. After a final line end both are empty, and no extra row is
  // made.
  if (!field.empty() || !row.fields.empty()) endRow();
  return rows;
}

bool isEmptyRow(const CsvRow& row) {
  return std::all_of(row.fields.begin(), row.fields.end(),
                     [](const std::string& f) { return lowered(f).empty(); });
}

int fieldIndex(const CsvRow& row, std::string_view name) {
  const std::string wanted = lowered(name);
  for (std::size_t k = 0; k < row.fields.size(); ++k)
    if (lowered(row.fields[k]) == wanted) return static_cast<int>(k);
  return -1;
}

}  // namespace tallyup
