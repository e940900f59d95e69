#include "bank/bank_correction.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "bank/bank_entry.h"
#include "kit/colour.h"
#include "kit/conversions.h"
#include "kit/correction_questions.h"
#include "kit/date_field.h"
#include "kit/forms.h"
#include "kit/frame.h"
#include "kit/open_data_file.h"
#include "kit/prompts.h"
#include "kit/record_text.h"
#include "runtime/cp437.h"

namespace tallyup {

namespace {
constexpr std::size_t kTypeValue = 0;
constexpr std::size_t kDateValue = 3;
constexpr std::size_t kAmountValue = 4;
constexpr std::size_t kStatusValue = 8;

// The amount without its sign, also for the one value whose negation does not fit.
std::string absoluteCentsText(std::int32_t cents) {
  const std::string text = centsText(cents);
  return text[0] == '-' ? text.substr(1) : text;
}

BankFormTexts formTexts(const BankRecord& r) {
  return {r.type,
          r.budgetCode,
          plainNumber(r.checkNumber),
          dateText(r.date),
          absoluteCentsText(r.amount),
          plainNumber(r.taxCode),
          withoutTrailingBlanks(r.payee),
          withoutTrailingBlanks(r.purpose),
          withoutTrailingBlanks(r.status)};
}

class BankCorrection {
 public:
  BankCorrection(App& app, BankFile& file, int number)
      : app_(app), file_(file), number_(number), old_(file.read(number)) {}

  void run() {
    const SharedState& s = app_.shared;
    setColour(app_, s.textColour, s.backColour);
    app_.screen.clear();
    drawScreenFrame(app_, "BANK RECORD CORRECTION", kEscLabelMain);
    form_ = readFormTable(app_, bankEntryFormTable());
    setColour(app_, s.textColour + 8, s.backColour);
    form_.value = formTexts(old_);
    for (int k = 1; k <= form_.count(); ++k) showFormValue(app_, form_, k);
    for (;;) {
      const Key key = editForm(app_, form_, where_);
      if (key == keys::Esc || key == keys::F4) return;
      if (key == keys::F5 && finish()) return;
    }
  }

 private:
  // True when the correction is done; false to go on editing.
  bool finish() {
    const std::string& type = form_.value[kTypeValue];
    if (type != "W" && type != "D") return refuse("Transaction Type must be W or D");
    const std::string& status = form_.value[kStatusValue];
    if (status != "O" && status != "C") return refuse("Status must be O or C");
    if (const auto problem = dateFieldProblem(form_.value[kDateValue])) {
      where_ = FormPosition{static_cast<int>(kDateValue) + 1, 1};
      return refuse(*problem);
    }
    BankFormTexts texts = form_.value;
    if (type == "W") texts[kAmountValue] = withdrawalAmount(texts[kAmountValue]);
    BankRecord corrected = old_;
    if (!fillBankRecord(corrected, texts)) return refuse(bankTextsProblem(texts));

    const std::int64_t change = std::int64_t{corrected.amount} - old_.amount;
    // A damaged file's balance is kept in its last whole record.
    const int lastNumber = std::max(balanceRecord(file_), 1);
    const bool isLast = number_ == lastNumber;
    BankRecord last = isLast ? corrected : file_.read(lastNumber);
    const std::int64_t balance = last.balance + change;
    if (!fitsInt32(balance)) return refuse("The balance would be too large");

    // The record and the balance it changes are written together or not at all.
    DataTransaction writing;
    bool written = writing.write(file_, number_, corrected);
    if (change != 0) {
      last.balance = static_cast<std::int32_t>(balance);
      written = written && writing.write(file_, lastNumber, last);
    }
    if (written && writing.commit()) return true;
    // The form comes back with what was typed, to try again or cancel.
    return refuse(fileProblemMessage(file_.path(), file_.problem(), " Nothing was changed."));
  }

  bool refuse(const std::string& message) {
    showMessage(app_, message);
    return false;
  }

  App& app_;
  BankFile& file_;
  int number_;
  BankRecord old_;
  Form form_;
  FormPosition where_{1, 1};
};
}  // namespace

void correctBankRecord(App& app, BankFile& file) {
  if (!askAnyCorrections(app)) return;
  const int number = askRecordNumber(app, file.count(), false);
  if (number == 0) return;
  BankCorrection(app, file, number).run();
}

}  // namespace tallyup
