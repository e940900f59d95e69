#include "taxcalc/report_writer.h"

#include "kit/colour.h"
#include "kit/frame.h"
#include "kit/print_destination.h"
#include "kit/prompts.h"
#include "taxcalc/consolidator_dialogue.h"

namespace tallyup {

ReportWriter::ReportWriter(App& app, int channel)
    : app_(app), channel_(channel), out_(app.channel(channel)) {}

ReportWriter& ReportWriter::text(const std::string& text) {
  out_.print(text);
  return *this;
}

ReportWriter& ReportWriter::at(int column, const std::string& text) {
  out_.tab(column);
  out_.print(text);
  return *this;
}

ReportWriter& ReportWriter::cents(int column, std::int64_t cents) {
  return at(column, picture_.formatCents(cents));
}

ReportWriter& ReportWriter::dollars(int column, float dollars) {
  return at(column, picture_.formatSingle(dollars));
}

void ReportWriter::end() {
  out_.newLine();
}

void ReportWriter::line(const std::string& text) {
  out_.print(text);
  out_.newLine();
}

void ReportWriter::centred(const std::string& text) {
  line(centreText(text, 80));
}

void ReportWriter::pause() {
  if (toPrinter()) {
    line();
    return;
  }
  waitAnyKey(app_);
  setColour(app_, app_.shared.textColour + 8, app_.shared.backColour);
}

void ReportWriter::printerBlank() {
  if (toPrinter()) line();
}

void finishPrinting(App& app) {
  finishPrintedReport(app);
}

void runReport(App& app, bool estimating, const std::function<void(ReportWriter&)>& write) {
  setColour(app, app.shared.textColour, app.shared.backColour);
  app.screen.clear();
  ReportWriter screen(app, kScreenChannel);
  write(screen);
  if (askPrintDestination(app) != kPrinterChannel) return;
  ReportWriter printer(app, kPrinterChannel);
  write(printer);
  printer.line();
  printer.line();
  if (estimating) showDisclaimer(app, kPrinterChannel);
  printer.line();
  finishPrinting(app);
}

}  // namespace tallyup
