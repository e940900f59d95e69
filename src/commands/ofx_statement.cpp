#include "commands/ofx_statement.h"

#include <libofx/libofx.h>

#include <cmath>
#include <ctime>
#include <set>

namespace tallyup {

namespace {
struct Reading {
  Statement statement;
  std::set<std::string> accounts;
  bool badAmount = false;
};

std::int64_t centsOf(double amount) {
  return std::llround(amount * 100.0);
}

bool fitsCents(double amount) {
  return std::fabs(amount) < 9.0e15;
}

// libofx gives a date without a time as a moment of that day in UTC.
PackedDate dateOf(std::time_t when) {
  std::tm parts{};
  if (gmtime_r(&when, &parts) == nullptr) return {};
  return packDate(parts.tm_mon + 1, parts.tm_mday, parts.tm_year);
}

int onTransaction(const OfxTransactionData data, void* context) {
  Reading& reading = *static_cast<Reading*>(context);
  if (!data.amount_valid || !fitsCents(data.amount)) {
    reading.badAmount = true;
    return 0;
  }
  if (data.account_id_valid) reading.accounts.insert(data.account_id);
  StatementItem item;
  item.cents = centsOf(data.amount);
  if (data.date_posted_valid) item.date = dateOf(data.date_posted);
  if (data.check_number_valid) item.checkNumber = data.check_number;
  if (data.name_valid) item.description = data.name;
  if (item.description.empty() && data.memo_valid) item.description = data.memo;
  reading.statement.items.push_back(std::move(item));
  return 0;
}

int onStatement(const OfxStatementData data, void* context) {
  Reading& reading = *static_cast<Reading*>(context);
  if (data.account_id_valid) reading.accounts.insert(data.account_id);
  if (data.ledger_balance_valid && fitsCents(data.ledger_balance))
    reading.statement.closingBalance = centsOf(data.ledger_balance);
  return 0;
}

// libofx writes its parser's notes to the terminal unless told not to.
void quietLibofx() {
  ofx_PARSER_msg = ofx_DEBUG_msg = ofx_DEBUG1_msg = ofx_DEBUG2_msg = ofx_DEBUG3_msg =
      ofx_DEBUG4_msg = ofx_DEBUG5_msg = ofx_STATUS_msg = ofx_INFO_msg = ofx_WARNING_msg =
          ofx_ERROR_msg = false;
}
}  // namespace

bool looksLikeOfx(const std::string& start) {
  return start.find("OFXHEADER") != std::string::npos || start.find("<OFX>") != std::string::npos ||
         start.find("<ofx>") != std::string::npos;
}

std::variant<Statement, std::string> readOfxStatement(const std::string& path) {
  quietLibofx();
  Reading reading;
  LibofxContextPtr context = libofx_get_new_context();
  ofx_set_transaction_cb(context, onTransaction, &reading);
  ofx_set_statement_cb(context, onStatement, &reading);
  const int status = libofx_proc_file(context, path.c_str(), OFX);
  libofx_free_context(context);
  if (status != 0) return std::string("is damaged or not an OFX statement");
  if (reading.badAmount) return std::string("holds a transaction without a readable amount");
  if (reading.accounts.size() > 1)
    return "holds the statements of " + std::to_string(reading.accounts.size()) +
           " accounts; reconcile one account's statement";
  return reading.statement;
}

}  // namespace tallyup
