#include "commands/journal_entries.h"

#include <algorithm>

#include "business/account_codes.h"
#include "commands/export_text.h"

namespace tallyup {

namespace {
constexpr const char* kOpeningBalances = "equity:opening balances";

// A text of a journal line with the characters that would end it early
// (a comment's ";", the payee's "|", a tag's ",") put in other signs.
std::string replaceSigns(std::string text, const std::string& replaced) {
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
    if (ch == ' ' && (part.empty() || part.back() == ' ')) continue;
    part += ch;
  }
  if (!part.empty() && part.back() == ' ') part.pop_back();
  return part;
}

std::string accountPart(const std::string& stored) {
  return tidyAccountPart(exportText(stored));
}

std::string description(const std::string& payee, const std::string& note) {
  const std::string who = journalText(payee, ";|");
  const std::string what = journalText(note);
  return what.empty() ? who : who + " | " + what;
}

std::string bankAccount(const BankAccountFile& bank) {
  return "assets:bank:" + std::to_string(bank.account);
}
}  // namespace

std::string JournalEntries::dateOf(const PackedDate& date) const {
  const std::string iso = isoDate(date);
  return iso.empty() ? std::to_string(files_.fullYear) + "-01-01" : iso;
}

void JournalEntries::head(const std::string& date, const std::string& rest) {
  sink_.text() += "\n" + date + " " + rest + "\n";
}

void JournalEntries::head(const PackedDate& date, const std::string& rest) {
  if (dayNumber(date) == 0)
    sink_.text() += "\n; no date in the record: dated the first day of the year";
  head(dateOf(date), rest);
}

void JournalEntries::posting(const std::string& account, std::int64_t cents,
                             const std::string& after) {
  accounts_.insert(account);
  std::string& text = sink_.text();
  const std::size_t start = text.size();
  text += "    " + account;
  text.resize(std::max(text.size() + 2, start + 52), ' ');
  text += amountText(cents) + after + "\n";
}

void JournalEntries::header() {
  // Amounts carry no commodity: declared, so that a strict check takes them.
  sink_.text() += "; the books of " + std::to_string(files_.fullYear) +
                  ", exported by tallyup\ncommodity 1000.00\n";
  sink_.written();
}

void JournalEntries::carriedBalance(const BankAccountFile& bank, std::int64_t cents,
                                    const std::string& date) {
  head(date, "Balance carried into " + bank.name + "  ; account:" + std::to_string(bank.account));
  posting(bankAccount(bank), cents);
  posting(kOpeningBalances, -cents);
  sink_.written();
}

std::string JournalEntries::counterAccount(const BankRecord& record, int n) const {
  const bool deposit = exportText(record.type) == "D";
  if (n == 1 && deposit && record.taxCode == 0) return kOpeningBalances;
  const std::string base = deposit ? "income" : "expenses";
  if (record.taxCode != 0) {
    const std::string name = accountPart(CodeNames::of(files_.names.taxCodes, record.taxCode));
    return base + ":tax:" + std::to_string(record.taxCode) + (name.empty() ? "" : " " + name);
  }
  const std::string budget = accountPart(record.budgetCode);
  return base + (budget.empty() ? ":unassigned" : ":budget:" + budget);
}

void JournalEntries::bankRecord(const BankAccountFile& bank, int n, const BankRecord& record,
                                bool assertBalance) {
  const std::string status = journalText(record.status, ";,");
  std::string tags = "record:" + std::to_string(n) + ", status:" + status;
  if (const std::string budget = journalText(record.budgetCode, ";,"); !budget.empty())
    tags += ", budget:" + budget;
  if (record.checkNumber != 0) tags += ", check:" + std::to_string(record.checkNumber);
  if (record.taxCode != 0) tags += ", taxcode:" + std::to_string(record.taxCode);
  head(record.date, std::string(status == "C" ? "* " : "") +
                        description(record.payee, record.purpose) +
                        "  ; account:" + std::to_string(bank.account) + ", " + tags);
  posting(bankAccount(bank), record.amount,
          assertBalance ? " = " + amountText(record.balance) : "");
  posting(counterAccount(record, n), -std::int64_t{record.amount});
  sink_.written();
}

void JournalEntries::taxRecord(int n, const TaxRecord& record) {
  const std::string name = accountPart(CodeNames::of(files_.names.taxCodes, record.code));
  head(record.date, description(record.payee, record.purpose) + "  ; record:" + std::to_string(n) +
                        ", taxcode:" + std::to_string(record.code));
  posting("(taxes:" + std::to_string(record.code) + (name.empty() ? "" : " " + name) + ")",
          record.amount);
  sink_.written();
}

std::string JournalEntries::businessAccount(const std::string& business, int code) const {
  if (!isAccountCode(code)) return "unknown:business:" + business + ":code " + std::to_string(code);
  static const char* const kTop[] = {"assets", "assets", "liabilities", "liabilities",
                                     "equity", "income", "expenses"};
  const std::string name = accountPart(CodeNames::of(files_.names.accounts, code));
  return std::string(kTop[static_cast<int>(accountClass(code))]) + ":business:" + business + ":" +
         (name.empty() ? "code " + std::to_string(code) : name);
}

void JournalEntries::journalRecord(const BusinessFile& business, int n,
                                   const JournalRecord& record) {
  const std::string name = tidyAccountPart(business.name);
  const std::string reference = journalText(record.reference, ";)");
  head(record.date, (reference.empty() ? "" : "(" + reference + ") ") +
                        description(record.payee, record.remarks) + "  ; business:" + name +
                        ", record:" + std::to_string(n) +
                        ", project:" + std::to_string(record.project));
  posting(businessAccount(name, record.debitCode), record.amount);
  posting(businessAccount(name, record.creditCode), -std::int64_t{record.amount});
  sink_.written();
}

void JournalEntries::closingBalance(const BankAccountFile& bank, std::int64_t corrections,
                                    std::int32_t balance, const std::string& date) {
  head(date, "Balance of " + bank.name + "  ; account:" + std::to_string(bank.account));
  if (corrections != 0) {
    posting(bankAccount(bank), corrections);
    posting("equity:balance corrections:bank:" + std::to_string(bank.account), -corrections);
  }
  posting(bankAccount(bank), 0, " = " + amountText(balance));
  sink_.written();
}

void JournalEntries::declareAccounts() {
  sink_.text() += "\n; the accounts posted to\n";
  for (const std::string& account : accounts_) {
    // An unbalanced posting's account stands in parentheses.
    const bool virtualPosting = account.front() == '(';
    sink_.text() +=
        "account " + (virtualPosting ? account.substr(1, account.size() - 2) : account) + "\n";
    sink_.written();
  }
}

}  // namespace tallyup
