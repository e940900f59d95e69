#pragma once
// The project entry/modify form, and its nine texts as a project record and
// back.
#include <optional>
#include <string>
#include <vector>

#include "business/form_texts.h"
#include "business/project_record.h"
#include "kit/forms.h"

namespace tallyup {

const std::vector<FormField>& projectFormTable();

// name, company, street, city, state, ZIP code, started, finished, status
using ProjectFormTexts = std::vector<std::string>;

// Texts without their trailing blanks, the dates parsed, the status in
// upper case.
ProjectRecord projectRecordFromTexts(const ProjectFormTexts& values);

// The message and field of a date whose year would be read as another year.
std::optional<FormTextsProblem> projectTextsProblem(const ProjectFormTexts& values);

// The texts as stored, the dates as texts (an empty date is 00/00/0).
ProjectFormTexts projectFormTexts(const ProjectRecord& record);

}  // namespace tallyup
