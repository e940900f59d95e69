/*
 * Renders a year's books, already in memory, as a plain-text accounting journal or as CSV tables.
 * writeJournal goes through bank accounts, tax records and businesses in turn, and for each record
 * entryHead writes the dated line and posting the amounts beneath it. Stored texts first pass
 * through helpers that replace characters with a meaning in the journal format. Bank and business
 * entries balance to zero, while tax entries are deliberately one-sided. The CSV functions use the
 * same books but quote fields instead of replacing characters.
 */
#include "commands/books_formats.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include "business/account_codes.h"
#include "commands/export_text.h"

namespace tallyup {

namespace {

// A text of a journal line with the characters that would end it early
// (a comment's ";", the payee's "|", a tag's ",") put in other signs.
std::string replaceSigns(std::string text, const std::string& replaced) {
  // Only characters listed in replaced are changed. The final case of the chain serves ")", so a
  // reference "A)1" becomes "A]1".
  for (char& ch : text) {
    if (replaced.find(ch) == std::string::npos) continue;
    ch = ch == ';' ? ',' : ch == '|' ? '/' : ch == ',' ? ' ' : ch == ':' ? '-' : ']';
  }
  return text;
}

std::string journalText(const std::string& stored, const std::string& replaced = ";") {
  return replaceSigns(exportText(stored), replaced);
}

// An account name's part: no ":" of its own, single blanks (two end the name).
std::string tidyAccountPart(const std::string& text) {
  std::string part;
  for (const char ch : replaceSigns(text, ";:")) {
    // Drops leading blanks and all but the first of a run, so "Car:  fuel" ends up as "Car- fuel".
    if (ch == ' ' && (part.empty() || part.back() == ' ')) continue;
    part += ch;
  }
  // Runs are already collapsed, so at most one blank can be left at the end.
  if (!part.empty() && part.back() == ' ') part.pop_back();
  return part;
}

std::string accountPart(const std::string& stored) {
  return tidyAccountPart(exportText(stored));
}

// Codes index the list directly, and entry 0 is never returned. A code outside the list gives an
// empty name, which callers replace with the bare number or leave out.
std::string codeName(const std::vector<std::string>& names, int code) {
  return code >= 1 && code < static_cast<int>(names.size()) ? names[code] : "";
}

// The first "|" parts payee from note in the journal, so it is replaced in the payee but may stay
// in the note.
std::string description(const std::string& payee, const std::string& note) {
  const std::string who = journalText(payee, ";|");
  const std::string what = journalText(note);
  return what.empty() ? who : who + " | " + what;
}

// The date of an entry, and the comment line that says a record had none.
struct EntryDate {
  std::string date;
  bool undated = false;
};
// An empty result from isoDate is what marks a record as undated. For 1993 such a record gets
// 1993-01-01 and the flag that makes entryHead explain it.
EntryDate entryDate(const PackedDate& date, const YearBooks& books) {
  const std::string iso = isoDate(date);
  if (!iso.empty()) return {iso, false};
  return {std::to_string(books.fullYear) + "-01-01", true};
}

void entryHead(std::ostream& out, const EntryDate& date, const std::string& rest) {
  out << "\n";
  if (date.undated) out << "; no date in the record: dated the first day of the year\n";
  out << date.date << " " << rest << "\n";
}

void posting(std::ostream& out, const std::string& account, std::int64_t cents) {
  std::string line = "    " + account;
  // Amounts start at column 52 where the account leaves room. "    assets:bank:1" is 17 characters
  // and is padded to 52, while a line of 60 grows to 62, because at least two blanks must separate
  // account and amount.
  line.resize(std::max<std::size_t>(line.size() + 2, 52), ' ');
  out << line << amountText(cents) << "\n";
}

// The record's type alone picks income or expenses; the sign of the amount plays no part. A tax
// code takes precedence over a budget code: a non-"D" record with tax code 12 named Medical goes
// to "expenses:tax:12 Medical", and one with neither code to "expenses:unassigned".
std::string counterAccount(const BankRecord& record, const YearBooks& books) {
  const std::string base = exportText(record.type) == "D" ? "income" : "expenses";
  if (record.taxCode != 0) {
    const std::string name = accountPart(codeName(books.taxCodeNames, record.taxCode));
    return base + ":tax:" + std::to_string(record.taxCode) + (name.empty() ? "" : " " + name);
  }
  const std::string budget = accountPart(record.budgetCode);
  return base + (budget.empty() ? ":unassigned" : ":budget:" + budget);
}

// Writes an opening entry, one entry per record and a closing entry that asserts the balance. sum
// follows everything posted to the account, so whatever the records fail to explain can be posted
// before the assertion.
void writeBankAccount(std::ostream& out, const BankAccountBooks& bank, const YearBooks& books) {
  const std::string account = "assets:bank:" + std::to_string(bank.account);
  const std::string file = "BANK" + std::to_string(bank.account) + books.year + ".DAT";
  out << "\n; bank account " << bank.account << ", " << file << "\n";
  // ISO dates compare as text in date order, so max below moves this on if a record is dated after
  // the year's end.
  std::string lastDate = std::to_string(books.fullYear) + "-12-31";
  std::int64_t sum = 0;
  if (!bank.records.empty()) {
    // The balance the year's first transaction was added to.
    const std::int64_t opening =
        std::int64_t{bank.records.front().balance} - bank.records.front().amount;
    if (opening != 0) {
      entryHead(out, {std::to_string(books.fullYear) + "-01-01", false},
                "Opening balance  ; account:" + std::to_string(bank.account));
      posting(out, account, opening);
      posting(out, "equity:opening balances:bank:" + std::to_string(bank.account), -opening);
      sum = opening;
    }
  }
  for (std::size_t k = 0; k < bank.records.size(); ++k) {
    const BankRecord& record = bank.records[k];
    const EntryDate date = entryDate(record.date, books);
    lastDate = std::max(lastDate, date.date);
    const std::string status = journalText(record.status, ";,");
    std::string tags = "record:" + std::to_string(k + 1) + ", status:" + status;
    if (const std::string budget = journalText(record.budgetCode, ";,"); !budget.empty())
      tags += ", budget:" + budget;
    if (record.checkNumber != 0) tags += ", check:" + std::to_string(record.checkNumber);
    if (record.taxCode != 0) tags += ", taxcode:" + std::to_string(record.taxCode);
    // "* " is the journal's mark for a cleared transaction. Two blanks before ";" set the comment
    // apart from the description.
    entryHead(out, date,
              std::string(status == "C" ? "* " : "") + description(record.payee, record.purpose) +
                  "  ; " + tags);
    posting(out, account, record.amount);
    // Widened before the sign is turned, because the lowest value of a narrower type has no
    // positive counterpart.
    posting(out, counterAccount(record, books), -std::int64_t{record.amount});
    sum += record.amount;
  }
  // The program's balance is the last record's: corrections of it that no
  // transaction carries come in here, and hledger checks the balance.
  const std::int64_t corrections = bank.balance - sum;
  entryHead(out, {lastDate, false},
            "Balance of " + file + "  ; account:" + std::to_string(bank.account));
  if (corrections != 0) {
    posting(out, account, corrections);
    posting(out, "equity:balance corrections:bank:" + std::to_string(bank.account), -corrections);
  }
  std::string assertion = "    " + account;
  assertion.resize(std::max<std::size_t>(assertion.size() + 2, 52), ' ');
  // Posts zero and asserts the balance after it. The entry comes last in the account's section and
  // is dated no earlier than any other there, so the assertion covers them all.
  out << assertion << "0 = " << amountText(bank.balance) << "\n";
}

void writeTaxes(std::ostream& out, const YearBooks& books) {
  if (books.taxes.empty()) return;
  out << "\n; tax records, TAXES" << books.year
      << ".DAT: unbalanced postings, beside the bank transactions they may repeat\n";
  for (std::size_t k = 0; k < books.taxes.size(); ++k) {
    const TaxRecord& record = books.taxes[k];
    const std::string name = accountPart(codeName(books.taxCodeNames, record.code));
    entryHead(out, entryDate(record.date, books),
              description(record.payee, record.purpose) + "  ; record:" + std::to_string(k + 1) +
                  ", taxcode:" + std::to_string(record.code));
    // Parentheses around an account make a posting that needs no counterpart, so the entry is
    // valid with this one line.
    posting(out, "(taxes:" + std::to_string(record.code) + (name.empty() ? "" : " " + name) + ")",
            record.amount);
  }
}

std::string businessAccount(const std::string& business, int code, const YearBooks& books) {
  // Also guards the table lookup below, which is indexed by the code's class.
  if (!isAccountCode(code)) return "unknown:business:" + business + ":code " + std::to_string(code);
  // The order must follow the values of accountClass; the first two classes share assets and the
  // next two liabilities.
  static const char* const kTop[] = {"assets", "assets", "liabilities", "liabilities",
                                     "equity", "income", "expenses"};
  const std::string name = accountPart(codeName(books.accountNames, code));
  return std::string(kTop[static_cast<int>(accountClass(code))]) + ":business:" + business + ":" +
         (name.empty() ? "code " + std::to_string(code) : name);
}

void writeBusiness(std::ostream& out, const BusinessBooks& business, const YearBooks& books) {
  // The business name skips exportText, which the texts stored in records go through.
  const std::string name = tidyAccountPart(business.name);
  out << "\n; business journal " << name << ".ACC\n";
  for (const NumberedPosting& posted : business.postings) {
    const JournalRecord& record = posted.record;
    // The reference is written in parentheses as the transaction's code, so a ")" inside would
    // close it early.
    const std::string reference = journalText(record.reference, ";)");
    entryHead(out, entryDate(record.date, books),
              (reference.empty() ? "" : "(" + reference + ") ") +
                  description(record.payee, record.remarks) + "  ; business:" + name + ", record:" +
                  std::to_string(posted.number) + ", project:" + std::to_string(record.project));
    // The debit side gets the amount as stored and the credit side its negative, so each entry
    // sums to zero.
    posting(out, businessAccount(name, record.debitCode, books), record.amount);
    posting(out, businessAccount(name, record.creditCode, books), -std::int64_t{record.amount});
  }
}

std::string csvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (const std::string& field : fields) line += (line.empty() ? "" : ",") + csvField(field);
  return line + "\r\n";
}

}  // namespace

void writeJournal(std::ostream& out, const YearBooks& books) {
  out << "; the books of " << books.fullYear << ", exported by tallyup\n";
  for (const BankAccountBooks& bank : books.bankAccounts) writeBankAccount(out, bank, books);
  writeTaxes(out, books);
  for (const BusinessBooks& business : books.businesses) writeBusiness(out, business, books);
}

// Has the same columns in the same order as writeBankCsv, so a change to one table's layout
// concerns both. An undated record keeps an empty date here instead of the journal's first of
// January.
std::string bankCsv(const YearBooks& books) {
  std::string csv = csvLine({"account", "record", "date", "type", "check", "budget_code", "amount",
                             "tax_code", "tax_code_name", "payee", "purpose", "status", "balance"});
  for (const BankAccountBooks& bank : books.bankAccounts)
    for (std::size_t k = 0; k < bank.records.size(); ++k) {
      const BankRecord& r = bank.records[k];
      csv += csvLine({std::to_string(bank.account), std::to_string(k + 1), isoDate(r.date),
                      exportText(r.type), std::to_string(r.checkNumber), exportText(r.budgetCode),
                      amountText(r.amount), std::to_string(r.taxCode),
                      exportText(r.taxCode != 0 ? codeName(books.taxCodeNames, r.taxCode) : ""),
                      exportText(r.payee), exportText(r.purpose), exportText(r.status),
                      amountText(r.balance)});
    }
  return csv;
}

// With no tax records the result is the header row alone. The columns are those of writeTaxCsv.
std::string taxCsv(const YearBooks& books) {
  std::string csv =
      csvLine({"record", "date", "tax_code", "tax_code_name", "amount", "payee", "purpose"});
  for (std::size_t k = 0; k < books.taxes.size(); ++k) {
    const TaxRecord& r = books.taxes[k];
    csv += csvLine({std::to_string(k + 1), isoDate(r.date), std::to_string(r.code),
                    exportText(codeName(books.taxCodeNames, r.code)), amountText(r.amount),
                    exportText(r.payee), exportText(r.purpose)});
  }
  return csv;
}

// Writes every posting in books, dated or not, under the columns of writeBusinessCsv. It makes no
// choice by year itself.
std::string businessCsv(const YearBooks& books) {
  std::string csv =
      csvLine({"business", "record", "date", "amount", "debit_code", "debit_account", "credit_code",
               "credit_account", "project", "reference", "payee", "remarks"});
  for (const BusinessBooks& business : books.businesses)
    for (const NumberedPosting& posted : business.postings) {
      const JournalRecord& r = posted.record;
      csv += csvLine(
          {business.name, std::to_string(posted.number), isoDate(r.date), amountText(r.amount),
           std::to_string(r.debitCode), exportText(codeName(books.accountNames, r.debitCode)),
           std::to_string(r.creditCode), exportText(codeName(books.accountNames, r.creditCode)),
           std::to_string(r.project), exportText(r.reference), exportText(r.payee),
           exportText(r.remarks)});
    }
  return csv;
}

}  // namespace tallyup
