#include "portfolio/price_history_file.h"

#include "kit/open_data_file.h"
#include "kit/prompts.h"
#include "kit/shortened_text.h"
#include "portfolio/portfolio_questions.h"
#include "portfolio/price_history_lines.h"
#include "runtime/atomic_rewrite.h"
#include "runtime/text_file.h"

namespace tallyup {

namespace {
// The message for a history whose last line was cut off.
void sayCut(App& app, const std::string& shown) {
  const std::string damaged = " is damaged: its last block was cut off and is left out.";
  showMessage(app, shortenedPath(shown, kMessageRoom - damaged.size()) + damaged);
}
}  // namespace

std::optional<std::string> askToRetrieveHistory(App& app, const std::string& path,
                                                const std::string& shown) {
  if (askYesNo(app, "Retrieve recorded prices/dividends? ") != "Y") return std::nullopt;
  FileProblem why = FileProblem::None;
  std::optional<std::string> text = readTextFile(path, &why);
  if (!text)
    showMessage(app, why == FileProblem::InUse ? fileProblemMessage(shown, why)
                                               : "Previous Data Not Available");
  if (text && history::endsCut(*text)) sayCut(app, shown);
  return text;
}

bool rewriteHistory(App& app, const std::string& path, const std::string& shown,
                    const std::function<std::string(std::string_view)>& save) {
  bool cut = false;
  const FileProblem problem = changeFile(
      path,
      [&](const std::optional<std::string>& old) -> std::variant<std::string, FileProblem> {
        cut = old && history::endsCut(*old);
        return save(old.value_or(""));
      },
      app.fileCalls);
  // Said once the lock is let go: it is never held while the user reads.
  if (cut && problem == FileProblem::None) sayCut(app, shown);
  if (problem == FileProblem::None) return true;
  // A history that is there but cannot be read is left as it is: rewriting
  // it with the new date's block alone would lose every other date.
  if (problem == FileProblem::NotAFile || problem == FileProblem::Failed) {
    const std::string text = " could not be read. Nothing was saved.";
    showMessage(app, shortenedPath(shown, kMessageRoom - text.size()) + text);
  } else {
    showMessage(app, fileProblemMessage(shown, problem, " Nothing was saved."));
  }
  return false;
}

}  // namespace tallyup
