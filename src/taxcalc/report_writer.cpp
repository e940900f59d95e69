/*
 * Writes report lines to the screen or the printer and breaks them into pages. Text goes through
 * beginLine, which waits for a key or starts a new page once the current one is full, counting
 * lines by the channel's own counter. runReport drives one report function through a writer for
 * the screen and, if the user asks for it, through a second one for the printer.
 */
#include "taxcalc/report_writer.h"

#include "kit/colour.h"
#include "kit/frame.h"
#include "kit/print_destination.h"
#include "kit/prompts.h"
#include "taxcalc/consolidator_dialogue.h"

namespace tallyup {

namespace {
// Rows 1 to 23: row 24 is where the key wait is shown.
constexpr int kScreenLines = 23;
}  // namespace

// The initialisers build on each other: pageLines_ needs channel_, and linesAtBreak_ needs out_,
// so the members must stay declared in this order.
ReportWriter::ReportWriter(App& app, int channel)
    : app_(app),
      channel_(channel),
      out_(app.channel(channel)),
      pageLines_(toPrinter() ? app.shared.linesPerPage - 6 : kScreenLines),
      linesAtBreak_(out_.lines()) {}

void ReportWriter::beginLine() {
  // A break comes at column 1 alone, so a line already begun is not split. On the screen 23 lines
  // fit, and the first text of the 24th causes the wait. With nothing written since the last break
  // there is none, even if pageLines_ is 0 or less.
  if (out_.column() != 1 || linesSinceBreak() < pageLines_ || linesSinceBreak() == 0) return;
  breakPage(app_, channel_);
  linesAtBreak_ = out_.lines();
}

void ReportWriter::keepTogether(int lines) {
  // With 60 lines to a page and 59 written, asking for 2 gives 61 and starts a new page; asking
  // for 1 does not.
  if (!toPrinter() || linesSinceBreak() == 0 || linesSinceBreak() + lines <= pageLines_) return;
  breakPage(app_, channel_);
  linesAtBreak_ = out_.lines();
}

ReportWriter& ReportWriter::text(const std::string& text) {
  beginLine();
  out_.print(text);
  return *this;
}

ReportWriter& ReportWriter::at(int column, const std::string& text) {
  beginLine();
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
  beginLine();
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
  breakPage(app_, channel_);
  linesAtBreak_ = out_.lines();
}

void ReportWriter::printerBlank() {
  if (toPrinter()) line();
}

// The report function can run twice, so it must give the same report again and not use up its
// data.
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
  if (estimating) {
    // showDisclaimer prints straight to the channel, past beginLine, so room for its two lines has
    // to be made beforehand.
    printer.keepTogether(2);
    showDisclaimer(app, kPrinterChannel);
  }
  printer.line();
  finishPrinting(app);
}

}  // namespace tallyup
