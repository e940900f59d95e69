/*
 * Writes a year's bank, tax and business records as CSV rows, one table per function. Each
 * function sends its header first, then walks the records with forEach and passes every row
 * through csvLine, which appends to the sink's text and reports the row to the sink. Rows
 * therefore go out as they are read, without a whole table being built here.
 */
#include "commands/books_csv.h"

#include <string>

#include "commands/export_text.h"

namespace tallyup {

namespace {
void csvLine(ExportSink& sink, std::initializer_list<std::string> fields) {
  std::string& text = sink.text();
  // A flag rather than a test for empty text, since the sink's text may already hold something
  // before this row.
  bool first = true;
  for (const std::string& field : fields) {
    if (!first) text += ',';
    text += csvField(field);
    first = false;
  }
  text += "\r\n";
  // Called only once the line ending is in place, so the sink is told of whole rows.
  sink.written();
}
}  // namespace

void writeBankCsv(ExportSink& sink, const YearFiles& files) {
  csvLine(sink, {"account", "record", "date", "type", "check", "budget_code", "amount", "tax_code",
                 "tax_code_name", "payee", "purpose", "status", "balance"});
  for (const BankAccountFile& bank : files.banks)
    bank.file.forEach([&](int n, const BankRecord& r) {
      csvLine(sink,
              {std::to_string(bank.account), std::to_string(n), isoDate(r.date), exportText(r.type),
               std::to_string(r.checkNumber), exportText(r.budgetCode), amountText(r.amount),
               std::to_string(r.taxCode),
               exportText(r.taxCode != 0 ? CodeNames::of(files.names.taxCodes, r.taxCode) : ""),
               exportText(r.payee), exportText(r.purpose), exportText(r.status),
               amountText(r.balance)});
    });
}

void writeTaxCsv(ExportSink& sink, const YearFiles& files) {
  csvLine(sink, {"record", "date", "tax_code", "tax_code_name", "amount", "payee", "purpose"});
  // Without tax records the table is still written, with its header alone.
  if (!files.taxes) return;
  files.taxes->forEach([&](int n, const TaxRecord& r) {
    csvLine(sink, {std::to_string(n), isoDate(r.date), std::to_string(r.code),
                   exportText(CodeNames::of(files.names.taxCodes, r.code)), amountText(r.amount),
                   exportText(r.payee), exportText(r.purpose)});
  });
}

std::vector<LeftOut> writeBusinessCsv(ExportSink& sink, const YearFiles& files) {
  csvLine(sink, {"business", "record", "date", "amount", "debit_code", "debit_account",
                 "credit_code", "credit_account", "project", "reference", "payee", "remarks"});
  std::vector<LeftOut> leftOut;
  for (const BusinessFile& business : files.businesses) {
    // One LeftOut per journal, gathering the numbers of its undated records.
    LeftOut undated{business.fileName, {}};
    business.file.forEach([&](int n, const JournalRecord& r) {
      // Has to come before the holds test, whose early return would otherwise skip the note.
      if (dayNumber(r.date) == 0) undated.records.push_back(n);
      if (!files.holds(r)) return;
      csvLine(sink, {business.name, std::to_string(n), isoDate(r.date), amountText(r.amount),
                     std::to_string(r.debitCode),
                     exportText(CodeNames::of(files.names.accounts, r.debitCode)),
                     std::to_string(r.creditCode),
                     exportText(CodeNames::of(files.names.accounts, r.creditCode)),
                     std::to_string(r.project), exportText(r.reference), exportText(r.payee),
                     exportText(r.remarks)});
    });
    // Journals with no undated record are not reported, so an empty result means that none was
    // found.
    if (!undated.records.empty()) leftOut.push_back(std::move(undated));
  }
  return leftOut;
}

}  // namespace tallyup
