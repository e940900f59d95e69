/*
 * Opens the journal and project files of a business, writes form texts into their records and
 * fills the project name list.
 */
#include "business/business_files.h"

#include "business/business_lists.h"
#include "kit/open_data_file.h"

namespace tallyup {

std::optional<JournalFile> openJournalFile(App& app, const Business& business) {
  return openDataFile<JournalRecord>(app, journalFileName(app, business), WhenMissing::Create);
}

std::optional<ProjectFile> openProjectFile(App& app, const Business& business) {
  return openDataFile<ProjectRecord>(app, projectFileName(app, business), WhenMissing::Create);
}

bool writeJournalRecord(JournalFile& file, const JournalFormTexts& values, int recordNumber) {
  const std::optional<JournalRecord> record = journalRecordFromTexts(values);
  // Without a record the && stops before the write, so what is stored under that number stays.
  return record && file.write(recordNumber, *record);
}

bool writeProjectRecord(ProjectFile& file, const ProjectFormTexts& values, int recordNumber) {
  return file.write(recordNumber, projectRecordFromTexts(values));
}

void loadProjectNames(App& app, Business& business) {
  // assign drops the names of an earlier load, so loading again does not double them.
  business.projectNames.assign(1, "Overhead");
  business.projectCount = 0;
  if (std::optional<ProjectFile> file = openProjectFile(app, business)) {
    business.projectCount = std::min(file->count(), kMostProjectRecords);
    // Record r must land at element r, as projectName relies on it.
    for (int r = 1; r <= business.projectCount; ++r)
      business.projectNames.push_back(nulAsEmpty(file->read(r).name));
  }
  // Set even when the file did not open: the list then holds Overhead alone and pickProject does
  // not load again.
  business.projectNamesLoaded = true;
}

}  // namespace tallyup
