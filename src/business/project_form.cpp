/*
 * Describes the project form and converts between its nine texts and a ProjectRecord. The table,
 * the two conversions and the date check all go by the same field order.
 */
#include "business/project_form.h"

#include "kit/conversions.h"
#include "kit/date_field.h"
#include "kit/record_text.h"

namespace tallyup {

namespace {
// A list with fewer than nine texts reads as if the rest were empty.
std::string text(const ProjectFormTexts& values, std::size_t k) {
  return k < values.size() ? values[k] : std::string();
}

constexpr std::size_t kStarted = 6;
constexpr std::size_t kFinished = 7;
}  // namespace

const std::vector<FormField>& projectFormTable() {
  // The order of the rows decides the place of each text: moving or adding one also means changing
  // kStarted, kFinished, the 8 of the status and the list in projectFormTexts.
  static const std::vector<FormField> table = {
      {"Project Name", 20, 7, 5, 51, std::string(20, '?')},
      {"Client/Company Name", 30, 9, 5, 52, std::string(29, '?')},
      {"Street Address", 30, 11, 5, 52, std::string(29, '?')},
      {"City", 16, 13, 5, 53, std::string(16, '?')},
      {"State", 2, 13, 40, 54, "??"},
      {"ZIP Code", 10, 13, 60, 55, std::string(10, '?')},
      {"Date Project Started", kDateFieldWidth, 15, 5, 56, kDateFieldMask},
      {"Date Project Finished", kDateFieldWidth, 15, 40, 57, kDateFieldMask},
      {"Status (P=Pending, I=In Progress, C=Completed)", 1, 17, 5, 58, "?"},
  };
  return table;
}

ProjectRecord projectRecordFromTexts(const ProjectFormTexts& values) {
  ProjectRecord p;
  // The first six texts in form order, so that text k goes to the k-th pointer.
  std::string* const texts[] = {&p.name, &p.company, &p.street, &p.city, &p.state, &p.zip};
  for (std::size_t k = 0; k < std::size(texts); ++k)
    *texts[k] = withoutTrailingBlanks(text(values, k));
  p.started = parseDate(text(values, kStarted));
  p.finished = parseDate(text(values, kFinished));
  p.status = upperCased(text(values, 8));
  return p;
}

std::optional<FormTextsProblem> projectTextsProblem(const ProjectFormTexts& values) {
  // The start date is checked first and the first problem ends the check. Fields count from 1 and
  // texts from 0, so the finish date, text 7, is reported as field 8.
  for (const std::size_t k : {kStarted, kFinished})
    if (const auto problem = dateFieldProblem(text(values, k)))
      return FormTextsProblem{static_cast<int>(k) + 1, *problem};
  return std::nullopt;
}

ProjectFormTexts projectFormTexts(const ProjectRecord& p) {
  return {nulAsEmpty(p.name),          nulAsEmpty(p.company),        nulAsEmpty(p.street),
          nulAsEmpty(p.city),          nulAsEmpty(p.state),          nulAsEmpty(p.zip),
          editableDateText(p.started), editableDateText(p.finished), nulAsEmpty(p.status)};
}

}  // namespace tallyup
