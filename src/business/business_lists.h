#pragma once
// The pick lists of the account codes and of the business's projects.
#include "business/business.h"
#include "kit/app.h"

namespace tallyup {

// Fills the project name list from the project file (at most 99 records).
void loadProjectNames(App& app, Business& business);

// Item c is c as PRINT writes it, "-" and the name of code c; the names are
// loaded first if this run has not loaded them. Returns the code or 0.
int pickAccountCode(App& app);

// Projects 1 to the last one (project 0, the business itself, is not
// offered), loaded first if needed. Returns the project number or 0.
int pickProject(App& app, Business& business);

// The name a report shows for a project: "Overhead" for 0.
std::string projectName(const Business& business, int project);

}  // namespace tallyup
