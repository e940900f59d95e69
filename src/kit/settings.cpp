#include "kit/settings.h"

#include <algorithm>

#include "kit/conversions.h"
#include "runtime/atomic_rewrite.h"

namespace tallyup {

RecordFile openSettingsFile(App& app) {
  return RecordFile(app.shared.dataPath + kSettingsFileName, kSettingsRecordLength,
                    FileAccess::Read, app.fileCalls);
}

FileProblem writeSettingsRecord(App& app, int n, const RecordBytes& record) {
  return writeSettingsRecords(app, {{n, record}});
}

FileProblem writeSettingsRecords(App& app, const SettingsRecords& records) {
  const RecordFile file = openSettingsFile(app);
  if (!file.isOpen() && file.problem() != FileProblem::Missing) return file.problem();
  int count = file.count();
  for (const auto& [n, record] : records) {
    if (n < 1) return FileProblem::Failed;
    count = std::max(count, n);
  }
  RecordBytes bytes = file.readRecords(1, count);
  for (const auto& [n, record] : records) {
    const auto at = static_cast<std::size_t>(n - 1) * kSettingsRecordLength;
    std::copy_n(record.begin(), std::min<std::size_t>(record.size(), kSettingsRecordLength),
                bytes.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return rewriteFile(app.shared.dataPath + kSettingsFileName,
                     std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                     app.fileCalls);
}

Settings readSettings(App& app) {
  return Settings::decode(openSettingsFile(app).read(1));
}

void loadSettings(App& app) {
  const Settings settings = readSettings(app);
  SharedState& s = app.shared;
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
  app.taxCodeNames.assign(1, std::string());
  app.taxCodeNames.insert(app.taxCodeNames.end(), builtIn.begin(), builtIn.end());
  const Settings settings = readSettings(app);
  app.taxCodeNames.push_back(settings.taxCode43);
  app.taxCodeNames.push_back(settings.taxCode44);
  app.taxCodeNamesLoaded = true;
}

}  // namespace tallyup
