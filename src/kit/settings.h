#pragma once
// The settings file TALLYUP.INI: 256-byte records; record 1 holds the
// settings, records 2 to 4 the user's names for business account codes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kit/app.h"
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

  static Settings decode(const RecordBytes& record);
  // Texts blank-padded to their widths; the unused bytes 167 to 255 are zeros.
  RecordBytes encode() const;
};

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

// dataPath + "TALLYUP.INI", opened for reading with 256-byte records. A
// missing file is not created: it reads as zero bytes.
RecordFile openSettingsFile(App& app);

// Record n of the settings file replaced by the bytes, the other records
// kept: the whole file is written beside it and renamed into place, so that
// a failed write (on the first run too) leaves the file as it was.
// FileProblem::None when done.
FileProblem writeSettingsRecord(App& app, int n, const RecordBytes& record);
// The same for several records (number, bytes), all of them or none.
using SettingsRecords = std::vector<std::pair<int, RecordBytes>>;
FileProblem writeSettingsRecords(App& app, const SettingsRecords& records);

// Record 1 of the settings file (all zero bytes when it was never written).
Settings readSettings(App& app);

// Reads record 1 and puts colourMonitor, linesPerPage, pageWidth, the colour
// scheme and the number of bank accounts in force.
void loadSettings(App& app);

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

// The 40 account code names (index 1..40) and the 44 tax code names (1..44)
// into the App, with their loaded flags.
void loadAccountNames(App& app);
void loadTaxCodeNames(App& app);

// The built-in names.
const std::vector<std::string>& builtInAccountNames();  // 40 names, index 0 is code 1
const std::vector<std::string>& builtInTaxCodeNames();  // 42 names, index 0 is code 1

}  // namespace tallyup
