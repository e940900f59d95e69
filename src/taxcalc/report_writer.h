#pragma once
// How the tax program writes its reports: line by line to the screen or the
// printer, amounts through the picture "###,###.##", and the print loop that
// shows a report and prints it again on request. A report of any length
// keeps its pages: the screen waits before a line would scroll unread text
// away, and the printer gets a form feed once linesPerPage - 6 lines are on
// the page.
#include <cstdint>
#include <functional>
#include <string>

#include "kit/app.h"
#include "runtime/number_text.h"
#include "runtime/output_channel.h"

namespace tallyup {

class ReportWriter {
 public:
  ReportWriter(App& app, int channel);

  bool toPrinter() const { return channel_ == kPrinterChannel; }
  OutputChannel& out() { return out_; }

  ReportWriter& text(const std::string& text);
  ReportWriter& at(int column, const std::string& text);
  ReportWriter& cents(int column, std::int64_t cents);  // exact amounts
  ReportWriter& dollars(int column, float dollars);     // single-precision figures
  void end();                                           // ends the line
  void line(const std::string& text = "");
  void centred(const std::string& text);
  // The screen waits for a key and goes on in textColour + 8; the printer
  // gets a blank line.
  void pause();
  // Printer only: a blank line.
  void printerBlank();
  // Printer only: a new page unless `lines` more fit on this one.
  void keepTogether(int lines);

 private:
  // Before the first text of a line: the wait or the new page it needs.
  void beginLine();
  int linesSinceBreak() const { return static_cast<int>(out_.lines() - linesAtBreak_); }

  App& app_;
  int channel_;
  OutputChannel& out_;
  UsingPicture picture_{"###,###.##"};
  int pageLines_;      // lines a screen (up to row 23) or a printed page holds
  long linesAtBreak_;  // the channel's line count at the last wait or form feed
};

// Clears the screen and writes the report there, then asks whether to print
// it; printed, it is followed by two blank lines, the disclaimer when
// estimating and one blank line.
void runReport(App& app, bool estimating, const std::function<void(ReportWriter&)>& write);

}  // namespace tallyup
