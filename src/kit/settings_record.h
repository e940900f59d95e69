#pragma once
// The settings file TALLYUP.INI as records: 256-byte records; record 1 holds
// the settings, records 2 to 4 the user's names for business account codes.
// The names of the codes, built in and as the user renamed them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/record_file.h"

namespace tallyup {

inline constexpr int kSettingsRecordLength = 256;
inline constexpr const char* kSettingsFileName = "TALLYUP.INI";

struct SubCode {
  std::int16_t code = 0;
  std::int32_t amount = 0;  // cents
  std::string payee;        // 12 characters as stored
  std::string purpose;      // 12 characters as stored
};

// Record 1, field by field at its offset.
struct Settings {
  std::int16_t bankAccounts = 0;
  std::int16_t commandCode = 0;
  std::int32_t commandAmount = 0;  // cents
  SubCode sub[3];                  // A, B, C
  std::string taxCode43;           // 32 characters as stored
  std::string taxCode44;
  std::string colourMonitor;  // 1 character as stored
  std::int16_t linesPerPage = 0;
  std::int16_t pageWidth = 0;

  // A text holding a control byte, other than the zero bytes of a field never
  // written, reads as empty: bytes no one typed, from a damaged file.
  static Settings decode(const RecordBytes& record);
  // Texts blank-padded to their widths; the unused bytes 167 to 255 are zeros.
  RecordBytes encode() const;
};

// Record n of a settings file opened so: all zero bytes when it has no whole
// record n (never written, or the torn end of a damaged file).
RecordBytes settingsRecord(const RecordFile& file, int n);

// A value of record 1 that would make a screen or a report misbehave: more
// bank accounts than the one digit of a bank file name and the account
// question hold (0 to 9), a negative number of printer lines per page, a page
// width other than 80 or 132 (or 0, never written). field is the record's
// field number, which is also the initialization form's.
struct SettingsProblem {
  int field;
  std::string message;
};
std::optional<SettingsProblem> settingsProblem(const Settings& settings);

// Where the user's name for a business account code is kept: the record and
// the offset of its 25-byte slot. Only codes 11 to 33 have a slot.
inline constexpr std::size_t kAccountNameLength = 25;
struct AccountNameSlot {
  int record;
  std::size_t offset;
};
std::optional<AccountNameSlot> accountNameSlot(int code);

// What the slot of code's name holds for the name typed: blanks (empty) when
// it is the built-in name, whole or cut to the slot, else the name without
// trailing blanks.
std::string storedAccountName(int code, const std::string& typed);

// Records 2, 3 and 4 of the settings file, where the names are kept.
struct AccountNameRecords {
  static constexpr int kFirst = 2;
  std::array<RecordBytes, 3> bytes;

  RecordBytes& record(int n) { return bytes[static_cast<std::size_t>(n - kFirst)]; }
  const RecordBytes& record(int n) const { return bytes[static_cast<std::size_t>(n - kFirst)]; }
};

// The 40 account code names (index 1..40; index 0 is empty): the user's name
// where its slot holds one, else the built-in name. A blank slot, one never
// written (starting with a zero byte) and one that holds the built-in name cut
// to the slot keep the built-in name, and so does one holding a control byte.
std::vector<std::string> accountNamesOf(const AccountNameRecords& records);

// Records 2 to 4 of the settings file (zero bytes where it has no whole one).
AccountNameRecords accountNameRecordsOf(const RecordFile& settings);

// Puts the name typed for code into its slot (storedAccountName); the number
// of the record it changed, or nothing for a code without a slot.
std::optional<int> putAccountName(AccountNameRecords& records, int code, const std::string& typed);

// The built-in names.
const std::vector<std::string>& builtInAccountNames();  // 40 names, index 0 is code 1
const std::vector<std::string>& builtInTaxCodeNames();  // 42 names, index 0 is code 1

}  // namespace tallyup
