#pragma once
// Where a report goes (the screen or the printer), the printer file, and the
// paging every listing of the main program shares.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "kit/app.h"
#include "kit/printer_file.h"
#include "runtime/output_channel.h"

namespace tallyup {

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

// The break between two pages of a report: on the printer a form feed on a
// line of its own; on the screen the key wait, after which the report goes
// on in textColour + 8 (the screen is not cleared).
void breakPage(App& app, int destination);

// The page handling of a listing: the heading before the first detail and
// again on every new page, the line counter, the key wait on the screen and
// the form feed on the printer once linesPerPage - 6 lines are counted. A
// page breaks only when a detail is to follow (so that a listing never ends
// on an empty page), and the lines a detail takes are counted as printed,
// wrapped lines included. Near a page's end a detail that would not fit goes
// to the next page whole (on paper it is printed and taken back, on the
// screen first tried on a screen of its own), and the last one takes the
// report's closing lines (its total) along.
class ListingPager {
 public:
  using Heading = std::function<void(OutputChannel&)>;
  // The heading of the main program's listings: one line of column titles
  // and an empty line.
  static Heading titleLine(std::string titles);

  ListingPager(App& app, int destination, Heading heading, int screenPageLines = kScreenPageLines);
  ~ListingPager();
  ListingPager(const ListingPager&) = delete;
  ListingPager& operator=(const ListingPager&) = delete;

  OutputChannel& out() { return out_; }
  bool toPrinter() const { return destination_ == kPrinterChannel; }
  // True once a detail has been printed.
  bool started() const { return started_; }

  // A section of its own heading (the ledger's accounts): on the screen it
  // starts on a fresh screen; on the printer it follows on the page when its
  // heading and first detail fit there.
  void startSection(Heading heading);

  // One record's lines, printed through print(out()). print may be called
  // more than once (a try, or lines taken back).
  template <typename Print>
  void detail(Print&& print) {
    place(
        print, [](OutputChannel&) {}, false);
  }
  // The last record and the lines that end the report, on one page.
  template <typename Print, typename Closing>
  void lastDetail(Print&& print, Closing&& closing) {
    place(print, closing, true);
  }

  // Ends the report. A printed one is put on the disk; when the printer file
  // cannot be written the user is told, and false is returned.
  bool finish();

 private:
  // With this much room left on a page no detail of a listing can overflow
  // it, and none is tried first (the last one, with the closing lines, and
  // the first under a section's heading always are: they come once).
  static constexpr int kSureRoom = 8;
  struct Scratch;

  template <typename Print, typename Closing>
  void place(const Print& print, const Closing& closing, bool last) {
    if (detailsOnPage_ > 0 && !roomIsSure(last)) {
      if (toPrinter()) {
        if (placedIfItFits(print, closing)) return;
        newPage();
      } else if (!fits(print, closing)) {
        newPage();
      }
    }
    placed(print, closing);
  }
  bool roomIsSure(bool last) const {
    return !last && headed_ && pageLines_ - counter_ >= kSureRoom;
  }
  template <typename Print, typename Closing>
  void placed(const Print& print, const Closing& closing) {
    if (!headed_) {
      counted(heading_);
      headed_ = true;
    }
    counted(print);
    counted(closing);
    ++detailsOnPage_;
    started_ = true;
  }
  // On the screen a detail is tried on a screen of its own first.
  template <typename Print, typename Closing>
  bool fits(const Print& print, const Closing& closing) {
    if (counter_ >= pageLines_) return false;
    int needed = linesOf(print) + linesOf(closing);
    if (!headed_) needed += linesOf(heading_);
    return counter_ + needed <= pageLines_;
  }
  // On paper it is printed, and taken back when it passes the page's end.
  template <typename Print, typename Closing>
  bool placedIfItFits(const Print& print, const Closing& closing) {
    if (counter_ >= pageLines_) return false;
    auto& printer = static_cast<PrinterChannel&>(out_);
    const PrinterChannel::Mark mark = printer.hold();
    const int counter = counter_;
    const bool headed = headed_;
    placed(print, closing);
    if (counter_ <= pageLines_) {
      printer.release();
      return true;
    }
    printer.takeBack(mark);
    counter_ = counter;
    headed_ = headed;
    --detailsOnPage_;
    return false;
  }
  template <typename Print>
  void counted(const Print& print) {
    counter_ += linesPrinted(out_, print);
  }
  template <typename Print>
  int linesOf(const Print& print) {
    return linesPrintedOn(scratchChannel(), print);
  }
  // print(out), on the printer through its cursor where print takes one (a
  // listing's lines written for any channel): straight into the buffer, with
  // no virtual call for each field.
  template <typename Print>
  int linesPrinted(OutputChannel& out, const Print& print) {
    if (!toPrinter()) return linesPrintedOn(out, print);
    auto& printer = static_cast<PrinterChannel&>(out);
    if constexpr (std::is_invocable_v<const Print&, PrinterChannel::Cursor&>) {
      return linesPrintedThroughCursor(printer, print);
    } else {
      return linesPrintedOn(printer, print);
    }
  }
  // Flattened, so that the cursor stays in registers through a record's lines.
  template <typename Print>
  [[gnu::flatten]] static int linesPrintedThroughCursor(PrinterChannel& printer,
                                                        const Print& print) {
    PrinterChannel::Cursor cursor(printer);
    return linesPrintedOn(cursor, print);
  }
  template <typename Channel, typename Print>
  static int linesPrintedOn(Channel& out, const Print& print) {
    const long before = out.lines();
    print(out);
    return static_cast<int>(out.lines() - before);
  }
  // A screen channel at the start of a line, for the tries.
  OutputChannel& scratchChannel();
  void newPage();

  App& app_;
  int destination_;
  OutputChannel& out_;
  Heading heading_;
  int pageLines_;
  int counter_ = 0;        // lines on this page
  int detailsOnPage_ = 0;  // details on this page
  bool headed_ = false;    // the section's heading is on this page
  bool started_ = false;
  std::unique_ptr<Scratch> scratch_;
};

}  // namespace tallyup
