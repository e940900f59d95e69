#include "bank/bank_entry.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "bank/bank_balance.h"
#include "bank/bank_texts.h"
#include "bank/tax_split.h"
#include "kit/colour.h"
#include "kit/conversions.h"
#include "kit/date_field.h"
#include "kit/field_editor.h"
#include "kit/frame.h"
#include "kit/jump.h"
#include "kit/key_labels.h"
#include "kit/open_data_file.h"
#include "kit/pick_list.h"
#include "kit/prompts.h"
#include "kit/settings.h"
#include "kit/video.h"
#include "runtime/cp437.h"
#include "runtime/number_text.h"
#include "taxrecords/tax_record.h"

namespace tallyup {

namespace {
constexpr int kBalanceHelp = 18;
constexpr int kMoreHelp = 8;

const std::string kMoneyPicture = "$###,###.##";

class BankEntry {
 public:
  BankEntry(App& app, const BankVisit& visit)
      : app_(app), visit_(visit), settings_(readSettings(app)) {}

  void run() {
    for (;;) {
      if (!startForm()) return;
      switch (editUntilDone()) {
        case Outcome::Left:
          return;
        case Outcome::BalanceCorrected:
          break;
        case Outcome::Saved:
          if (!askForMore()) return;
          break;
      }
    }
  }

 private:
  enum class Outcome { Left, BalanceCorrected, Saved };

  std::string& value(int field) { return form_.value[field - 1]; }

  void setValue(int field, const std::string& text) {
    value(field) = text;
    showFormValue(app_, form_, field);
  }

  void entryColour() { setColour(app_, app_.shared.textColour + 8, app_.shared.backColour); }

  // False when the bank file could not be opened.
  bool startForm() {
    const SharedState& s = app_.shared;
    setColour(app_, s.textColour, s.backColour);
    app_.screen.clear();
    drawScreenFrame(app_, "BANK WITHDRAWAL/DEPOSIT FORM", kEscLabelMain);
    // Opened before the form is drawn, so that a creation question leaves the
    // form's key line whole.
    file_ = openBankFile(app_, visit_, true);
    if (!file_) return false;
    form_ = readFormTable(app_, bankEntryFormTable());
    where_ = FormPosition{1, 1};
    entryColour();
    setValue(kTypeField, "W");
    setValue(kStatusField, "O");
    shownLast_ = file_->file().read(balanceRecord(*file_));
    if (const int lastNumber = balanceRecord(*file_); lastNumber > 0) {
      const BankRecord last = BankRecord::decode(shownLast_);
      showLastEntry(last);
      if (last.type == "W")
        setValue(kCheckField, plainNumber(static_cast<float>(last.checkNumber + 1)));
      setValue(kDateField, dateText(last.date));
    } else {
      // A new file has no last date to offer; today's is the likeliest.
      setValue(kDateField, app_.todayText);
    }
    drawKeyLabels();
    return true;
  }

  void showLastEntry(const BankRecord& last) {
    const bool withdrawal = last.type != "D";
    app_.screen.locate(16, 15);
    app_.screen.print("The last entry was a " +
                      std::string(withdrawal ? "Withdrawal " : "Deposit ") + "made on " +
                      dateText(last.date));
    app_.screen.locate(18, 20);
    if (last.type == "W")
      app_.screen.print("Check No." + printedNumber(static_cast<float>(last.checkNumber)));
    app_.screen.print(
        "in the amount of " +
        printUsingCents(kMoneyPicture, std::llabs(static_cast<long long>(last.amount))));
    app_.screen.locate(20, 20);
    app_.screen.print("The Balance in this account is " +
                      printUsingCents(kMoneyPicture, last.balance));
  }

  void drawKeyLabels() { showKeyLabels(app_, {kCodesLabel, kCorrectBalanceLabel}); }

  // A refusal: the message, then the form again with every value kept.
  void refuse(const std::string& message) {
    showMessage(app_, message);
    drawKeyLabels();
  }

  Outcome editUntilDone() {
    for (;;) {
      const Key key = editForm(app_, form_, where_);
      if (key == keys::Esc) goToMainMenu();
      if (key == keys::F4) return Outcome::Left;
      if (key == keys::F8)
        chooseTaxCode();
      else if (key == keys::F9 && correctBalance())
        return Outcome::BalanceCorrected;
      else if (key == keys::F5 && save())
        return Outcome::Saved;
    }
  }

  void chooseTaxCode() {
    if (!app_.taxCodeNamesLoaded) loadTaxCodeNames(app_);
    const int code = pickTaxCode(app_);
    if (code == 0) return;
    setValue(kTaxCodeField, plainNumber(static_cast<float>(code)));
    where_ = FormPosition{kTaxCodeField, 1};
  }

  // True when the balance of the last record was overwritten.
  bool correctBalance() {
    const int lastNumber = balanceRecord(*file_);
    if (lastNumber == 0) {
      refuse("No entries yet, so there is no balance to correct");
      return false;
    }
    std::int32_t balance = 0;
    for (;;) {
      showPrompt(app_, "What is the correct Balance? ");
      std::string mask = "#########";
      const FieldEdit edit = editField(app_, "", mask, 1, kBalanceHelp);
      if (edit.value.empty()) continue;
      if (const auto cents = textToCents(edit.value)) {
        balance = *cents;
        break;
      }
      showMessage(app_, "Amount is too large");
    }
    // The balance goes into the last record shown, unless another program
    // has added or changed one since: then the form shows the file anew.
    DataTransaction correcting;
    FileProblem problem = FileProblem::None;
    if (!correcting.hold(*file_)) {
      problem = file_->problem();
    } else if (balanceRecord(*file_) != lastNumber ||
               !file_->file().stillHolds(lastNumber, shownLast_)) {
      problem = FileProblem::Changed;
    } else {
      BankRecord last = file_->read(lastNumber);
      last.balance = balance;
      if (!(correcting.write(*file_, lastNumber, last) && correcting.commit()))
        problem = file_->problem();
    }
    if (problem != FileProblem::None)
      showMessage(app_, fileProblemMessage(file_->path(), problem, " Nothing was changed."));
    file_.reset();
    return true;
  }

  // The new transaction over the file as it is now, or nothing after its
  // refusal was shown.
  std::optional<BankRecord> transaction() {
    const BankSave saved = saveBankTexts(form_.value, readBankBasis(*file_));
    if (const auto* refusal = std::get_if<BankRefusal>(&saved)) {
      if (refusal->field > 0) where_ = FormPosition{refusal->field, 1};
      refuse(refusal->message);
      return std::nullopt;
    }
    return std::get<std::vector<BankWrite>>(saved).front().record;
  }

  // True when the transaction is on the disk.
  bool save() {
    // Refused input is said before the tax file is asked for.
    if (!transaction()) return false;
    std::optional<TaxFile> tax = openDataFile<TaxRecord>(
        app_, app_.shared.dataPath + taxFileName(visit_.year), WhenMissing::CreateUnlessNo);
    if (!tax) {
      drawKeyLabels();
      return false;
    }
    // The bank record and its tax records are saved together or not at all,
    // after the last record as the file holds it under the lock: another
    // program may have added one since the form was shown.
    DataTransaction saving;
    if (saving.hold(*file_)) {
      const std::optional<BankRecord> record = transaction();
      if (!record) return false;
      bool saved = saving.append(*file_, *record);
      for (const TaxRecord& taxRecord : splitIntoTaxRecords(*record, settings_))
        saved = saved && saving.append(*tax, taxRecord);
      if (saved && saving.commit()) {
        file_.reset();
        return true;
      }
    }
    const RecordFile& failed = *saving.failedFile();
    refuse(fileProblemMessage(failed.path(), failed.problem(),
                              " Nothing of the transaction was saved."));
    return false;
  }

  bool askForMore() {
    showPrompt(app_, "Enter more Withdrawals or Deposits? ");
    return askChoice(app_, "YN", kMoreHelp) == "Y";
  }

  App& app_;
  const BankVisit& visit_;
  const Settings settings_;
  Form form_;
  FormPosition where_;
  std::optional<BankFile> file_;
  RecordBytes shownLast_;  // the last record as the form shows it
};
}  // namespace

const std::vector<FormField>& bankEntryFormTable() {
  static const std::vector<FormField> table = {
      {"Transaction Type (W or D)", 1, 7, 5, 19, "A"},
      {"Budget Code", 3, 7, 33, 19, "???"},
      {"Check Number", 4, 7, 55, 19, "####"},
      {"Date", kDateFieldWidth, 9, 5, 19, kDateFieldMask},
      {"Amount", 9, 9, 33, 19, "#########"},
      {"Tax Code", 2, 9, 55, 19, "99"},
      {"Payee/Payer", 20, 11, 5, 19, std::string(20, '?')},
      {"Purpose", 20, 11, 40, 19, std::string(20, '?')},
      {"Status (O or C)", 1, 13, 5, 19, "A"},
  };
  return table;
}

void runBankEntry(App& app, const BankVisit& visit) {
  BankEntry(app, visit).run();
}

}  // namespace tallyup
