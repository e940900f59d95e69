/*
 * Reads a bank's CSV statement into dated items with signed cents. parseStatementColumns turns the
 * user's column names into StatementColumns; readCsvStatement splits the text, tries rows until
 * layoutOf accepts one as the header, and then picks the fields of each later row by the positions
 * in that Layout. A row that cannot be read ends the reading with a message naming its line, so no
 * partial statement is returned. Rows after the last possible transaction become notes instead of
 * errors.
 */
#include "commands/csv_statement.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "commands/csv_rows.h"
#include "commands/statement_text.h"

namespace tallyup {

namespace {
using Names = std::initializer_list<const char*>;
// The order within a list is the order of preference, and a header field must match a whole name.
// These lists stand at namespace scope, so the arrays behind them live as long as the program.
const Names kDateNames = {"date", "posting date", "posted date", "post date", "transaction date"};
const Names kAmountNames = {"amount"};
const Names kDebitNames = {"debit", "debits", "withdrawal", "withdrawals"};
const Names kCreditNames = {"credit", "credits", "deposit", "deposits"};
const Names kCheckNames = {"check",   "check number", "check no",     "check no.",
                           "check #", "cheque",       "cheque number"};
const Names kDescriptionNames = {"description", "payee", "name", "memo"};

// The position of the column in the header row: the given name, or the first
// of the usual names there; -1 when it is not there.
int columnOf(const CsvRow& header, const std::string& given, Names usual) {
  // A given name is never replaced by a usual one: if the header lacks it, the answer is -1.
  if (!given.empty()) return fieldIndex(header, given);
  for (const char* name : usual)
    if (const int at = fieldIndex(header, name); at >= 0) return at;
  return -1;
}

// Positions of the columns in a row, -1 for a column that is not there. In a layout that layoutOf
// returns, date and check are set, and either amount alone or both debit and credit.
struct Layout {
  int date = -1, amount = -1, debit = -1, credit = -1, check = -1, description = -1;
  bool twoColumns() const { return amount < 0; }
  // The highest position plus 1: date 0, check 1 and amount 3 need 4 fields. Columns at -1 do not
  // raise it.
  std::size_t fieldsNeeded() const {
    return static_cast<std::size_t>(std::max({date, amount, debit, credit, check, description})) +
           1;
  }
};

std::optional<Layout> layoutOf(const CsvRow& header, const StatementColumns& columns) {
  Layout layout;
  layout.date = columnOf(header, columns.date, kDateNames);
  layout.check = columnOf(header, columns.check, kCheckNames);
  // Naming either debit or credit turns off the search for an amount column, even when the header
  // has one.
  const bool twoGiven = !columns.debit.empty() || !columns.credit.empty();
  if (!twoGiven) layout.amount = columnOf(header, columns.amount, kAmountNames);
  // Debit and credit are tried only when no amount column was named. A named one that is missing
  // leaves both at -1, and the row is refused as a header below.
  if (layout.amount < 0 && columns.amount.empty()) {
    layout.debit = columnOf(header, columns.debit, kDebitNames);
    layout.credit = columnOf(header, columns.credit, kCreditNames);
    // One of the pair is not enough, since amountOf reads both fields.
    if (layout.debit < 0 || layout.credit < 0) return std::nullopt;
  }
  if (layout.date < 0 || layout.check < 0 || (layout.amount < 0 && layout.debit < 0))
    return std::nullopt;
  return layout;
}

std::string wantedColumns(const StatementColumns& columns) {
  const auto name = [](const std::string& given, const char* word) {
    return given.empty() ? std::string(word) : given;
  };
  const bool twoGiven = !columns.debit.empty() || !columns.credit.empty();
  const std::string amounts =
      twoGiven ? name(columns.debit, "debit") + ", " + name(columns.credit, "credit")
      : columns.amount.empty() ? "amount (or debit and credit)"
                               : columns.amount;
  return "no header row names the columns " + name(columns.date, "date") + ", " + amounts +
         " and " + name(columns.check, "check") + " (--columns gives the names the file uses)";
}

// "1991-03-07" read as "3/7/1991"; every other form as a typed date.
PackedDate statementDate(const std::string& text) {
  // lowered also takes off the blanks at the ends, so the dashes are looked for at fixed
  // positions.
  const std::string date = lowered(text);
  if (date.size() == 10 && date[4] == '-' && date[7] == '-')
    return parseDate(date.substr(5, 2) + "/" + date.substr(8, 2) + "/" + date.substr(0, 4));
  return parseDate(date);
}

// A row that cannot be a transaction's: its date field is missing or holds no
// date at all (a total, a closing line). A bad date, a bad amount or a row cut
// short is no such row.
bool holdsNoTransaction(const CsvRow& row, const Layout& layout) {
  const auto at = static_cast<std::size_t>(layout.date);
  if (row.fields.size() <= at) return true;
  const std::string date = lowered(row.fields[at]);
  // A letter is enough to rule out a date: "Total" holds no transaction, while "13/45/1991" does
  // count as one and is left for the date check to report.
  return date.empty() || date.find_first_not_of("0123456789/-. ") != std::string::npos;
}

std::variant<std::int64_t, std::string> amountOf(const CsvRow& row, const Layout& layout) {
  const auto field = [&](int at) { return row.fields[static_cast<std::size_t>(at)]; };
  const auto read = [](const std::string& text) -> std::variant<std::int64_t, std::string> {
    if (const auto cents = parseAmount(text)) return *cents;
    return "\"" + text + "\" is not an amount";
  };
  // With a single column the amount keeps the sign the file gives it.
  if (!layout.twoColumns()) return read(field(layout.amount));
  const std::string debit = lowered(field(layout.debit));
  const std::string credit = lowered(field(layout.credit));
  if (debit.empty() && credit.empty()) return std::string("no amount as debit or credit");
  std::int64_t cents = 0;
  if (!debit.empty()) {
    auto taken = read(debit);
    if (std::holds_alternative<std::string>(taken)) return taken;
    // The column decides the sign, not the file: a debit read as 2500 or as -2500 becomes -2500.
    cents = -std::llabs(std::get<std::int64_t>(taken));
  }
  if (!credit.empty()) {
    auto taken = read(credit);
    if (std::holds_alternative<std::string>(taken)) return taken;
    // A zero in the other column is accepted, as some files fill both: a debit of 2500 beside a
    // credit of 0 gives -2500.
    if (cents != 0 && std::get<std::int64_t>(taken) != 0)
      return std::string("both a debit and a credit");
    cents += std::llabs(std::get<std::int64_t>(taken));
  }
  return cents;
}

std::string rowText(const CsvRow& row) {
  std::string text;
  // The fields are joined with commas again, but the quotes removed in splitting are not put back.
  for (std::size_t k = 0; k < row.fields.size(); ++k) text += (k == 0 ? "" : ",") + row.fields[k];
  return statementText(text);
}
}  // namespace

std::optional<StatementColumns> parseStatementColumns(std::string_view text) {
  std::vector<std::string> entries;
  for (;;) {
    const std::size_t comma = text.find(',');
    entries.push_back(lowered(text.substr(0, comma)));
    // An empty entry refuses the whole text, so "date,,check" and a comma at the end both fail, as
    // does an empty text.
    if (entries.back().empty()) return std::nullopt;
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  // Names come either by position or by part, and one entry with an equals sign makes the whole
  // list by part. A bare "debit" or "credit" does so too, because the list by position has no
  // place for them.
  const bool byPart = std::any_of(entries.begin(), entries.end(), [](const std::string& e) {
    return e.find('=') != std::string::npos || e == "debit" || e == "credit";
  });
  StatementColumns columns;
  if (!byPart) {
    // By position the order is date, amount, check and, if there is a fourth, description.
    if (entries.size() < 3 || entries.size() > 4) return std::nullopt;
    columns.date = entries[0];
    columns.amount = entries[1];
    columns.check = entries[2];
    if (entries.size() == 4) columns.description = entries[3];
    return columns;
  }
  // Pointers to members let one loop both test and fill whichever field an entry names.
  const std::pair<const char*, std::string StatementColumns::*> parts[] = {
      {"date", &StatementColumns::date},   {"amount", &StatementColumns::amount},
      {"debit", &StatementColumns::debit}, {"credit", &StatementColumns::credit},
      {"check", &StatementColumns::check}, {"description", &StatementColumns::description}};
  for (const std::string& entry : entries) {
    const std::size_t equals = entry.find('=');
    // Without an equals sign the entry is its own name: "debit" looks for a column called debit,
    // "date=Posted" for one called posted.
    const std::string part = lowered(entry.substr(0, equals));
    const std::string name =
        equals == std::string::npos ? part : lowered(std::string_view(entry).substr(equals + 1));
    const auto* found = std::find_if(std::begin(parts), std::end(parts),
                                     [&](const auto& p) { return part == p.first; });
    // Refuses an unknown part, a part without a name, and a part given twice, which shows as a
    // field already filled.
    if (found == std::end(parts) || name.empty() || !(columns.*found->second).empty())
      return std::nullopt;
    columns.*found->second = name;
  }
  // A single amount and a debit or credit exclude each other. Parts not mentioned stay empty, and
  // layoutOf then looks for the usual names.
  if (!columns.amount.empty() && (!columns.debit.empty() || !columns.credit.empty()))
    return std::nullopt;
  return columns;
}

std::variant<Statement, std::string> readCsvStatement(std::string_view text,
                                                      const StatementColumns& columns) {
  auto split = splitCsvRows(text);
  if (auto* problem = std::get_if<std::string>(&split)) return *problem;
  const std::vector<CsvRow>& rows = std::get<std::vector<CsvRow>>(split);

  std::size_t first = 0;
  std::optional<Layout> layout;
  // The increment still runs after the row that gave the layout, so first ends one past the
  // header: a header in rows[2] leaves first at 3. Rows above the header are passed over without a
  // note.
  for (; first < rows.size() && !layout; ++first) layout = layoutOf(rows[first], columns);
  if (!layout) return wantedColumns(columns);
  const CsvRow& header = rows[first - 1];
  // A description that was asked for must be in the header; otherwise the column is optional and
  // may stay at -1.
  if (!columns.description.empty()) {
    layout->description = fieldIndex(header, columns.description);
    if (layout->description < 0)
      return "line " + std::to_string(header.line) + ": the header names no column " +
             columns.description;
  } else {
    layout->description = columnOf(header, "", kDescriptionNames);
  }

  // The rows after the last that may be a transaction's are its trailer.
  std::size_t end = rows.size();
  // Walks back from the end and stops at the first row with something like a date. A row without
  // one between transactions is therefore no trailer and ends in an error below.
  while (end > first && (isEmptyRow(rows[end - 1]) || holdsNoTransaction(rows[end - 1], *layout)))
    --end;
  Statement statement;
  for (std::size_t r = first; r < rows.size(); ++r) {
    const CsvRow& row = rows[r];
    if (isEmptyRow(row)) continue;
    const std::string at = "line " + std::to_string(row.line) + ": ";
    if (r >= end) {
      statement.notes.push_back(at + "passed over after the transactions: " + rowText(row));
      continue;
    }
    // Must come before any field is read by position, as the indexing below does not check the
    // size.
    if (row.fields.size() < layout->fieldsNeeded())
      return at + "a row of " + std::to_string(row.fields.size()) +
             " fields where the header has " + std::to_string(header.fields.size());
    StatementItem item;
    const std::string& dateText = row.fields[static_cast<std::size_t>(layout->date)];
    item.date = statementDate(dateText);
    // Day number 0 is the zero date, taken here as a date that could not be read.
    if (dayNumber(item.date) == 0) return at + "\"" + dateText + "\" is not a date";
    auto cents = amountOf(row, *layout);
    if (const auto* problem = std::get_if<std::string>(&cents)) return at + *problem;
    item.cents = std::get<std::int64_t>(cents);
    item.checkNumber = statementText(row.fields[static_cast<std::size_t>(layout->check)]);
    if (layout->description >= 0)
      item.description = statementText(row.fields[static_cast<std::size_t>(layout->description)]);
    statement.items.push_back(std::move(item));
  }
  // A header with no transactions below it gives a statement without items, not an error.
  return statement;
}

}  // namespace tallyup
