#pragma once
// The bank balance rule: what saving the bank entry form writes, for a new
// transaction or for the correction of a record. The texts are checked (the
// W/D and O/C answers, the date, the numbers), a withdrawal's amount is
// signed, the record filled and the balance carried; the screens only ask,
// call it and show the refusal.
#include <string>
#include <variant>
#include <vector>

#include "bank/bank_record.h"
#include "runtime/data_file.h"

namespace tallyup {

// What the texts are saved over, as the file holds it now.
struct BankBasis {
  // The record that carries the account's balance (0 when the file has no
  // whole record), and that record.
  int lastNumber = 0;
  BankRecord last;
  // The record the texts correct (0 for a new transaction), as it stands.
  int corrected = 0;
  BankRecord old;
};

// The basis as the file holds it now (read under its write lock, so that it
// stays so until the records are written): its last whole record, and record
// `corrected` (0 for a new transaction).
BankBasis readBankBasis(const DataFile<BankRecord>& file, int corrected = 0);

// A record to write at its number; number 0 appends it after the file's
// last record.
struct BankWrite {
  int number = 0;
  BankRecord record;
};

// Why the texts cannot be saved, and the form field to edit again (0: the
// one being edited).
struct BankRefusal {
  std::string message;
  int field = 0;
};

using BankSave = std::variant<std::vector<BankWrite>, BankRefusal>;

// The nine texts of the bank entry form saved over the basis. A new
// transaction carries the last balance plus its amount. A corrected record
// keeps its balance, and the change of its signed amount moves the balance of
// the last record (the corrected one itself when it is the last); the
// balances in between stay as they are. A balance past 32 bits is refused.
BankSave saveBankTexts(const std::vector<std::string>& typed, const BankBasis& basis);

}  // namespace tallyup
