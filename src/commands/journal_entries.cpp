/*
 * Turns bank, tax and business records into plain-text journal entries appended to the sink's
 * text. An entry is built in a fixed order: a blank line and the date, the description with its
 * tags, the posting lines, then sink_.written() once it is whole. Account names are composed on
 * first use, kept in accounts_, and found again through maps that point into that set. header()
 * has to come before the entries and declareAccounts() after them, since it lists the names they
 * have gathered.
 */
#include "commands/journal_entries.h"

#include <algorithm>
#include <array>

#include "business/account_codes.h"
#include "commands/export_text.h"

namespace tallyup {

namespace {
constexpr const char* kOpeningBalances = "equity:opening balances";
// The column of a posting's amount: the account and at least two blanks before it.
constexpr std::size_t kAmountColumn = 52;

// The text appended with the characters that would end a journal line's part
// early (a comment's ";", the payee's "|", a tag's ",", an account's ":", a
// reference's ")") put in other signs; replaced names those of the part.
void appendJournalText(std::string& out, const std::string& stored, std::string_view replaced) {
  // Only what this call appends is scanned, so separators already in the line, such as the tags'
  // own commas and colons, stay.
  const std::size_t start = out.size();
  appendExportText(out, stored);
  static constexpr std::string_view kSigns = ";|,:)";
  static const auto kSign = [] {
    std::array<bool, 256> sign{};
    for (const char ch : kSigns) sign[static_cast<std::uint8_t>(ch)] = true;
    return sign;
  }();
  for (std::size_t k = start; k < out.size(); ++k) {
    char& ch = out[k];
    // The table passes ordinary characters with one lookup; replaced is searched only for the five
    // signs. With ";)" the text "A)1,2" becomes "A]1,2": the comma is a sign, but not one this
    // part gives up.
    if (!kSign[static_cast<std::uint8_t>(ch)] || replaced.find(ch) == std::string_view::npos)
      continue;
    ch = ch == ';' ? ',' : ch == '|' ? '/' : ch == ',' ? ' ' : ch == ':' ? '-' : ']';
  }
}

// An account name's part from a UTF-8 text: no ":" or ";" of its own,
// single blanks (two end the name).
std::string tidyAccountPart(std::string_view text) {
  std::string part;
  for (char ch : text) {
    if (ch == ';') ch = ',';
    if (ch == ':') ch = '-';
    // Drops leading blanks and the second of two in a row; one trailing blank can remain and is
    // cut after the loop. "  Rent:  Office " becomes "Rent- Office".
    if (ch == ' ' && (part.empty() || part.back() == ' ')) continue;
    part += ch;
  }
  if (!part.empty() && part.back() == ' ') part.pop_back();
  return part;
}

// The same from a stored code-page text.
std::string accountPart(const std::string& stored) {
  return tidyAccountPart(exportText(stored));
}

void appendDescription(std::string& out, const std::string& payee, const std::string& note) {
  appendJournalText(out, payee, ";|");
  const std::size_t before = out.size();
  out += " | ";
  appendJournalText(out, note, ";");
  // Three is the length of " | ". With no note after it the separator is taken back and the payee
  // stands alone.
  if (out.size() == before + 3) out.resize(before);
}

bool isType(const std::string& field, char type) {
  return !field.empty() && field[0] == type;
}
}  // namespace

void JournalEntries::date(const std::string& date) {
  // The entry before has ended its own last line, so this leaves a blank line between the two.
  sink_.text() += '\n';
  sink_.text() += date;
  sink_.text() += ' ';
}

void JournalEntries::date(const PackedDate& date) {
  std::string& text = sink_.text();
  text += '\n';
  if (dayNumber(date) == 0) {
    text += "; no date in the record: dated the first day of the year\n";
    text += std::to_string(files_.fullYear) + "-01-01";
  } else {
    // Entries of one day follow each other.
    if (dayNumber(date) != lastDay_) {
      // lastDay_ starts at 0, a value the branch above has already taken, so the first dated
      // record fills lastDate_. An undated record leaves both as they were.
      lastDay_ = dayNumber(date);
      lastDate_.clear();
      appendIsoDate(lastDate_, date);
    }
    text += lastDate_;
  }
  text += ' ';
}

const std::string& JournalEntries::account(std::string name) {
  // For a name already there insert gives back the existing element. A set does not move its
  // elements, so this reference and the pointers kept in the maps stay valid while more names come
  // in; erasing from accounts_ would break them.
  return *accounts_.insert(std::move(name)).first;
}

void JournalEntries::postingStart(const std::string& account) {
  std::string& text = sink_.text();
  text += "    ";
  text += account;
  // The column counts characters, not the bytes of their UTF-8.
  const auto width = static_cast<std::size_t>(
      std::count_if(account.begin(), account.end(), [](char ch) { return (ch & 0xC0) != 0x80; }));
  // "assets:bank:1" is 13 characters wide: 4 blanks before it and 52 - 13 - 4 = 35 after it put
  // the amount at column 52. From a width of 46 on, two blanks follow, which still end the name;
  // the test also keeps the unsigned subtraction from wrapping.
  text.append(kAmountColumn > width + 6 ? kAmountColumn - width - 4 : 2, ' ');
}

void JournalEntries::posting(const std::string& account, std::int64_t cents) {
  postingStart(account);
  appendAmount(sink_.text(), cents);
  sink_.text() += '\n';
}

void JournalEntries::header() {
  // Amounts carry no commodity: declared, so that a strict check takes them.
  sink_.text() += "; the books of " + std::to_string(files_.fullYear) +
                  ", exported by tallyup\ncommodity 1000.00\n";
  sink_.written();
}

void JournalEntries::carriedBalance(const BankAccountFile& bank, std::int64_t cents,
                                    const std::string& day) {
  date(day);
  sink_.text() +=
      "Balance carried into " + bank.name + "  ; account:" + std::to_string(bank.account) + "\n";
  posting(bankAccount(bank), cents);
  posting(account(kOpeningBalances), -cents);
  sink_.written();
}

const std::string& JournalEntries::counterAccount(const BankRecord& record, int n) {
  const bool deposit = isType(record.type, 'D');
  // Answered before the map is asked, because the key does not hold n: a later deposit without tax
  // and budget code has the same key but belongs to income.
  if (n == 1 && deposit && record.taxCode == 0) return account(kOpeningBalances);
  // Only the type, the tax code and the budget code name it.
  std::uint64_t key = deposit ? 1 : 0;
  // A deposit with tax code 5 gives 0x10005; its budget code is left out, as it does not enter the
  // name. Without a tax code three budget bytes follow, so a withdrawal with "ABC" gives 0x414243.
  // Just three characters count here and in the name, so longer codes that begin alike share an
  // account.
  key = key << 16 | static_cast<std::uint16_t>(record.taxCode);
  if (record.taxCode == 0)
    for (std::size_t k = 0; k < 3; ++k)
      key = key << 8 |
            (k < record.budgetCode.size() ? static_cast<std::uint8_t>(record.budgetCode[k]) : 0);
  if (const auto found = counterAccounts_.find(key); found != counterAccounts_.end())
    return *found->second;
  std::string name = deposit ? "income" : "expenses";
  if (record.taxCode != 0) {
    const std::string code = accountPart(CodeNames::of(files_.names.taxCodes, record.taxCode));
    name += ":tax:" + std::to_string(record.taxCode) + (code.empty() ? "" : " " + code);
  } else {
    const std::string budget = accountPart(record.budgetCode.substr(0, 3));
    name += budget.empty() ? ":unassigned" : ":budget:" + budget;
  }
  const std::string& made = account(std::move(name));
  counterAccounts_[key] = &made;
  return made;
}

void JournalEntries::bankRecord(const BankAccountFile& bank, int n, const BankRecord& record,
                                bool assertBalance) {
  date(record.date);
  std::string& text = sink_.text();
  if (isType(record.status, 'C')) text += "* ";
  appendDescription(text, record.payee, record.purpose);
  text += "  ; account:";
  appendInteger(text, bank.account);
  text += ", record:";
  appendInteger(text, n);
  text += ", status:";
  appendJournalText(text, record.status, ";,");
  const std::size_t budget = text.size();
  text += ", budget:";
  appendJournalText(text, record.budgetCode, ";,");
  // Nine is the length of ", budget:"; a tag without a value is taken off again.
  if (text.size() == budget + 9) text.resize(budget);
  if (record.checkNumber != 0) {
    text += ", check:";
    appendInteger(text, record.checkNumber);
  }
  if (record.taxCode != 0) {
    text += ", taxcode:";
    appendInteger(text, record.taxCode);
  }
  text += '\n';
  postingStart(bankAccount(bank));
  appendAmount(text, record.amount);
  // "= balance" makes the reading program check the account's running balance after this posting,
  // so it holds only where the entries before it add up to that balance.
  if (assertBalance) {
    text += " = ";
    appendAmount(text, record.balance);
  }
  text += '\n';
  // Widened before the sign is turned, so the lowest value of a narrower type does not overflow.
  posting(counterAccount(record, n), -std::int64_t{record.amount});
  sink_.written();
}

const std::string& JournalEntries::bankAccount(const BankAccountFile& bank) {
  if (const auto found = bankAccounts_.find(bank.account); found != bankAccounts_.end())
    return *found->second;
  const std::string& made = account("assets:bank:" + std::to_string(bank.account));
  bankAccounts_[bank.account] = &made;
  return made;
}

const std::string& JournalEntries::taxAccount(int code) {
  if (const auto found = taxAccounts_.find(code); found != taxAccounts_.end())
    return *found->second;
  const std::string name = accountPart(CodeNames::of(files_.names.taxCodes, code));
  // In parentheses: an unbalanced posting.
  const std::string& made =
      account("(taxes:" + std::to_string(code) + (name.empty() ? "" : " " + name) + ")");
  taxAccounts_[code] = &made;
  return made;
}

void JournalEntries::taxRecord(int n, const TaxRecord& record) {
  date(record.date);
  std::string& text = sink_.text();
  appendDescription(text, record.payee, record.purpose);
  text += "  ; record:";
  appendInteger(text, n);
  text += ", taxcode:";
  appendInteger(text, record.code);
  text += '\n';
  // The one posting of the entry: the parentheses in the account's name free it from having to
  // balance.
  posting(taxAccount(record.code), record.amount);
  sink_.written();
}

const std::string& JournalEntries::businessAccount(const BusinessFile& business, int code) {
  // The file's address is part of the key, so the BusinessFile objects must stay in place while
  // entries are written. Two files with the same tidied name have separate keys but reach the same
  // account.
  const auto key = std::make_pair(&business, code);
  if (const auto found = businessAccounts_.find(key); found != businessAccounts_.end())
    return *found->second;
  const std::string part = tidyAccountPart(business.name);
  std::string name;
  // Tested first, so that accountClass is asked only about valid codes and its result can index
  // kTop, whose order must follow that enumeration.
  if (!isAccountCode(code)) {
    name = "unknown:business:" + part + ":code " + std::to_string(code);
  } else {
    static const char* const kTop[] = {"assets", "assets", "liabilities", "liabilities",
                                       "equity", "income", "expenses"};
    const std::string named = accountPart(CodeNames::of(files_.names.accounts, code));
    // A named account does not show its code, so two codes of one business with the same name and
    // top account are posted to together.
    name = std::string(kTop[static_cast<int>(accountClass(code))]) + ":business:" + part + ":" +
           (named.empty() ? "code " + std::to_string(code) : named);
  }
  const std::string& made = account(std::move(name));
  businessAccounts_[key] = &made;
  return made;
}

void JournalEntries::journalRecord(const BusinessFile& business, int n,
                                   const JournalRecord& record) {
  date(record.date);
  std::string& text = sink_.text();
  const std::size_t reference = text.size();
  text += '(';
  appendJournalText(text, record.reference, ";)");
  // Only the "(" was added: there is no reference, and the bracket is taken back.
  if (text.size() == reference + 1)
    text.resize(reference);
  else
    text += ") ";
  appendDescription(text, record.payee, record.remarks);
  text += "  ; business:" + tidyAccountPart(business.name) + ", record:";
  appendInteger(text, n);
  text += ", project:";
  appendInteger(text, record.project);
  text += '\n';
  // Debit is positive and credit negative, so the two postings add up to zero.
  posting(businessAccount(business, record.debitCode), record.amount);
  posting(businessAccount(business, record.creditCode), -std::int64_t{record.amount});
  sink_.written();
}

void JournalEntries::closingBalance(const BankAccountFile& bank, std::int64_t corrections,
                                    std::int32_t balance, const std::string& day) {
  date(day);
  sink_.text() += "Balance of " + bank.name + "  ; account:" + std::to_string(bank.account) + "\n";
  const std::string& own = bankAccount(bank);
  // Posted ahead of the assertion, which counts them. If the entries come to 150.00 and the
  // balance is 155.00, corrections is 5.00: it goes to the bank account and -5.00 to equity.
  if (corrections != 0) {
    posting(own, corrections);
    posting(account("equity:balance corrections:bank:" + std::to_string(bank.account)),
            -corrections);
  }
  postingStart(own);
  // A posting of nothing, there to carry the assertion without changing the balance.
  sink_.text() += "0.00 = ";
  appendAmount(sink_.text(), balance);
  sink_.text() += '\n';
  sink_.written();
}

void JournalEntries::declareAccounts() {
  sink_.text() += "\n; the accounts posted to\n";
  for (const std::string& name : accounts_) {
    // The parentheses belong to the posting, not to the account: "(taxes:12)" is declared as
    // "taxes:12". front() needs a name that is not empty, which the fixed prefixes given to
    // account() ensure.
    const bool unbalanced = name.front() == '(';
    sink_.text() += "account " + (unbalanced ? name.substr(1, name.size() - 2) : name) + "\n";
    sink_.written();
  }
}

}  // namespace tallyup
