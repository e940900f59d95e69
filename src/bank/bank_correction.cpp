#include "bank/bank_correction.h"

#include <cstdint>
#include <variant>

#include "bank/bank_balance.h"
#include "bank/bank_entry.h"
#include "kit/colour.h"
#include "kit/conversions.h"
#include "kit/correction_questions.h"
#include "kit/forms.h"
#include "kit/frame.h"
#include "kit/open_data_file.h"
#include "kit/prompts.h"
#include "kit/record_text.h"
#include "runtime/cp437.h"

namespace tallyup {

namespace {
// The correction form has neither the code list nor the balance key of the
// entry: a topic of its own.
constexpr int kBankCorrectionHelp = 37;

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
      : app_(app),
        file_(file),
        number_(number),
        seen_(file.file().read(number)),
        old_(BankRecord::decode(seen_)) {}

  void run() {
    const SharedState& s = app_.shared;
    setColour(app_, s.textColour, s.backColour);
    app_.screen.clear();
    drawScreenFrame(app_, "BANK RECORD CORRECTION", kEscLabelMain);
    form_ = readFormTable(app_, bankEntryFormTable());
    useHelpNumber(form_, kBankCorrectionHelp);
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
  // True when the correction is done, or refused because another program
  // changed the record since the form showed it; false to go on editing.
  bool finish() {
    // The record and the balance it changes are written together or not at
    // all, under the lock: the last record is the file's own now.
    DataTransaction writing;
    if (const CorrectionHold hold = holdForCorrection(app_, writing, file_.file(), number_, seen_);
        hold != CorrectionHold::Held)
      return hold == CorrectionHold::Changed;
    const BankSave saved = saveBankTexts(form_.value, readBankBasis(file_, number_));
    if (const auto* refusal = std::get_if<BankRefusal>(&saved)) {
      if (refusal->field > 0) where_ = FormPosition{refusal->field, 1};
      return refuse(refusal->message);
    }
    bool written = true;
    for (const BankWrite& write : std::get<std::vector<BankWrite>>(saved))
      written = written && writing.write(file_, write.number, write.record);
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
  RecordBytes seen_;  // the record as the form shows it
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
