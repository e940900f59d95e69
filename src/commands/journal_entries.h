#pragma once
// The entries of the exported journal, as hledger and ledger read it, one
// record at a time: every bank transaction between assets:bank:N and an
// income or expense account named from its tax code or budget code; the tax
// records as tagged entries of unbalanced postings under taxes:; a business
// journal's postings between its accounts. The accounts posted to are kept,
// to be declared once every entry is written.
#include <cstdint>
#include <set>
#include <string>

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

  // The date of an entry: ISO, or for a record without one the year's first day.
  std::string dateOf(const PackedDate& date) const;

 private:
  void head(const PackedDate& date, const std::string& rest);
  void head(const std::string& date, const std::string& rest);
  void posting(const std::string& account, std::int64_t cents, const std::string& after = "");
  std::string counterAccount(const BankRecord& record, int n) const;
  std::string businessAccount(const std::string& business, int code) const;

  ExportSink& sink_;
  const YearFiles& files_;
  std::set<std::string> accounts_;
};

}  // namespace tallyup
