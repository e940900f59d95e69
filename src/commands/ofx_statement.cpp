/*
 * Turns the text of an OFX file into one Statement, or into a phrase saying why it is refused. The
 * text is first read into a tree of elements; the bank's sign-on reply is checked, then the
 * message sets of kSets are searched for statements. Transactions of all statements found go into
 * one list, while the account of each goes into a set. Only after the whole walk does the size of
 * that set decide whether the file is accepted, so a problem met on the way is reported first.
 */
#include "commands/ofx_statement.h"

#include <cctype>
#include <set>

#include "commands/ofx_elements.h"
#include "commands/statement_text.h"

namespace tallyup {

namespace {
// A message set's transaction responses and the statement each may hold.
struct StatementSet {
  // Looked up with child(), so only the first message set of this name under <OFX> is read.
  const char* messages;
  // May repeat within a message set; each response of this name is looked at.
  const char* response;
  const char* statement;
  const char* account;  // the aggregate naming the account
  StatementAccount kind;
};
// The order here is the order of reading, and so the order of the items and which closing balance
// comes last.
constexpr StatementSet kSets[] = {
    {"BANKMSGSRSV1", "STMTTRNRS", "STMTRS", "BANKACCTFROM", StatementAccount::Bank},
    {"CREDITCARDMSGSRSV1", "CCSTMTTRNRS", "CCSTMTRS", "CCACCTFROM", StatementAccount::CreditCard},
    {"INVSTMTMSGSRSV1", "INVSTMTTRNRS", "INVSTMTRS", "INVACCTFROM", StatementAccount::Investment}};

// An OFX amount: a sign, digits, a point or a comma before the decimals
// (zeros past the cents are dropped); nothing when it is not one.
std::optional<std::int64_t> ofxAmount(std::string text) {
  // A comma is taken for the decimal point only when the text has no point: "12,50" becomes
  // "12.50", while "1,234.56" keeps its comma and is refused below.
  if (text.find('.') == std::string::npos)
    for (char& c : text)
      if (c == ',') c = '.';
  if (text.find(',') != std::string::npos) return std::nullopt;
  const std::size_t point = text.find('.');
  // Stops with two decimals left: "12.5000" becomes "12.50", but "12.505" is not shortened, as its
  // last digit is not a zero.
  while (point != std::string::npos && text.size() > point + 3 && text.back() == '0')
    text.pop_back();
  // These ways of writing an amount are turned away before parseAmount sees them, as an OFX amount
  // has its sign in front.
  if (text.find_first_of("$()") != std::string::npos || text.ends_with('-')) return std::nullopt;
  return parseAmount(text);
}

// YYYYMMDD, then perhaps a time and a zone, which do not move the day the bank
// gives. The zero date for an empty text; nothing when it is no date.
std::optional<PackedDate> ofxDate(const std::string& text) {
  // A transaction without a date is therefore kept with the zero date, not refused.
  if (text.empty()) return PackedDate{};
  if (text.size() < 8) return std::nullopt;
  for (std::size_t k = 0; k < 8; ++k)
    if (!std::isdigit(static_cast<unsigned char>(text[k]))) return std::nullopt;
  // The eight characters are known to be digits here, so stoi cannot throw.
  const int year = std::stoi(text.substr(0, 4));
  const int month = std::stoi(text.substr(4, 2));
  const int day = std::stoi(text.substr(6, 2));
  if (year < 1901 || year > 2079) return std::nullopt;
  // The date is packed with its year counted from 1900 (2024 is 124), then unpacked again: a day
  // that has no day number, or that comes back as another month or day, is refused.
  const PackedDate date = packDate(month, day, year - 1900);
  const DateParts back = unpackDate(date);
  if (dayNumber(date) == 0 || back.month != month || back.day != day) return std::nullopt;
  return date;
}

// The bank's error reply: a status whose code is not 0 and whose severity
// says error, or that comes without the statement.
std::optional<std::string> errorReply(const OfxElement* response, bool statementFollows) {
  const OfxElement* status = response == nullptr ? nullptr : response->child("STATUS");
  if (status == nullptr) return std::nullopt;
  const std::string code = statementText(status->text("CODE"));
  // No code, "0" and "000" all count as success.
  if (code.empty() || code.find_first_not_of('0') == std::string::npos) return std::nullopt;
  // With a statement present, a code that is not 0 refuses the file only at severity ERROR, so a
  // mere warning does not cost the user the statement.
  if (statementFollows && statementText(status->text("SEVERITY")) != "ERROR") return std::nullopt;
  const std::string message = statementText(status->text("MESSAGE"));
  return "is the bank's error reply " + code + (message.empty() ? "" : ": \"" + message + "\"") +
         "; it holds no statement";
}

std::variant<StatementItem, std::string> transactionOf(const OfxElement& transaction) {
  StatementItem item;
  const std::string amount = statementText(transaction.text("TRNAMT"));
  const std::optional<std::int64_t> cents = ofxAmount(amount);
  if (!cents)
    return amount.empty() ? std::string("holds a transaction without an amount")
                          : "holds a transaction whose amount \"" + amount + "\" cannot be read";
  item.cents = *cents;
  const std::string posted = statementText(transaction.text("DTPOSTED"));
  const std::optional<PackedDate> date = ofxDate(posted);
  if (!date) return "holds a transaction whose date \"" + posted + "\" cannot be read";
  item.date = *date;
  item.checkNumber = statementText(transaction.text("CHECKNUM"));
  // Some banks give a check's number only as its reference.
  if (item.checkNumber.empty() && statementText(transaction.text("TRNTYPE")) == "CHECK")
    item.checkNumber = statementText(transaction.text("REFNUM"));
  // The first of NAME, the payee's NAME and MEMO that holds text is used; a transaction with none
  // of them is kept with an empty description.
  item.description = statementText(transaction.text("NAME"));
  if (const OfxElement* payee = transaction.child("PAYEE"); item.description.empty() && payee)
    item.description = statementText(payee->text("NAME"));
  if (item.description.empty()) item.description = statementText(transaction.text("MEMO"));
  return item;
}

// The result serves only to tell accounts apart. A number that is missing leaves its place empty
// between the spaces, and a statement without the aggregate gives "", which still counts as an
// account in the caller's set.
std::string accountOf(const OfxElement& statement, const char* aggregate) {
  const OfxElement* account = statement.child(aggregate);
  if (account == nullptr) return "";
  return statementText(account->text("BANKID")) + " " + statementText(account->text("BROKERID")) +
         " " + statementText(account->text("ACCTID"));
}
}  // namespace

bool looksLikeOfx(std::string_view start) {
  return start.find("OFXHEADER") != std::string_view::npos ||
         start.find("<OFX>") != std::string_view::npos ||
         start.find("<ofx>") != std::string_view::npos;
}

std::variant<Statement, std::string> readOfxStatement(std::string_view text) {
  auto read = readOfxElements(text);
  if (const auto* problem = std::get_if<std::string>(&read)) return *problem;
  // A reference into read, as are the element pointers below, so read must stay alive and
  // unchanged until the end.
  const OfxElement& ofx = std::get<OfxElement>(read);
  const OfxElement* signOn = ofx.child("SIGNONMSGSRSV1");
  if (auto reply = errorReply(signOn ? signOn->child("SONRS") : nullptr, false)) return *reply;

  Statement statement;
  // Two statements of the same account count once here, and their transactions are joined in
  // statement.items.
  std::set<std::string> accounts;
  for (const StatementSet& set : kSets) {
    const OfxElement* messages = ofx.child(set.messages);
    if (messages == nullptr) continue;
    for (const OfxElement& response : messages->children) {
      if (response.name != set.response) continue;
      const OfxElement* found = response.child(set.statement);
      // Asked before the test for a missing statement, since an error reply often comes without
      // one; a response with neither an error nor a statement is passed over.
      if (auto reply = errorReply(&response, found != nullptr)) return *reply;
      if (found == nullptr) continue;
      accounts.insert(accountOf(*found, set.account));
      statement.account = set.kind;
      const OfxElement* list =
          found->child(set.kind == StatementAccount::Investment ? "INVTRANLIST" : "BANKTRANLIST");
      if (list != nullptr)
        for (const OfxElement& transaction : list->children) {
          if (transaction.name != "STMTTRN") continue;
          auto item = transactionOf(transaction);
          if (const auto* problem = std::get_if<std::string>(&item)) return *problem;
          statement.items.push_back(std::get<StatementItem>(std::move(item)));
        }
      // Each statement starts without a balance, so the result has that of the last one read,
      // never one left over from an earlier statement.
      statement.closingBalance.reset();
      if (const OfxElement* ledger = found->child("LEDGERBAL")) {
        const std::string balance = statementText(ledger->text("BALAMT"));
        if (!balance.empty()) {
          statement.closingBalance = ofxAmount(balance);
          if (!statement.closingBalance)
            return "holds a closing balance \"" + balance + "\" that cannot be read";
        }
      }
    }
  }
  // A statement without transactions has put its account in the set, so it is not refused here.
  if (accounts.empty()) return std::string("holds no statement");
  if (accounts.size() > 1)
    return "holds the statements of " + std::to_string(accounts.size()) +
           " accounts; give one account's statement";
  return statement;
}

}  // namespace tallyup
