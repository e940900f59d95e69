#pragma once
// The two files of a business: the journal dataPath + name + ".ACC" and the
// project file dataPath + name + ".PRJ", each created empty when it is first
// opened, and the form texts written into their records.
#include <optional>

#include "business/business.h"
#include "business/journal_form.h"
#include "business/journal_record.h"
#include "business/project_form.h"
#include "business/project_record.h"
#include "kit/app.h"
#include "runtime/data_file.h"

namespace tallyup {

using JournalFile = DataFile<JournalRecord>;
using ProjectFile = DataFile<ProjectRecord>;

// Created empty when missing (the business file question has asked);
// nothing (after a message) when the file cannot be opened.
std::optional<JournalFile> openJournalFile(App& app, const Business& business);
std::optional<ProjectFile> openProjectFile(App& app, const Business& business);

// Record n from the eight texts of the journal form; false when a number
// does not fit its field (nothing is written) or the write failed.
bool writeJournalRecord(JournalFile& file, const JournalFormTexts& values, int recordNumber);

// Record n from the nine texts of the project form; false when the write failed.
bool writeProjectRecord(ProjectFile& file, const ProjectFormTexts& values, int recordNumber);

}  // namespace tallyup
