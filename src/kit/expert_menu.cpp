/*
 * Runs the menu bar with its drop-down lists and returns the group and entry chosen. runExpertMenu
 * alternates between two loops: runBar moves along the labels until one is opened or the menu is
 * left, and a DropDown object then handles the entries of that group. The group number is shared
 * by both, so the bar resumes where the last drop-down was. Groups and entries count from 1, and
 * their numbers are positions in the table of expertMenuTable, which also supplies the letters
 * that select them.
 */
#include "kit/expert_menu.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "kit/colour.h"
#include "kit/frame.h"
#include "kit/keyboard.h"
#include "kit/mouse.h"
#include "kit/video.h"
#include "runtime/letter_case.h"
#include "runtime/rounding.h"

namespace tallyup {

namespace {
constexpr int kBarRow = 1;
constexpr int kFirstLabelColumn = 3;
constexpr int kDropDownTop = 2;
constexpr int kLastColumn = 80;
constexpr int kLeftButton = 1;
// Both button bits together; it serves as the mask for the two buttons as well as the value when
// both are down.
constexpr int kBothButtons = 3;

const std::string kExpertPrompt =
    "Locate with cursor keys or highlighted letter, select with <ENTER>";

struct ExpertAttributes {
  std::uint8_t normal;
  std::uint8_t highlight;
  std::uint8_t current;
  std::uint8_t border;
};

ExpertAttributes expertAttributes(const App& app) {
  // Colour screens get black on cyan with red letters, the current entry white on red. Monochrome
  // has no hues, so the letter is bright and underlined and the current entry reversed.
  if (app.shared.videoSegment == kColourSegment) return {0x30, 0x34, 0x4F, 0x34};
  return {0x07, 0x09, 0x70, 0x07};
}

// The letter of a one-character key in upper case, or 0.
char keyLetter(const Key& key) {
  // Keys such as the arrows are longer than one character and give 0, which callers must rule out
  // before searching for a letter.
  return key.size() == 1 ? upperCase(key[0]) : '\0';
}

int wrapped(int value, int count) {
  // Keeps a number within 1 to count after a step of one: with 7 groups, 0 becomes 7 and 8 becomes
  // 1.
  return (value - 1 + count) % count + 1;
}

// A text with its highlighted letter, or all of it in the current-entry attribute.
void writeHotText(App& app, const std::string& text, int hotPosition, int row, int column,
                  bool current, const ExpertAttributes& attrs) {
  writeText(app, text, 0, row, column, current ? attrs.current : attrs.normal);
  // The hot position counts from 1, so position 1 is the text's own column. The current entry
  // skips this, which keeps its bar in one colour.
  if (!current) paintAttribute(app, 0, row, column + hotPosition - 1, attrs.highlight, 1);
}

// Labels sit one every (longest label + 1) columns.
int labelColumn(const ExpertMenuTable& table, int group) {
  // The longest label has 10 characters, so labels start every 11 columns: group 1 at 3, group 2
  // at 14, group 7 at 69.
  std::size_t longest = 0;
  for (const ExpertGroup& g : table.groups) longest = std::max(longest, g.label.size());
  return kFirstLabelColumn + (group - 1) * (static_cast<int>(longest) + 1);
}

void drawBar(App& app, const ExpertMenuTable& table, const ExpertAttributes& attrs,
             int currentGroup) {
  // Blanking the row first also colours the gaps between the labels.
  writeText(app, std::string(kLastColumn, ' '), 0, kBarRow, 1, attrs.normal);
  for (int g = 1; g <= static_cast<int>(table.groups.size()); ++g) {
    const ExpertGroup& group = table.groups[g - 1];
    writeHotText(app, group.label, group.hotPosition, kBarRow, labelColumn(table, g),
                 g == currentGroup, attrs);
  }
}

// The group whose label x falls on; 0 between the labels.
int groupAtMouse(int x) {
  if (x < 87) return 1;
  for (int g = 2; g <= 7; ++g) {
    const int from = 96 + (g - 2) * 80;
    if (x >= from && x <= from + 70) return g;
  }
  return 0;
}

// The entry of a group whose hot letter this is: the first at or after the
// current entry, so that an entry sharing its letter with an earlier one is
// reached too (from entry 1 that is the first entry with the letter).
int entryForLetter(const std::string& letters, char letter, int current) {
  // In the bank group D belongs to entries 2 and 6: from entry 1 it finds 2, from entry 3 it finds
  // 6. The search wraps, so from entry 7 it finds 2 again.
  const int count = static_cast<int>(letters.size());
  for (int i = 0; i < count; ++i) {
    const int entry = wrapped(current + i, count);
    if (letters[entry - 1] == letter) return entry;
  }
  return 0;
}

enum class BarOutcome { Open, Leave };

// The caller's group is updated on every move, so on Open it names the group to drop down.
BarOutcome runBar(App& app, const ExpertMenuTable& table, const ExpertAttributes& attrs, int& group,
                  int helpBase) {
  const int count = static_cast<int>(table.groups.size());
  drawBar(app, table, attrs, group);
  setMouseArea(app, 23, 567, 0, 7);
  auto moveTo = [&](int g) {
    group = g;
    drawBar(app, table, attrs, group);
  };
  for (;;) {
    // Each group has its own help topic, numbered from helpBase.
    const Key key = readKey(app, group + helpBase);
    showClock(app, app.lastClock);
    const MouseState mouse = mouseStatus(app);
    // The mouse comes before the key; a click that hits no label falls through to the key read in
    // the same pass.
    if (const int buttons = mouse.buttons & kBothButtons; buttons != 0) {
      // Waiting for the release keeps one press from being taken again by the drop-down that opens
      // next.
      waitMouseRelease(app);
      if (buttons == kBothButtons) return BarOutcome::Leave;
      if (const int g = groupAtMouse(mouse.x); g != 0) {
        moveTo(g);
        return BarOutcome::Open;
      }
    }
    // A letter's place in the string is its group: O is at index 3 and opens group 4.
    if (const std::size_t hot = table.hotLetters.find(keyLetter(key));
        keyLetter(key) != '\0' && hot != std::string::npos) {
      moveTo(static_cast<int>(hot) + 1);
      return BarOutcome::Open;
    }
    if (key == keys::Esc) return BarOutcome::Leave;
    if (key == keys::Down || key == keys::Enter) return BarOutcome::Open;
    // Left and Right wrap around at the ends. PgDn goes to the last group, and from there to the
    // first.
    if (key == keys::Right)
      moveTo(wrapped(group + 1, count));
    else if (key == keys::Left)
      moveTo(wrapped(group - 1, count));
    else if (key == keys::Home)
      moveTo(1);
    else if (key == keys::End || key == keys::Up || key == keys::PgUp)
      moveTo(count);
    else if (key == keys::PgDn)
      moveTo(group == count ? 1 : count);
  }
}

// How a drop-down ended; entry is set only for Chosen and stays 0 otherwise.
struct DropDownOutcome {
  enum class Kind { Chosen, Closed, PreviousGroup, NextGroup } kind;
  int entry = 0;
};

// A drop-down that is on the screen exactly as long as the object lives: the constructor saves the
// area and draws over it, the destructor puts it back. Copying is ruled out because a second
// destructor would restore the area again. It keeps references to the table's group and to the
// attributes, so both must outlive it.
class DropDown {
 public:
  DropDown(App& app, const ExpertMenuTable& table, const ExpertAttributes& attrs, int group)
      : app_(app), group_(table.groups[group - 1]), attrs_(attrs) {
    for (const ExpertEntry& entry : group_.entries)
      longest_ = std::max(longest_, static_cast<int>(entry.text.size()));
    left_ = labelColumn(table, group);
    // Frame and a blank on either side of the text: text starts at left_ + 2, and the right frame
    // is two columns past its end.
    right_ = left_ + longest_ + 3;
    // A box too wide for the screen is shifted left, not narrowed: the quit group starts at 69
    // with 16 characters, so its right edge would be 88 and it moves to columns 61 to 80.
    if (right_ > kLastColumn) {
      left_ -= right_ - kLastColumn;
      right_ = kLastColumn;
    }
    // The entries take rows 3 to count + 2, between the two frame rows.
    bottom_ = count() + 3;
    // Must come before drawBox, or the box itself would be saved and put back.
    saved_ = saveScreenRect(app_, kDropDownTop, bottom_, left_, right_);
    drawBox(app_, attrs_.normal, 1, attrs_.border, 0, kDropDownTop, left_, bottom_, right_);
    for (int k = 1; k <= count(); ++k) drawEntry(k);
    // Mouse positions count 8 to a column and row, so this confines the pointer to the entries'
    // text.
    setMouseArea(app_, 8 * left_ + 8, 8 * (left_ + longest_), 23, 8 * (count() + 1) + 7);
  }
  DropDown(const DropDown&) = delete;
  DropDown& operator=(const DropDown&) = delete;

  ~DropDown() {
    restoreScreenRect(app_, kDropDownTop, bottom_, left_, right_, saved_);
    app_.lastClock.clear();  // the restored title row may hold an older time
  }

  DropDownOutcome run(int helpNumber) {
    using Kind = DropDownOutcome::Kind;
    for (;;) {
      const Key key = readKey(app_, helpNumber);
      const MouseState mouse = mouseStatus(app_);
      if (const int buttons = mouse.buttons & kBothButtons; buttons != 0) {
        waitMouseRelease(app_);
        if (buttons == kBothButtons) return {Kind::Closed};
        // Row 3 starts at y 16 and gives entry 1; y 24 gives entry 2.
        const int entry = static_cast<int>(roundHalfEven((mouse.y - 8) / 8.0));
        if (buttons == kLeftButton && entry >= 1 && entry <= count()) return {Kind::Chosen, entry};
      }
      if (const char letter = keyLetter(key); letter != '\0') {
        // A hot letter chooses at once, without first moving the highlight there.
        if (const int entry = entryForLetter(group_.hotLetters, letter, current_); entry != 0)
          return {Kind::Chosen, entry};
      }
      if (key == keys::Enter) return {Kind::Chosen, current_};
      if (key == keys::Esc) return {Kind::Closed};
      if (key == keys::Left) return {Kind::PreviousGroup};
      if (key == keys::Right) return {Kind::NextGroup};
      // Home and End go to the ends; PgUp and PgDn do too, but from the end they aim at they jump
      // to the opposite one.
      if (key == keys::Up)
        moveTo(wrapped(current_ - 1, count()));
      else if (key == keys::Down)
        moveTo(wrapped(current_ + 1, count()));
      else if (key == keys::Home)
        moveTo(1);
      else if (key == keys::End)
        moveTo(count());
      else if (key == keys::PgUp)
        moveTo(current_ == 1 ? count() : 1);
      else if (key == keys::PgDn)
        moveTo(current_ == count() ? 1 : count());
    }
  }

 private:
  int count() const { return static_cast<int>(group_.entries.size()); }

  void drawEntry(int k) {
    const ExpertEntry& entry = group_.entries[k - 1];
    writeHotText(app_, entry.text, entry.hotPosition, kDropDownTop + k, left_ + 2, k == current_,
                 attrs_);
  }

  void moveTo(int k) {
    // current_ must change before the redrawing, since drawEntry compares against it: the old
    // entry then loses the highlight and the new one gains it.
    const int previous = current_;
    current_ = k;
    drawEntry(previous);
    drawEntry(current_);
  }

  App& app_;
  const ExpertGroup& group_;
  const ExpertAttributes& attrs_;
  int longest_ = 0;
  int left_ = 0;
  int right_ = 0;
  int bottom_ = 0;
  int current_ = 1;
  // The screen contents under the box, from the constructor to the destructor.
  ScreenSave saved_;
};
}  // namespace

namespace {
// Lets entries of the different item enums share one type by storing the item's number.
template <typename Item>
ExpertEntry entry(Item item, std::string text, int hotPosition) {
  return ExpertEntry{itemNumber(item), std::move(text), hotPosition};
}
}  // namespace

const ExpertMenuTable& expertMenuTable() {
  using B = BankTaxItem;
  using H = HomeBusinessItem;
  // Built on the first call and kept, so references to it stay valid. In each group the string of
  // letters has one letter per entry in the same order, and an entry's last number is where that
  // letter stands in its text, indent included: "     Entire Bank File" has N at 7, the third
  // letter of its string. Text, position and string have to change together.
  static const ExpertMenuTable table{
      "BNHOSIQ",
      {
          {MainMenuItem::BankTax,
           "BANK & TAX",
           1,
           "EDNCSDPUBTIXAYR",
           {
               entry(B::EnterTransactions, "Enter Deposits/Withdrawals", 1),
               entry(B::BankDisplayMenu, "Display/Print Bank Data", 1),
               entry(B::EntireBankFile, "     Entire Bank File", 7),
               entry(B::ByCheckNumbers, "     By Check Numbers", 9),
               entry(B::ByStatus, "     By Status", 9),
               entry(B::ByBudgetCode, "     By Budget Code", 11),
               entry(B::ByPayee, "     By Payee", 9),
               entry(B::ByPurpose, "     By Purpose", 10),
               entry(B::BalanceAccount, "Balance Bank Account", 1),
               entry(B::EnterTaxRecords, "Enter Tax Information", 7),
               entry(B::TaxDisplayMenu, "Display/Print Tax Data", 2),
               entry(B::EntireTaxFile, "     Entire Tax File", 15),
               entry(B::ByTaxCodes, "     By Tax Codes", 10),
               entry(B::ByTaxPayee, "     By Payee/Payer", 11),
               entry(B::ByTaxPurpose, "     By Purpose", 11),
           }},
          {MainMenuItem::IncomeTax,
           "INCOME TAX",
           2,
           "E",
           {entry(IncomeTaxItem::EstimateTax, "Estimate Federal Income Tax", 1)}},
          {MainMenuItem::HomeBusiness,
           "HOME BUS",
           1,
           "MDPTEAYGILBASOC",
           {
               entry(H::MakeJournalEntries, "Make Journal Entries", 1),
               entry(H::JournalDisplayMenu, "Display/Print Journal", 1),
               entry(H::ByProjectNumber, "     By Project Number", 9),
               entry(H::ByTransactionNumber, "     By Transaction Number", 9),
               entry(H::ByBeginningDate, "     By Beginning Date", 10),
               entry(H::ByAccountCode, "     By Account Code", 9),
               entry(H::ByPayee, "     By Payee", 11),
               entry(H::GeneralLedger, "Display/Print General Ledger", 15),
               entry(H::IncomeStatement, "Display/Print Income Statement", 15),
               entry(H::BalanceSheet, "Display/Print Balance Sheet", 17),
               entry(H::PrintBills, "Print Bills/Statements", 7),
               entry(H::ManageMenu, "Manage Projects & Account Codes", 2),
               entry(H::NewProject, "     Start a New Project", 6),
               entry(H::ModifyProject, "     Modify an Existing Project", 7),
               entry(H::ModifyAccountCodes, "     Modify Account Codes", 21),
           }},
          {MainMenuItem::Bonds,
           "BONDS",
           2,
           "CPSL",
           {
               entry(BondItem::CurrentValuation, "Current Valuation", 1),
               entry(BondItem::PortfolioUpdate, "Portfolio Update", 1),
               entry(BondItem::ScheduleOfInterest, "Schedule of Interest", 1),
               entry(BondItem::PrintList, "Print List of Bonds/Funds", 7),
           }},
          {MainMenuItem::Stocks,
           "STOCKS",
           1,
           "VU",
           {entry(StockItem::CurrentValuation, "Value of Porfolios", 1),
            entry(StockItem::PortfolioUpdate, "Updtate Porfolios", 1)}},
          {MainMenuItem::Initialize,
           "INITIALIZE",
           1,
           "I",
           {entry(InitializeItem::Initialize, "Initialize", 1)}},
          {MainMenuItem::Quit, "QUIT", 1, "Q", {entry(QuitItem::Quit, "Quit the Program", 1)}},
      }};
  return table;
}

ExpertChoice runExpertMenu(App& app, int helpBase) {
  const ExpertMenuTable& table = expertMenuTable();
  const ExpertAttributes attrs = expertAttributes(app);
  const int count = static_cast<int>(table.groups.size());
  clearPromptLine(app);
  writeText(app, kExpertPrompt, 0, 24, 8,
            textAttribute(app.shared.textColour + 8, app.shared.backColour));
  // Every way out goes through here, so the program's own printing colour is set again.
  auto finish = [&](ExpertChoice choice) {
    setColour(app, app.shared.textColour, app.shared.backColour);
    return choice;
  };
  int group = 1;
  for (;;) {
    // Leaving returns entry 0 with the last flag true; a choice returns its entry with the flag
    // false.
    if (runBar(app, table, attrs, group, helpBase) == BarOutcome::Leave)
      return finish({group, 0, true});
    // Left and Right inside a drop-down stay in this loop and open the neighbouring group at once;
    // only Closed goes back to the bar.
    for (bool open = true; open;) {
      // The drop-down is closed, and the screen under it restored, before the outcome is acted on.
      const DropDownOutcome outcome = DropDown(app, table, attrs, group).run(group + helpBase);
      switch (outcome.kind) {
        case DropDownOutcome::Kind::Chosen:
          return finish({group, outcome.entry, false});
        case DropDownOutcome::Kind::Closed:
          open = false;
          break;
        case DropDownOutcome::Kind::PreviousGroup:
        case DropDownOutcome::Kind::NextGroup:
          group =
              wrapped(group + (outcome.kind == DropDownOutcome::Kind::NextGroup ? 1 : -1), count);
          // The bar shows the new group before its drop-down opens.
          drawBar(app, table, attrs, group);
          break;
      }
    }
  }
}

}  // namespace tallyup
