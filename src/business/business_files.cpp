#include "business/business_files.h"

#include "business/business_lists.h"
#include "kit/prompts.h"

namespace tallyup {

namespace {
template <typename Record>
std::optional<BusinessFile<Record>> openFile(App& app, const std::string& name, int length) {
  RecordFile file(name, length);
  if (!file.isOpen()) {
    showMessage(app, name + " cannot be opened.");
    return std::nullopt;
  }
  return BusinessFile<Record>(std::move(file));
}
}  // namespace

std::optional<JournalFile> openJournalFile(App& app, const Business& business) {
  return openFile<JournalRecord>(app, journalFileName(app, business), kJournalRecordLength);
}

std::optional<ProjectFile> openProjectFile(App& app, const Business& business) {
  return openFile<ProjectRecord>(app, projectFileName(app, business), kProjectRecordLength);
}

bool writeJournalRecord(JournalFile& file, const JournalFormTexts& values, int recordNumber) {
  const std::optional<JournalRecord> record = journalRecordFromTexts(values);
  return record && file.write(recordNumber, *record);
}

bool writeProjectRecord(ProjectFile& file, const ProjectFormTexts& values, int recordNumber) {
  return file.write(recordNumber, projectRecordFromTexts(values));
}

void loadProjectNames(App& app, Business& business) {
  business.projectNames.assign(1, "Overhead");
  business.projectCount = 0;
  if (std::optional<ProjectFile> file = openProjectFile(app, business)) {
    business.projectCount = std::min(file->count(), kMostProjectRecords);
    for (int r = 1; r <= business.projectCount; ++r)
      business.projectNames.push_back(nulAsEmpty(file->read(r).name));
  }
  business.projectNamesLoaded = true;
}

}  // namespace tallyup
