#include "commands/csv_statement.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace tallyup {

namespace {
struct Row {
  int line = 0;  // where the row starts
  std::vector<std::string> fields;
};

std::string lowered(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

// Quoted fields may hold commas, line ends and doubled quotes.
std::variant<std::vector<Row>, std::string> splitRows(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a UTF-8 byte order mark
  std::vector<Row> rows;
  Row row{1, {}};
  std::string field;
  bool quoted = false;
  int line = 1;
  int quoteLine = 0;
  auto endRow = [&] {
    row.fields.push_back(std::move(field));
    field.clear();
    rows.push_back(std::move(row));
    row = Row{line, {}};
  };
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    if (quoted) {
      if (c == '"' && k + 1 < text.size() && text[k + 1] == '"') {
        field += '"';
        ++k;
      } else if (c == '"') {
        quoted = false;
      } else {
        if (c == '\n') ++line;
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
      quoteLine = line;
    } else if (c == ',') {
      row.fields.push_back(std::move(field));
      field.clear();
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && k + 1 < text.size() && text[k + 1] == '\n') ++k;
      ++line;
      endRow();
    } else {
      field += c;
    }
  }
  if (quoted) return "line " + std::to_string(quoteLine) + ": a quoted field is not closed";
  if (!field.empty() || !row.fields.empty()) endRow();
  return rows;
}

bool isEmpty(const Row& row) {
  return std::all_of(row.fields.begin(), row.fields.end(),
                     [](const std::string& f) { return lowered(f).empty(); });
}

// The position of a header name in the row, or -1.
int columnOf(const Row& header, const std::string& name) {
  const std::string wanted = lowered(name);
  for (std::size_t k = 0; k < header.fields.size(); ++k)
    if (lowered(header.fields[k]) == wanted) return static_cast<int>(k);
  return -1;
}

// "1991-03-07" read as "3/7/1991"; every other form as a typed date.
PackedDate statementDate(const std::string& text) {
  const std::string date = lowered(text);
  if (date.size() == 10 && date[4] == '-' && date[7] == '-')
    return parseDate(date.substr(5, 2) + "/" + date.substr(8, 2) + "/" + date.substr(0, 4));
  return parseDate(date);
}
}  // namespace

std::optional<StatementColumns> parseStatementColumns(std::string_view text) {
  std::vector<std::string> names;
  for (;;) {
    const std::size_t comma = text.find(',');
    names.push_back(lowered(text.substr(0, comma)));
    if (names.back().empty()) return std::nullopt;
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  if (names.size() < 3 || names.size() > 4) return std::nullopt;
  return StatementColumns{names[0], names[1], names[2], names.size() == 4 ? names[3] : ""};
}

std::variant<Statement, std::string> readCsvStatement(std::string_view text,
                                                      const StatementColumns& columns) {
  auto split = splitRows(text);
  if (auto* problem = std::get_if<std::string>(&split)) return *problem;
  const std::vector<Row>& rows = std::get<std::vector<Row>>(split);

  std::size_t first = 0;
  int date = -1, amount = -1, check = -1, description = -1;
  for (; first < rows.size(); ++first) {
    date = columnOf(rows[first], columns.date);
    amount = columnOf(rows[first], columns.amount);
    check = columnOf(rows[first], columns.check);
    if (date >= 0 && amount >= 0 && check >= 0) break;
  }
  if (first == rows.size())
    return "no header row names the columns " + columns.date + ", " + columns.amount + " and " +
           columns.check + " (--columns gives the names the file uses)";
  const Row& header = rows[first];
  if (!columns.description.empty()) {
    description = columnOf(header, columns.description);
    if (description < 0)
      return "line " + std::to_string(header.line) + ": the header names no column " +
             columns.description;
  } else {
    for (const char* name : {"description", "payee", "name", "memo"})
      if (description < 0) description = columnOf(header, name);
  }
  const std::size_t needed =
      static_cast<std::size_t>(std::max({date, amount, check, description})) + 1;

  Statement statement;
  for (std::size_t r = first + 1; r < rows.size(); ++r) {
    const Row& row = rows[r];
    if (isEmpty(row)) continue;
    const std::string at = "line " + std::to_string(row.line) + ": ";
    if (row.fields.size() < needed)
      return at + "a row of " + std::to_string(row.fields.size()) +
             " fields where the header has " + std::to_string(header.fields.size());
    StatementItem item;
    const std::string& dateText = row.fields[static_cast<std::size_t>(date)];
    item.date = statementDate(dateText);
    if (dayNumber(item.date) == 0) return at + "\"" + dateText + "\" is not a date";
    const std::string& amountText = row.fields[static_cast<std::size_t>(amount)];
    const auto cents = parseAmount(amountText);
    if (!cents) return at + "\"" + amountText + "\" is not an amount";
    item.cents = *cents;
    item.checkNumber = row.fields[static_cast<std::size_t>(check)];
    if (description >= 0) item.description = row.fields[static_cast<std::size_t>(description)];
    statement.items.push_back(std::move(item));
  }
  return statement;
}

}  // namespace tallyup
