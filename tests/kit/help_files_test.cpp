// The delivered help files: they load whole, every topic fits the help
// window, and every help number the programs use has something to say.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "business/bill_printing.h"
#include "business/business_menu.h"
#include "business/help_numbers.h"
#include "business/journal_display.h"
#include "business/journal_form.h"
#include "business/project_form.h"
#include "business/project_management.h"
#include "kit/forms.h"
#include "kit/help.h"
#include "kit/menus.h"
#include "kit/print_destination.h"
#include "kit/prompts.h"
#include "portfolio/portfolio_questions.h"
#include "portfolio/stock_file.h"
#include "portfolio/stock_form.h"
#include "portfolio/stock_maintenance.h"
#include "portfolio/stock_part.h"
#include "portfolio/stock_valuation_screen.h"
#include "taxcalc/consolidator_menu.h"
#include "taxcalc/data_sources.h"
#include "taxcalc/initial_tax_form.h"
#include "taxcalc/saved_tax_data.h"
#include "taxcalc/section_forms.h"
#include "taxcalc/tax_reports.h"
#include "taxcalc/tax_table_form.h"

namespace tallyup {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxTopicLines = 20;
constexpr std::size_t kMaxLineLength = 74;

std::vector<int> numbers(std::initializer_list<std::pair<int, int>> ranges) {
  std::vector<int> result;
  for (auto [first, last] : ranges)
    for (int n = first; n <= last; ++n) result.push_back(n);
  return result;
}

struct DeliveredFile {
  std::string name;
  std::vector<int> used;  // the help numbers of the menus, fields and questions of its programs
};

void PrintTo(const DeliveredFile& file, std::ostream* out) {
  *out << file.name;
}

const DeliveredFile kMainProgram{
    "TALLYUP1.HLP",
    numbers({{1, 39}, {41, 64}, {66, 86}}),
};
// The tax and portfolio programs share one file.
const DeliveredFile kSiblings{
    "TALLYUP2.HLP",
    numbers({{1, 29}, {31, 43}, {45, 45}, {49, 49}, {51, 79}, {81, 81}, {88, 88}, {99, 99}}),
};

// The build copies the help files beside the programs, and the test programs
// are built into the same directory.
fs::path deliveredPath(const std::string& name) {
  return fs::read_symlink("/proc/self/exe").parent_path() / name;
}

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class HelpFiles : public ::testing::TestWithParam<DeliveredFile> {
 protected:
  void SetUp() override {
    path = deliveredPath(GetParam().name);
    ASSERT_TRUE(fs::is_regular_file(path)) << path;
    bytes = readBytes(path);
    std::optional<HelpText> loaded = loadHelpFile(path.string());
    ASSERT_TRUE(loaded);
    help = std::move(*loaded);
  }
  fs::path path;
  std::string bytes;
  HelpText help;
};

TEST_P(HelpFiles, IsPlainAsciiWithLineFeedLineEnds) {
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.back(), '\n');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char ch = static_cast<unsigned char>(bytes[i]);
    ASSERT_TRUE(ch == '\n' || (ch >= 32 && ch < 127)) << "byte " << i << " is " << int(ch);
  }
}

TEST_P(HelpFiles, LoadsWholeWithinTheLineAndMarkerLimits) {
  std::istringstream in(bytes);
  int lines = 0, markers = 0;
  for (std::string line; std::getline(in, line); ++lines)
    if (line.starts_with('<')) ++markers;
  EXPECT_LE(lines, kHelpMaxLines);
  EXPECT_LE(markers, kHelpMaxMarkers);
  EXPECT_EQ(static_cast<int>(help.lines.size()), lines);
  EXPECT_EQ(static_cast<int>(help.markers.size()), markers);
}

TEST_P(HelpFiles, MarkersAreNumberedInOrder) {
  for (std::size_t k = 1; k <= help.markers.size(); ++k) {
    const std::string& marker = help.lines[help.markers[k - 1] - 1];
    const std::string number = "<" + std::to_string(k);
    EXPECT_TRUE(marker.starts_with(number + " ") || marker.starts_with(number + ">"))
        << "marker " << k << " reads " << marker;
  }
}

TEST_P(HelpFiles, EveryTopicFitsTheWindow) {
  for (int n = 1; n < static_cast<int>(help.markers.size()); ++n) {
    const std::vector<std::string> topic = *helpTopic(help, n);
    EXPECT_LE(static_cast<int>(topic.size()), kMaxTopicLines) << "topic " << n;
    for (const std::string& line : topic)
      EXPECT_LE(line.size(), kMaxLineLength) << "topic " << n << ": " << line;
  }
}

TEST_P(HelpFiles, EveryUsedHelpNumberHasText) {
  for (int n : GetParam().used) {
    std::optional<std::vector<std::string>> topic = helpTopic(help, n);
    ASSERT_TRUE(topic) << "no topic " << n;
    const bool hasText = std::any_of(topic->begin(), topic->end(), [](const std::string& line) {
      return line.find_first_not_of(' ') != std::string::npos;
    });
    EXPECT_TRUE(hasText) << "topic " << n << " is empty";
  }
}

// A place of the home business ledger: the help number it shows on F1 and
// the words that name it on the screen, which its topic must use so that the
// user knows it is the right one.
struct Place {
  int help;
  std::string name;
};

std::string lowerCase(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return text;
}

// What the window shows of a topic, in lower case, on one line with single
// blanks, so that a name may wrap from one line to the next.
std::string shownText(const std::vector<std::string>& topic) {
  std::string text;
  for (const std::string& line : topic) {
    std::istringstream words(line);
    for (std::string word; words >> word;) text += (text.empty() ? "" : " ") + word;
  }
  return lowerCase(text);
}

// "3 - Display/Print General Ledger" is named "Display/Print General Ledger".
std::string itemName(const std::string& item) {
  return item.substr(item.find(" - ") + 3);
}

// A label or a question up to its first "?", "(", "<" or "#", without the
// blanks around it: "Status (P=Pending, ...)" is "Status", "Date of Item # 1"
// is "Date of Item".
std::string leadingWords(const std::string& text) {
  std::string name = text.substr(0, text.find_first_of("?(<#"));
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

std::vector<Place> businessPlaces() {
  std::vector<Place> places;
  for (const MenuTable* menu : {&businessMenu(), &journalDisplayMenu(), &manageMenu()})
    for (std::size_t k = 0; k < menu->items.size(); ++k)
      places.push_back({menu->helpNumbers[k], itemName(menu->items[k])});
  for (const CriterionQuestion& q : criterionQuestions())
    places.push_back({q.help, leadingWords(q.prompt)});
  for (const auto& table : {journalFormTable(), projectFormTable(), statementItemFormTable(9)})
    for (const FormField& field : table) places.push_back({field.help, leadingWords(field.label)});
  // The account code form's labels are the code numbers.
  for (const bool income : {true, false})
    for (const FormField& field : accountCodeFormTable(income))
      places.push_back({field.help, "account code form"});
  const std::vector<Place> questions{
      {kBusinessFileHelp, "What is the name of your Business File"},
      {kYesNoHelp, "Do you want to create a new file"},
      {kYesNoHelp, "Do you want to make another journal entry"},
      {kYesNoHelp, "Include Overhead and all Projects"},
      {kYesNoHelp, "Do you want to print another copy"},
      {kModifyProjectHelp, "Modify which Project"},
      {kProjectListHelp, "project list"},
      {kLedgerAccountHelp, "Which Account Code"},
      {kPeriodDateHelp, "What is the Beginning Date"},
      {kPeriodDateHelp, "What is the Ending Date"},
      {kProjectQuestionHelp, "Which Project"},
      {kProjectQuestionHelp, "Print Bill for which Project"},
      {kSheetDateHelp, "What is the ending date"},
      {kStatementDateHelp, "Date of Statement"},
      {kItemCountHelp, "How many items"},
      {kStatementNumberHelp, "Statement Number"},
      {kAccountListHelp, "account code list"},
      {kAccountKindHelp, "Income or Expense Codes"},
  };
  places.insert(places.end(), questions.begin(), questions.end());
  return places;
}

TEST(MainProgramHelpFile, NamesEveryPlaceOfTheHomeBusinessLedger) {
  const std::optional<HelpText> help = loadHelpFile(deliveredPath(kMainProgram.name).string());
  ASSERT_TRUE(help);
  for (const Place& place : businessPlaces()) {
    const std::optional<std::vector<std::string>> topic = helpTopic(*help, place.help);
    ASSERT_TRUE(topic) << "no topic " << place.help << " for " << place.name;
    EXPECT_NE(shownText(*topic).find(lowerCase(place.name)), std::string::npos)
        << "topic " << place.help << " does not name " << place.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Delivered, HelpFiles, ::testing::Values(kMainProgram, kSiblings));

// A help number of the stock screens or the tax program, where it is used and
// the keys its topic must say something about.
struct UsedNumber {
  int help;
  std::string place;
  std::vector<std::string> keys;
};

const std::vector<std::string> kFieldKeys = {"F5", "F4", "ESC"};
const std::vector<std::string> kQuestionKeys = {"ESC"};

// Taken from the parts' own form tables, menus and constants, so that a number
// changed there is checked here.
std::vector<UsedNumber> stockAndTaxNumbers() {
  std::vector<UsedNumber> used;
  const auto form = [&](const std::string& name, const std::vector<FormField>& table) {
    for (const FormField& field : table)
      used.push_back({field.help, name + ": " + field.label, kFieldKeys});
  };
  const auto menu = [&](const MenuTable& table) {
    for (std::size_t k = 0; k < table.items.size(); ++k)
      used.push_back({table.helpNumbers[k], table.heading + ": " + table.items[k], kQuestionKeys});
  };
  form("stock form", stockFormTable());
  form("initial income tax form", initialTaxFormTable());
  form("tax rate schedules", taxTableFormTable());
  menu(stockMenu());
  menu(consolidatorMenu(true));
  menu(consolidatorMenu(false));
  used.insert(used.end(), {
                              {kStockPriceHelp, "stock entry screens", kFieldKeys},
                              {kSectionHelp, "tax section forms", kFieldKeys},
                              {kPayerNameHelp, "payer form", kFieldKeys},
                              {kYesNoHelp, "yes or no questions", kQuestionKeys},
                              {kPrintQuestionHelp, "print question", kQuestionKeys},
                              {kPressAnyKeyHelp, "press any key", {}},
                              {kAsOfDateHelp, "as of date", kQuestionKeys},
                              {kPortfolioNameHelp, "which portfolio", kQuestionKeys},
                              {kMarginRateHelp, "margin rate", kQuestionKeys},
                              {kNewPortfolioHelp, "create a new portfolio", kQuestionKeys},
                              {kUpdateChoiceHelp, "delete, add, change", kQuestionKeys},
                              {kLineNumberHelp, "line to change or delete", kQuestionKeys},
                              {kAddLineHelp, "line to add", kQuestionKeys},
                              {kTaxFileYearHelp, "year of the tax file", kQuestionKeys},
                              {kRenameOrQuitHelp, "rename or quit", kQuestionKeys},
                              {kJournalFileHelp, "business file", kQuestionKeys},
                              {kSavedFileHelp, "saved file to read", kQuestionKeys},
                              {kSaveNameHelp, "file name to save", kQuestionKeys},
                              {kDetailsHelp, "1040 details", kQuestionKeys},
                              {kWhichTableHelp, "modify which table", kQuestionKeys},
                          });
  return used;
}

TEST(SiblingsHelpFile, EveryNumberOfTheStockScreensAndTheTaxProgramHasATopicNamingItsKeys) {
  const std::optional<HelpText> help = loadHelpFile(deliveredPath("TALLYUP2.HLP").string());
  ASSERT_TRUE(help);
  for (const UsedNumber& used : stockAndTaxNumbers()) {
    if (used.help == 0) continue;  // no help there
    SCOPED_TRACE(used.place + ", help " + std::to_string(used.help));
    const std::optional<std::vector<std::string>> topic = helpTopic(*help, used.help);
    ASSERT_TRUE(topic);
    std::string text;
    for (const std::string& line : *topic) text += line + "\n";
    EXPECT_NE(text.find_first_not_of(" \n"), std::string::npos) << "empty topic";
    for (const std::string& key : used.keys)
      EXPECT_NE(text.find(key), std::string::npos) << "says nothing of " << key << ":\n" << text;
  }
}

}  // namespace
}  // namespace tallyup
