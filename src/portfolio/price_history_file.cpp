#include "portfolio/price_history_file.h"

#include "kit/open_data_file.h"
#include "kit/prompts.h"
#include "portfolio/portfolio_questions.h"
#include "runtime/atomic_rewrite.h"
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
  const std::string text = readTextFile(path).value_or("");
  const FileProblem problem = rewriteFile(path, save(text), app.fileCalls);
  if (problem == FileProblem::None) return true;
  showMessage(app, fileProblemMessage(shown, problem, " Nothing was saved."));
  return false;
}

}  // namespace tallyup
