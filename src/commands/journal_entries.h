#pragma once
// The entries of the exported journal, as hledger and ledger read it, one
// record at a time: every bank transaction between assets:bank:N and an
// income or expense account named from its tax code or budget code; the tax
// records as tagged entries of unbalanced postings under taxes:; a business
// journal's postings between its accounts. The accounts posted to are kept,
// to be declared once every entry is written.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

#include "commands/export_sink.h"
#include "commands/year_files.h"

namespace tallyup {

class JournalEntries {
 public:
  JournalEntries(ExportSink& sink, const YearFiles& files) : sink_(sink), files_(files) {}

  // The title and the style of the amounts.
  void header();
  // The balance the bank file carried into the year, from equity:opening balances.
  void carriedBalance(const BankAccountFile& bank, std::int64_t cents, const std::string& date);
  // Record n of the bank file; record 1, a deposit without a tax code, is the
  // opening deposit and comes from equity:opening balances. With
  // assertBalance the record's balance field is asserted after it.
  void bankRecord(const BankAccountFile& bank, int n, const BankRecord& record, bool assertBalance);
  void taxRecord(int n, const TaxRecord& record);
  void journalRecord(const BusinessFile& business, int n, const JournalRecord& record);
  // The bank file's balance as the program has it (the last record's),
  // asserted after the corrections of it that no transaction carries.
  void closingBalance(const BankAccountFile& bank, std::int64_t corrections, std::int32_t balance,
                      const std::string& date);
  // Every account posted to, declared.
  void declareAccounts();

 private:
  // The date line's start: the date (a record without one on the year's
  // first day, said in a comment line before it) and a blank.
  void date(const PackedDate& date);
  void date(const std::string& date);
  // An account's posting line up to its amount, the amount and its end.
  void posting(const std::string& account, std::int64_t cents);
  void postingStart(const std::string& account);
  // The account a name is made into once, declared at the end.
  const std::string& account(std::string name);
  const std::string& bankAccount(const BankAccountFile& bank);
  const std::string& counterAccount(const BankRecord& record, int n);
  const std::string& taxAccount(int code);
  const std::string& businessAccount(const BusinessFile& business, int code);

  ExportSink& sink_;
  const YearFiles& files_;
  std::set<std::string> accounts_;
  int lastDay_ = 0;
  std::string lastDate_;
  std::unordered_map<int, const std::string*> bankAccounts_;
  std::unordered_map<std::uint64_t, const std::string*> counterAccounts_;
  std::unordered_map<int, const std::string*> taxAccounts_;
  std::map<std::pair<const BusinessFile*, int>, const std::string*> businessAccounts_;
};

}  // namespace tallyup
