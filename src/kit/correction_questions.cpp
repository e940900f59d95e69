/*
 * Asks whether and which listed record to correct, and takes the write lock for saving it. The
 * lock is only granted while the record still matches what the form showed; otherwise the user
 * gets a message and the caller learns whether to list again or keep the form.
 */
#include "kit/correction_questions.h"

#include "kit/conversions.h"
#include "kit/field_editor.h"
#include "kit/frame.h"
#include "kit/open_data_file.h"
#include "kit/prompts.h"
#include "runtime/rounding.h"

namespace tallyup {

namespace {
constexpr int kCorrectionHelp = 8;
// A number and ENTER, unlike the yes-or-no questions: a topic of its own.
constexpr int kRecordNumberHelp = 28;
}  // namespace

bool askAnyCorrections(App& app) {
  showPrompt(app, "Any Corrections? ");
  return askChoice(app, "YN", kCorrectionHelp) != "N";
}

int askRecordNumber(App& app, int count, bool keepAnswer) {
  std::string answer;
  for (;;) {
    showPrompt(app, "Which Record Number? ");
    std::string mask = "9999";
    // The key that ends the edit is not looked at.
    answer = editField(app, keepAnswer ? answer : std::string(), mask, 1, kRecordNumberHelp).value;
    const double number = roundHalfEven(numberOf(answer));
    // An empty answer also reads as zero and ends the question.
    if (number <= 0) return 0;
    // Compared as a double, so only a number within count is converted to int.
    if (number <= count) return static_cast<int>(number);
    showMessage(app, "Invalid Record Number!");
  }
}

CorrectionHold holdForCorrection(App& app, DataTransaction& saving, RecordFile& file, int n,
                                 const RecordBytes& seen) {
  if (saving.hold(file, n, seen)) return CorrectionHold::Held;
  // The file's problem tells a record changed meanwhile from a file that failed.
  const bool changed = file.problem() == FileProblem::Changed;
  showMessage(app, fileProblemMessage(file.path(), file.problem(),
                                      changed ? " List it again." : " Nothing was changed."));
  return changed ? CorrectionHold::Changed : CorrectionHold::Failed;
}

}  // namespace tallyup
