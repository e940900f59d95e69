/*
 * Reads the settings file into the program's shared state and rewrites it as a run of equal-length
 * records. Writes pass through changeSettingsRecords, which hands changeFile a function that turns
 * the old bytes into the new ones; writeSettingsRecords only supplies the edit. The load functions
 * open the file afresh, so they take up what was last written.
 */
#include "kit/settings.h"

#include <algorithm>

#include "kit/conversions.h"
#include "runtime/atomic_rewrite.h"

namespace tallyup {

RecordFile openSettingsFile(App& app) {
  return RecordFile(app.shared.dataPath + kSettingsFileName, kSettingsRecordLength,
                    FileAccess::Read, app.fileCalls);
}

FileProblem changeSettingsRecords(App& app, int count, const SettingsChange& change) {
  const auto length = static_cast<std::size_t>(kSettingsRecordLength);
  return changeFile(
      app.shared.dataPath + kSettingsFileName,
      [&](const std::optional<std::string>& old) -> std::variant<std::string, FileProblem> {
        const std::string bytes = old.value_or("");
        // Only whole records: the torn end of a damaged file is left out.
        std::vector<RecordBytes> records(
            std::max(bytes.size() / length, static_cast<std::size_t>(std::max(count, 0))),
            RecordBytes(length, 0));
        // With a 600-byte file and a count of 4, two whole records are copied, two stay zero and
        // the last 88 bytes are dropped.
        for (std::size_t k = 0; k < bytes.size() / length; ++k)
          std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(k * length), length,
                      records[k].begin());
        if (const FileProblem problem = change(records); problem != FileProblem::None)
          return problem;
        std::string written;
        for (RecordBytes& record : records) {
          // change may have resized a record; it must be 256 bytes again, or the records after it
          // would shift.
          record.resize(length, 0);
          written.append(record.begin(), record.end());
        }
        return written;
      },
      app.fileCalls);
}

FileProblem writeSettingsRecords(App& app, const SettingsRecords& records) {
  int count = 0;
  for (const auto& [n, record] : records) {
    // Refused before the file is touched: n - 1 below would wrap round to a huge index.
    if (n < 1) return FileProblem::Failed;
    count = std::max(count, n);
  }
  return changeSettingsRecords(app, count, [&](std::vector<RecordBytes>& stored) {
    for (const auto& [n, record] : records) {
      RecordBytes& into = stored[static_cast<std::size_t>(n - 1)];
      // A short record replaces only the front of the stored one; a long one is cut.
      std::copy_n(record.begin(), std::min(record.size(), into.size()), into.begin());
    }
    return FileProblem::None;
  });
}

Settings readSettings(App& app) {
  return Settings::decode(settingsRecord(openSettingsFile(app), 1));
}

void loadSettings(App& app) {
  const Settings settings = readSettings(app);
  SharedState& s = app.shared;
  // Any stored value but "N" counts as colour, a never written one included.
  if (s.videoSegment != kMonochromeSegment && settings.colourMonitor != "N") {
    s.itemColour = 6;
    s.titleColour = 3;
    s.frameColour = 4;
    s.alertColour = 4;
  } else {
    s.itemColour = 7;
    s.titleColour = 7;
    s.frameColour = 7;
  }
  app.bankAccounts = settings.bankAccounts;
  s.colourMonitor = nulAsEmpty(settings.colourMonitor);
  s.linesPerPage = settings.linesPerPage;
  s.pageWidth = settings.pageWidth;
}

void loadAccountNames(App& app) {
  app.accountNames = accountNamesOf(accountNameRecordsOf(openSettingsFile(app)));
  app.accountNamesLoaded = true;
}

void loadTaxCodeNames(App& app) {
  const std::vector<std::string>& builtIn = builtInTaxCodeNames();
  // An empty name at index 0 makes the code itself the index: 42 built-in names, then 43 and 44.
  app.taxCodeNames.assign(1, std::string());
  app.taxCodeNames.insert(app.taxCodeNames.end(), builtIn.begin(), builtIn.end());
  const Settings settings = readSettings(app);
  app.taxCodeNames.push_back(settings.taxCode43);
  app.taxCodeNames.push_back(settings.taxCode44);
  app.taxCodeNamesLoaded = true;
}

}  // namespace tallyup
