#include "portfolio/price_history_file.h"

#include "kit/open_data_file.h"
#include "kit/prompts.h"
#include "kit/shortened_text.h"
#include "portfolio/portfolio_questions.h"
#include "runtime/atomic_rewrite.h"
#include "runtime/file_lookup.h"
#include "runtime/text_file.h"

namespace tallyup {

std::optional<std::string> askToRetrieveHistory(App& app, const std::string& path) {
  if (askYesNo(app, "Retrieve recorded prices/dividends? ") != "Y") return std::nullopt;
  std::optional<std::string> text = readTextFile(path);
  if (!text) showMessage(app, "Previous Data Not Available");
  return text;
}

bool rewriteHistory(App& app, const std::string& path, const std::string& shown,
                    const std::function<std::string(std::string_view)>& save) {
  const std::optional<std::string> old = readTextFile(path);
  // A history that is there but cannot be read would be replaced by the new
  // date's block alone: every other date would be lost.
  if (!old && !findExistingPath(path).empty()) {
    const std::string text = " could not be read. Nothing was saved.";
    showMessage(app, shortenedPath(shown, kMessageRoom - text.size()) + text);
    return false;
  }
  const FileProblem problem = rewriteFile(path, save(old.value_or("")), app.fileCalls);
  if (problem == FileProblem::None) return true;
  showMessage(app, fileProblemMessage(shown, problem, " Nothing was saved."));
  return false;
}

}  // namespace tallyup
