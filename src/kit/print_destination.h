#pragma once
// Where a report goes (the screen or the printer), the printer file, and the
// paging every listing of the main program shares.
#include <functional>
#include <string>

#include "kit/app.h"
#include "runtime/output_channel.h"

namespace tallyup {

inline constexpr const char* kPrinterFileName = "PRINTER.TXT";
inline constexpr int kPrintQuestionHelp = 10;
// On the screen a page is full when the line counter reaches this.
inline constexpr int kScreenPageLines = 23;

// Opens channel 4 on the screen and channel 5 on the printer file in the data
// directory, at width 80. Called once at a program's start.
void openOutputChannels(App& app);

// "Do you wish to print? ": kPrinterChannel after Y (and the paper alignment
// message), kScreenChannel for any other answer.
int askPrintDestination(App& app);

// Ends a printed report: on the disk, or (false) the message "The printer
// file PRINTER.TXT could not be written." and why; the file is then as it
// was before the report.
bool finishPrinting(App& app);

// The page handling of a listing: the heading before the first detail line
// and again on every new page, the line counter, the key wait on the screen
// and the form feed on the printer at linesPerPage - 6.
class ListingPager {
 public:
  // Prints the heading lines and returns how many of them the counter takes.
  using Heading = std::function<int(OutputChannel&)>;
  // The heading of the main program's listings: one line of column titles
  // and an empty line.
  static Heading titleLine(std::string titles);

  ListingPager(App& app, int destination, Heading heading, int screenPageLines = kScreenPageLines);

  OutputChannel& out() { return out_; }
  bool toPrinter() const { return destination_ == kPrinterChannel; }
  bool started() const { return started_; }

  // Before each detail line: the heading, the first time.
  void beforeDetail();
  // After a detail line (or the lines of one record): counts them and starts
  // a new page when this one is full.
  void afterDetail(int lines = 1);
  // Ends the report. A printed one is put on the disk; when the printer file
  // cannot be written the user is told, and false is returned.
  bool finish();

 private:
  void startPage();

  App& app_;
  int destination_;
  OutputChannel& out_;
  Heading heading_;
  int pageLines_;
  int counter_ = 0;
  bool started_ = false;
};

}  // namespace tallyup
