/*
 * Draws one chart of a year's books and writes it to a picture file. checkedOptions turns the
 * command line into Options, and the chosen entry of kKinds reads the data files and returns
 * either a Charted or an error message. runChartCommand then draws the chart and writes it,
 * stopping at the first failure. The target file is touched only at the last step, so a missing
 * data file or an empty chart leaves an existing picture as it was.
 */
#include "commands/chart_command.h"

#include <cctype>
#include <filesystem>
#include <ostream>

#include "commands/chart_drawing.h"
#include "commands/chart_series.h"
#include "commands/command_options.h"
#include "commands/command_start.h"
#include "commands/data_folder.h"
#include "commands/export_text.h"
#include "commands/portfolio_series.h"
#include "commands/year_books.h"
#include "kit/plain_file_name.h"
#include "portfolio/bond_paths.h"
#include "portfolio/bond_price_history.h"
#include "portfolio/stock_price_history.h"
#include "runtime/atomic_rewrite.h"
#include "runtime/cp437.h"
#include "runtime/file_lookup.h"
#include "runtime/text_file.h"
#include "taxrecords/tax_record.h"

namespace tallyup {

namespace {
namespace fs = std::filesystem;

const char* const kName = "chart";
const OptionSpec kOptions[] = {kDataOption,     {"--year", true},     {"--kind", true},
                               {"--out", true}, {"--business", true}, {"--portfolio", true},
                               {"--size", true}};
const char* const kUsage =
    "Usage: tallyup chart --year YY [--kind KIND] [--out FILE] [--data DIR]\n"
    "                     [--business NAME] [--portfolio NAME] [--size WIDTHxHEIGHT]\n"
    "A picture of a year's books, drawn as SVG, PNG or PDF by the extension of the\n"
    "file it goes to. The kinds:\n"
    "  balance     each bank account's running balance through the year, the\n"
    "              transactions the statement reconciliation cleared dotted\n"
    "  spending    the withdrawals month by month, by budget code (or by purpose\n"
    "              where there is none)\n"
    "  taxes       the year's tax records totalled by tax code, largest first\n"
    "  business    a business's income against its expenses month by month\n"
    "  portfolio   the value of the year's bond file, or of a stock portfolio, at\n"
    "              each date of the year its prices were saved\n\n"
    "  --year YY         the two-digit year of the books\n"
    "  --kind KIND       one of the kinds above (default: balance)\n"
    "  --out FILE        the picture: .svg, .png or .pdf (default: KINDYY.svg in\n"
    "                    the data folder, such as balance93.svg)\n"
    "  --data DIR        the folder of the data files (default: the current folder)\n"
    "  --business NAME   the business of a business chart (NAME.ACC)\n"
    "  --portfolio NAME  the stock portfolio of a portfolio chart (NAME.DTA);\n"
    "                    without it, the bond file BONDSYY.DTA\n"
    "  --size WxH        the picture's size in pixels (default: 960x600)\n"
    "  --help            show this text and exit\n";

// Filled by checkedOptions and only read afterwards. The chart functions rely on its checks and do
// not repeat them.
struct Options {
  fs::path folder;
  std::string year;  // two digits
  int fullYear = 0;
  std::string kind;
  // Taken as given with --out, not joined to the data folder; only the default name lies there.
  std::string target;
  ChartFormat format = ChartFormat::Svg;
  int width = 960;
  int height = 600;
  std::string business;
  // Empty stands for the year's bond file.
  std::string portfolio;
};

// What a kind drew from the books, or the message of a file.
struct Charted {
  Chart chart;
  // Filled in whether or not there is something to draw; runChartCommand uses it only when the
  // chart turns out empty.
  std::string emptyText;  // why there is nothing to draw, when there is not
  int undated = 0;        // records in no bar
};
using ChartRead = std::variant<Charted, std::string>;

// "960x600" within what a screen and a printer take.
std::optional<std::pair<int, int>> parseSize(const std::string& text) {
  const std::size_t x = text.find('x');
  // Allows one to four characters on each side of the "x". Together with the digit test below,
  // this means stoi can neither throw nor overflow.
  if (x == std::string::npos || x == 0 || x > 4 || text.size() - x - 1 > 4 || x + 1 == text.size())
    return std::nullopt;
  // Skips only the first "x", so "960x600x2" is refused at the second one.
  for (std::size_t k = 0; k < text.size(); ++k)
    if (k != x && !std::isdigit(static_cast<unsigned char>(text[k]))) return std::nullopt;
  const int width = std::stoi(text.substr(0, x)), height = std::stoi(text.substr(x + 1));
  // Both limits are inclusive: 480x300 and 4000x4000 pass, 479x300 does not.
  if (width < 480 || height < 300 || width > 4000 || height > 4000) return std::nullopt;
  return std::pair{width, height};
}

// A file's name for a title: what is not UTF-8 in it shown as "?".
std::string titleName(const std::string& path) {
  return exportText(pathToCodePage(fs::path(path).stem().string()));
}

// A bond file of the data folder, or of the current folder where an older
// setup kept it, as the file system spells it.
std::string bondFilePath(const fs::path& folder, const std::string& name) {
  // Joining an empty name leaves a separator at the end of the folder, so bondDataPath receives it
  // as a prefix for the file name.
  return existingOrGivenPath(bondDataPath((folder / "").string(), name));
}

ChartRead balanceChart(const Options& options) {
  auto accounts = readBankAccounts(options.folder, options.year);
  // The string alternative is a message about a file and goes back unchanged for runChartCommand
  // to report.
  if (auto* message = std::get_if<std::string>(&accounts)) return *message;
  const auto& books = std::get<std::vector<BankAccountBooks>>(accounts);
  return Charted{
      {"Bank balances " + std::to_string(options.fullYear), balanceLines(books, options.fullYear)},
      "no bank file of " + options.year + " holds a transaction",
      0};
}

// Shares its source with balanceChart, but spendingBars also counts the records it could not place
// in the year. That count travels in undated and is printed after the picture is written.
ChartRead spendingChart(const Options& options) {
  auto accounts = readBankAccounts(options.folder, options.year);
  if (auto* message = std::get_if<std::string>(&accounts)) return *message;
  const MonthChart bars =
      spendingBars(std::get<std::vector<BankAccountBooks>>(accounts), options.fullYear);
  return Charted{{"Withdrawals by budget code " + std::to_string(options.fullYear), bars.bars},
                 "no bank file of " + options.year + " holds a withdrawal dated in " +
                     std::to_string(options.fullYear),
                 bars.undated};
}

ChartRead taxesChart(const Options& options) {
  const std::string path = dataFilePath(options.folder, taxFileName(options.year));
  auto read = readDataRecords<TaxRecord>(path);
  if (auto* message = std::get_if<std::string>(&read)) return *message;
  // monostate means that the file does not exist, which is an error here because this chart has no
  // other source. A file that exists but holds nothing gets as far as the empty-chart message
  // instead.
  if (std::holds_alternative<std::monostate>(read)) return path + " not found.";
  // The names of the codes come from the folder's settings, not from the tax file.
  const auto names = taxCodeNames(readDataSettings(options.folder));
  return Charted{{"Tax records by tax code " + std::to_string(options.fullYear),
                  taxTotals(std::get<std::vector<TaxRecord>>(read), names)},
                 path + " holds no totals",
                 0};
}

ChartRead businessChart(const Options& options) {
  const std::string path = dataFilePath(options.folder, options.business + ".ACC");
  auto read = readDataRecords<JournalRecord>(path);
  if (auto* message = std::get_if<std::string>(&read)) return *message;
  if (std::holds_alternative<std::monostate>(read)) return path + " not found.";
  const MonthChart bars =
      businessBars(std::get<std::vector<JournalRecord>>(read), options.fullYear);
  // Taken from the path that dataFilePath returned, not from the option, so the title follows the
  // file's spelling there.
  const std::string name = titleName(path);
  return Charted{{name + ": income and expenses " + std::to_string(options.fullYear), bars.bars},
                 path + " holds no income or expenses dated in " + std::to_string(options.fullYear),
                 bars.undated};
}

// The lines of a portfolio file and its price history's text.
template <typename Record>
std::variant<std::pair<std::vector<Record>, std::string>, std::string> readPortfolio(
    const std::string& path, const std::string& historyPath) {
  auto read = readDataRecords<Record>(path);
  if (auto* message = std::get_if<std::string>(&read)) return *message;
  if (std::holds_alternative<std::monostate>(read)) return path + " not found.";
  auto records = std::get<std::vector<Record>>(std::move(read));
  // Cuts off the end record and whatever follows it, so that the value lines see real holdings
  // only.
  records.resize(static_cast<std::size_t>(linesBeforeEndRecord(records)));
  std::error_code error;
  // The error_code form does not throw. A failed lookup counts as a missing file.
  if (!fs::exists(historyPath, error)) return historyPath + " not found: no prices were saved.";
  FileProblem why = FileProblem::None;
  const std::optional<std::string> history = readTextFile(historyPath, &why);
  if (!history) return unreadFileText(historyPath, why);
  return std::pair{std::move(records), *history};
}

ChartRead portfolioChart(const Options& options) {
  const std::string year = std::to_string(options.fullYear);
  // Without a portfolio name the year's bond file is used. Both its paths go through bondFilePath,
  // which may settle on the current folder, while stock files are looked up with dataFilePath.
  if (options.portfolio.empty()) {
    const std::string path = bondFilePath(options.folder, bondFileName(options.year));
    const std::string historyPath = bondFilePath(options.folder, kBondPriceFileName);
    auto read = readPortfolio<BondRecord>(path, historyPath);
    if (auto* message = std::get_if<std::string>(&read)) return *message;
    // The names refer to the pair inside read, so read has to stay in scope while the chart is
    // built.
    const auto& [lines, history] = std::get<0>(read);
    return Charted{{"Bond portfolio value " + year,
                    bondValueLine(lines, history, options.fullYear, "Bonds " + options.year)},
                   historyPath + " holds no prices saved in " + year,
                   0};
  }
  const std::string path = dataFilePath(options.folder, options.portfolio + ".DTA");
  const std::string historyPath =
      dataFilePath(options.folder, stockPriceFileName(options.portfolio));
  auto read = readPortfolio<StockRecord>(path, historyPath);
  if (auto* message = std::get_if<std::string>(&read)) return *message;
  const auto& [lines, history] = std::get<0>(read);
  const std::string name = titleName(path);
  return Charted{
      {name + " portfolio value " + year, stockValueLine(lines, history, options.fullYear, name)},
      historyPath + " holds no prices of " + name + " saved in " + year,
      0};
}

struct Kind {
  const char* name;
  ChartRead (*read)(const Options&);
};
// The only place that links a kind's name to its function. A new kind also needs adding to kUsage
// and to the --kind message in checkedOptions, which spell out the names.
const Kind kKinds[] = {{"balance", balanceChart},
                       {"spending", spendingChart},
                       {"taxes", taxesChart},
                       {"business", businessChart},
                       {"portfolio", portfolioChart}};

// Exact match, letter case included; null for an unknown name.
const Kind* kindNamed(const std::string& name) {
  for (const Kind& kind : kKinds)
    if (name == kind.name) return &kind;
  return nullptr;
}

// Returns filled Options, or the message for the first rule broken. Later checks lean on earlier
// ones: the year must be two digits before it is converted, and the kind must be known before the
// options that depend on it are judged.
std::variant<Options, std::string> checkedOptions(const CommandOptions& given) {
  if (!given.has("--year")) return std::string("--year is needed");
  Options options;
  options.folder = given.dataFolder();
  options.year = *given.value("--year");
  if (!isDigits(options.year, 2)) return "--year is two digits, not '" + options.year + "'";
  options.fullYear = 1900 + *yearOfTyped(options.year);
  options.kind = given.value("--kind").value_or("balance");
  if (kindNamed(options.kind) == nullptr)
    return "--kind is balance, spending, taxes, business or portfolio, not '" + options.kind + "'";
  options.business = given.value("--business").value_or("");
  if (options.kind == "business" && options.business.empty())
    return std::string("a business chart needs --business NAME");
  // An option that does not belong to the chosen kind is refused rather than ignored.
  if (given.has("--business") && options.kind != "business")
    return std::string("--business is for a business chart");
  options.portfolio = given.value("--portfolio").value_or("");
  if (given.has("--portfolio") && options.kind != "portfolio")
    return std::string("--portfolio is for a portfolio chart");
  // These names are joined to the data folder with an extension, so they must be plain file names
  // that cannot lead elsewhere.
  for (const char* name : {"--business", "--portfolio"})
    if (given.has(name) && !isPlainFileName(*given.value(name)))
      return std::string(name) + " is a name in the data folder, not '" + *given.value(name) + "'";
  // Kind balance and year 93 give balance93.svg in the data folder. The default passes through the
  // same format check as a given name.
  options.target = given.value("--out").value_or(
      (options.folder / (options.kind + options.year + ".svg")).string());
  const auto format = chartFormatOf(options.target);
  if (!format) return "--out is a file ending in .svg, .png or .pdf, not '" + options.target + "'";
  options.format = *format;
  if (const auto size = given.value("--size")) {
    const auto parsed = parseSize(*size);
    if (!parsed) return "--size is WIDTHxHEIGHT from 480x300 to 4000x4000, not '" + *size + "'";
    std::tie(options.width, options.height) = *parsed;
  }
  return options;
}
const CommandSpec kCommand{kName, kOptions, kUsage};

}  // namespace

int runChartCommand(const std::vector<std::string>& arguments, std::ostream& out,
                    std::ostream& err) {
  const auto started = startCommand(kCommand, arguments, out, err, checkedOptions);
  // An int means that the command is already finished and holds its exit status.
  if (const int* status = std::get_if<int>(&started)) return *status;
  const Options& options = std::get<Options>(started);

  // The pointer is not tested because checkedOptions has refused unknown kinds.
  const ChartRead read = kindNamed(options.kind)->read(options);
  if (const auto* message = std::get_if<std::string>(&read))
    return commandFileError(err, kName, *message);
  const Charted& charted = std::get<Charted>(read);
  // Stops before drawing, so an empty chart never replaces a picture that is already there.
  if (chartIsEmpty(charted.chart))
    return commandFileError(err, kName, charted.emptyText + ": nothing to draw.");
  const auto picture = drawChart(charted.chart, options.format, options.width, options.height);
  if (!picture) return commandFileError(err, kName, "the picture could not be drawn.");
  // The picture is complete in memory by now, and a problem in writing it is reported in place of
  // the success line below.
  if (const FileProblem problem = rewriteFile(options.target, *picture);
      problem != FileProblem::None)
    return commandFileError(err, kName, fileProblemText(options.target, problem));
  out << options.target << ": " << charted.chart.title << "\n";
  // Tells the user that the picture does not cover every record. Kinds that count none leave
  // undated at 0 and print nothing.
  if (charted.undated > 0)
    out << charted.undated << (charted.undated == 1 ? " record" : " records") << " not dated in "
        << options.fullYear << " left out.\n";
  return 0;
}

}  // namespace tallyup
