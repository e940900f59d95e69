/*
 * Turns the fixed-offset bytes of the settings records into values and names, and back. Record 1
 * passes through Settings::decode and encode, which share one set of offsets; records 2 to 4 hold
 * the account names that can be changed, found through accountNameSlot. accountNamesOf lays the
 * stored names over the built-in ones and putAccountName fills a slot; both ask storedAccountName
 * whether a name differs from the built-in one, so that a blank slot stands for the built-in name.
 */
#include "kit/settings_record.h"

#include <algorithm>

#include "kit/record_text.h"
#include "runtime/field_codec.h"

namespace tallyup {

namespace {

// Record 1 offsets.
constexpr std::size_t kBankAccounts = 0;
constexpr std::size_t kCommandCode = 2;
constexpr std::size_t kCommandAmount = 4;
// Each block is 30 bytes: code 2, amount 4, payee 12, purpose 12. The third one ends at 98, where
// the name of tax code 43 begins, so no field can grow without moving those after it.
constexpr std::size_t kSubCodeBase[3] = {8, 38, 68};
constexpr std::size_t kSubAmount = 2;  // from the sub-code's base
constexpr std::size_t kSubPayee = 6;
constexpr std::size_t kSubPurpose = 18;
constexpr std::size_t kSubTextLength = 12;
constexpr std::size_t kTaxCode43 = 98;
constexpr std::size_t kTaxCode44 = 130;
constexpr std::size_t kTaxCodeNameLength = 32;
constexpr std::size_t kColourMonitor = 162;
constexpr std::size_t kLinesPerPage = 163;
constexpr std::size_t kPageWidth = 165;

constexpr int kAccountCodes = 40;

// Trailing blanks and the zero bytes of a slot never written.
std::string withoutTrailingBlanksAndNuls(const std::string& text) {
  // The length 2 is needed: without it the string would end at its zero byte, and only blanks
  // would be stripped.
  const auto end = text.find_last_not_of(std::string(" \0", 2));
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

// A text field as stored; empty when, short of its padding, it holds a control
// byte: bytes no one typed, from a damaged file, are never shown as a name.
std::string storedText(const RecordBytes& r, std::size_t offset, std::size_t width) {
  std::string text = codec::getText(r, offset, width);
  // The padding is left out of the check only, since its zero bytes would count as control bytes;
  // the text returned still has it. The cast keeps bytes from 128 up from turning negative, and so
  // below 32, where char is signed.
  for (const char c : withoutTrailingBlanksAndNuls(text))
    if (static_cast<unsigned char>(c) < 32 || c == 127) return std::string();
  return text;
}

}  // namespace

Settings Settings::decode(const RecordBytes& stored) {
  // A short buffer reads as if the missing bytes were never written.
  RecordBytes r(kSettingsRecordLength, 0);
  std::copy_n(stored.begin(), std::min(stored.size(), r.size()), r.begin());

  Settings s;
  s.bankAccounts = codec::getInt16(r, kBankAccounts);
  s.commandCode = codec::getInt16(r, kCommandCode);
  s.commandAmount = codec::getInt32(r, kCommandAmount);
  for (int i = 0; i < 3; ++i) {
    const std::size_t base = kSubCodeBase[i];
    s.sub[i].code = codec::getInt16(r, base);
    s.sub[i].amount = codec::getInt32(r, base + kSubAmount);
    s.sub[i].payee = storedText(r, base + kSubPayee, kSubTextLength);
    s.sub[i].purpose = storedText(r, base + kSubPurpose, kSubTextLength);
  }
  s.taxCode43 = storedText(r, kTaxCode43, kTaxCodeNameLength);
  s.taxCode44 = storedText(r, kTaxCode44, kTaxCodeNameLength);
  s.colourMonitor = storedText(r, kColourMonitor, 1);
  s.linesPerPage = codec::getInt16(r, kLinesPerPage);
  s.pageWidth = codec::getInt16(r, kPageWidth);
  return s;
}

// The mirror of decode: a field added to one must be added to the other at the same offset. The
// bytes after the page width, from 167 on, come out as zeros.
RecordBytes Settings::encode() const {
  RecordBytes r(kSettingsRecordLength, 0);
  codec::putInt16(r, kBankAccounts, bankAccounts);
  codec::putInt16(r, kCommandCode, commandCode);
  codec::putInt32(r, kCommandAmount, commandAmount);
  for (int i = 0; i < 3; ++i) {
    const std::size_t base = kSubCodeBase[i];
    codec::putInt16(r, base, sub[i].code);
    codec::putInt32(r, base + kSubAmount, sub[i].amount);
    codec::putText(r, base + kSubPayee, kSubTextLength, sub[i].payee);
    codec::putText(r, base + kSubPurpose, kSubTextLength, sub[i].purpose);
  }
  codec::putText(r, kTaxCode43, kTaxCodeNameLength, taxCode43);
  codec::putText(r, kTaxCode44, kTaxCodeNameLength, taxCode44);
  codec::putText(r, kColourMonitor, 1, colourMonitor);
  codec::putInt16(r, kLinesPerPage, linesPerPage);
  codec::putInt16(r, kPageWidth, pageWidth);
  return r;
}

// Records count from 1. One past the last whole record reads as zeros, so a missing or short file
// gives the same result as a record never written.
RecordBytes settingsRecord(const RecordFile& file, int n) {
  if (n > file.wholeRecords()) return RecordBytes(kSettingsRecordLength, 0);
  return file.read(n);
}

// Gives the first problem found, in the order of the tests, or none. A record of zeros passes them
// all: the page width may be 0 as well as 80 or 132.
std::optional<SettingsProblem> settingsProblem(const Settings& s) {
  if (s.bankAccounts < 0 || s.bankAccounts > 9)
    return SettingsProblem{1, "Number of Bank accounts must be 0 to 9"};
  if (s.linesPerPage < 0) return SettingsProblem{19, "Printer Lines/Page must not be negative"};
  if (s.pageWidth != 0 && s.pageWidth != 80 && s.pageWidth != 132)
    return SettingsProblem{20, "Printer Page Width must be 80 or 132"};
  return std::nullopt;
}

// The slot is the record number and the byte offset in it: code 18 lies in record 3 at (18 - 16) *
// 25 = 50. The widest range, ten codes, takes 250 of the 256 bytes. Codes 1 to 10 and 34 to 40
// have no slot, so their names stay the built-in ones.
std::optional<AccountNameSlot> accountNameSlot(int code) {
  // Record 2 holds codes 11 to 15, record 3 codes 16 to 25, record 4 codes 26 to 33.
  struct Range {
    int record, first, last;
  };
  static constexpr Range kRanges[] = {{2, 11, 15}, {3, 16, 25}, {4, 26, 33}};
  for (const Range& range : kRanges)
    if (code >= range.first && code <= range.last)
      return AccountNameSlot{range.record,
                             static_cast<std::size_t>(code - range.first) * kAccountNameLength};
  return std::nullopt;
}

namespace {
// A built-in name as its 25-byte slot would hold it.
std::string inSlot(std::string name) {
  if (name.size() > kAccountNameLength) name.resize(kAccountNameLength);
  return name;
}
}  // namespace

// What the slot should hold for a typed name: empty when it is the built-in one, whole or cut to
// 25 characters, else the name without its trailing blanks. For code 27 both "Interest on Business
// Debts" and "Interest on Business Debt" give an empty text. A code outside 1 to 40 has no
// built-in name to compare with.
std::string storedAccountName(int code, const std::string& typed) {
  const std::string name = withoutTrailingBlanks(typed);
  const std::vector<std::string>& builtIn = builtInAccountNames();
  if (code >= 1 && code <= kAccountCodes) {
    const std::string& own = builtIn[static_cast<std::size_t>(code - 1)];
    // A name left as it came keeps the slot blank: the built-in one may be
    // longer than the slot (code 27's is 26 characters) and would lose its end.
    if (name == own || name == inSlot(own)) return std::string();
  }
  return name;
}

std::vector<std::string> accountNamesOf(const AccountNameRecords& records) {
  const std::vector<std::string>& builtIn = builtInAccountNames();
  // Index 0 is a filler, so that names[code] is the name of the code.
  std::vector<std::string> names(1, std::string());
  names.insert(names.end(), builtIn.begin(), builtIn.end());
  for (int code = 1; code <= kAccountCodes; ++code) {
    const auto slot = accountNameSlot(code);
    if (!slot) continue;
    const std::string name = withoutTrailingBlanksAndNuls(
        storedText(records.record(slot->record), slot->offset, kAccountNameLength));
    // A slot that is blank, damaged or merely repeats the built-in name leaves the full built-in
    // one in place, even where the slot holds it cut short.
    if (!name.empty() && name[0] != '\0' && !storedAccountName(code, name).empty())
      names[static_cast<std::size_t>(code)] = name;
  }
  return names;
}

// Changes the record in memory only and returns its number, which tells the caller which record to
// write; none when the code has no slot. Typing the built-in name again blanks the slot and so
// undoes an earlier change.
std::optional<int> putAccountName(AccountNameRecords& records, int code, const std::string& typed) {
  const auto slot = accountNameSlot(code);
  if (!slot) return std::nullopt;
  RecordBytes& record = records.record(slot->record);
  record.resize(kSettingsRecordLength, 0);
  codec::putText(record, slot->offset, kAccountNameLength, storedAccountName(code, typed));
  return slot->record;
}

AccountNameRecords accountNameRecordsOf(const RecordFile& settings) {
  AccountNameRecords records;
  for (std::size_t k = 0; k < records.bytes.size(); ++k)
    records.bytes[k] = settingsRecord(settings, AccountNameRecords::kFirst + static_cast<int>(k));
  return records;
}

// The order is the numbering: code n stands at index n - 1, so a name put in or taken out would
// rename the codes after it. There must be 40, as storedAccountName indexes up to that code. The
// list is built on the first call and lives to the program's end, so references to it stay valid.
const std::vector<std::string>& builtInAccountNames() {
  static const std::vector<std::string> names = {
      "Cash",
      "Receivables",
      "Inventory",
      "Equipment",
      "Investments",
      "Miscellaneous Assets",
      "Payables",
      "Notes",
      "Long Term Payables",
      "Proprietor",
      "Service Fees",
      "Royalties",
      "Dividend/Interest Income",
      "Net Sales",
      "Other Revenue",
      "Advertising",
      "Bad Debts",
      "Bank Service Charges",
      "Car & Truck Expenses",
      "Commissions",
      "Depletion",
      "Depreciation",
      "Dues & Publications",
      "Software and Updates",
      "Freight",
      "Insurance",
      "Interest on Business Debts",
      "Laundry & Cleaning",
      "Legal & Prof. Services",
      "Office Expense",
      "Penson/Profit Sharing",
      "Rent on Bus. Prop.",
      "Repairs",
      "Supplies",
      "Taxes",
      "Travel & Entertainment",
      "Utilities & Telephone",
      "Wages",
      "Postage",
      "Other Expenses",
  };
  return names;
}

// Codes 1 to 42 in order, again at index n - 1. The list must keep its 42 names: loadTaxCodeNames
// appends the two names from record 1 right after it, and they have to land on 43 and 44.
const std::vector<std::string>& builtInTaxCodeNames() {
  static const std::vector<std::string> names = {
      "Wages, Salaries, Tips",
      "Taxable Interest Income",
      "Dividend Income",
      "State/Local Tax Refunds",
      "Alimony Received",
      "Business Income (Sked C)",
      "Short Trm CapGains-Sked D",
      "Long Term CapGains-Sked D",
      "Cap Gains Distributions",
      "Other Gains (Losses)",
      "Taxable IRA Distributions",
      "Taxable Pensions/Annuities",
      "Rents, Royalties (Sked E)",
      "Unemployment Compensation",
      "Taxable Soc Sec Benefits",
      "Other Income",
      "IRA Deduction",
      "Spouse's IRA Deduction",
      "Keogh Retirement Plan",
      "Alimony Paid",
      "Child Care Credit",
      "Other Tax Credits",
      "Self-Employment Tax",
      "Alternative Minimum Tax",
      "Tax on IRA",
      "Fed Income Tax Withheld",
      "Estimated Taxes Paid",
      "Other Payments",
      "Medicine,Drugs,Drs,Hosp",
      "Other Medical",
      "State/Local Income Taxes",
      "Real Estate Taxes",
      "Other Taxes (Pers Prop)",
      "Ded'ble Mortgage Interest",
      "Ded'ble Investment Int.",
      "Cash Contributions",
      "Other Contributions",
      "Theft & Casualty Losses",
      "Moving Expenses",
      "Employee Expns/Union Dues",
      "Other Expenses",
      "Other Misc. Deductions",
  };
  return names;
}

}  // namespace tallyup
