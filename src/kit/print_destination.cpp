/*
 * Sends a listing to the screen or the printer channel and breaks it into pages.
 * askPrintDestination gives the channel number from which a ListingPager takes its output channel
 * and page length; the pager then keeps the heading and the counts of the current page. finish
 * ends a listing, and for the printer that is where a failed write is reported.
 */
#include "kit/print_destination.h"

#include <utility>

#include "kit/colour.h"
#include "kit/frame.h"
#include "kit/open_data_file.h"
#include "kit/prompts.h"
#include "kit/shortened_text.h"
#include "runtime/file_lookup.h"

namespace tallyup {

void openOutputChannels(App& app) {
  const std::string path = app.shared.dataPath + kPrinterFileName;
  app.printerChannel.open(existingOrGivenPath(path));
  app.printerChannel.setWidth(80);
}

int askPrintDestination(App& app) {
  showPrompt(app, "Do you wish to print? ");
  if (askChoice(app, "YN", kPrintQuestionHelp) != "Y") return kScreenChannel;
  showMessage(app, "Align paper in printer before continuing.");
  return kPrinterChannel;
}

// The returned function owns the titles, so it can print them again after the caller's string is
// gone.
ListingPager::Heading ListingPager::titleLine(std::string titles) {
  return [titles = std::move(titles)](OutputChannel& out) {
    out.print(titles);
    out.newLine();
    out.newLine();
  };
}

// Where details are tried on the screen.
struct ListingPager::Scratch {
  // Declared in this order because the screen is built on the buffer and the channel on the
  // screen.
  VideoBuffer video;
  TextScreen screen{video};
  ScreenChannel channel{screen};
};

// Any destination but kPrinterChannel counts as the screen. With 66 linesPerPage a printed page
// has 60 lines.
ListingPager::ListingPager(App& app, int destination, Heading heading, int screenPageLines)
    : app_(app),
      destination_(destination == kPrinterChannel ? kPrinterChannel : kScreenChannel),
      out_(app.channel(destination_)),
      heading_(std::move(heading)),
      pageLines_(toPrinter() ? app.shared.linesPerPage - 6 : screenPageLines) {}

// Defined here, where Scratch is complete, because the owning pointer has to be able to delete it.
ListingPager::~ListingPager() = default;

OutputChannel& ListingPager::scratchChannel() {
  if (!scratch_) scratch_ = std::make_unique<Scratch>();
  scratch_->screen.locate(1, 1);
  return scratch_->channel;
}

void breakPage(App& app, int destination) {
  if (destination == kPrinterChannel) {
    app.printerChannel.formFeed();
    app.printerChannel.newLine();
    return;
  }
  waitAnyKey(app);
  setColour(app, app.shared.textColour + 8, app.shared.backColour);
}

void ListingPager::newPage() {
  // Comes before the clear: on the screen it waits for a key while the full page can still be
  // read.
  breakPage(app_, destination_);
  if (!toPrinter()) app_.screen.clear();
  counter_ = 0;
  detailsOnPage_ = 0;
  headed_ = false;
}

void ListingPager::startSection(Heading heading) {
  heading_ = std::move(heading);
  headed_ = false;
  // On the printer a section goes on down the same page, so the counts are kept.
  if (toPrinter()) return;
  app_.screen.clear();
  counter_ = 0;
  detailsOnPage_ = 0;
}

bool ListingPager::finish() {
  return !toPrinter() || finishPrinting(app_);
}

bool finishPrinting(App& app) {
  PrinterChannel& printer = app.printerChannel;
  if (printer.flush()) return true;
  const std::string reason = fileProblemReason(printer.problem());
  const std::string text = " could not be written." + reason;
  // The path gets only the room the fixed words and the reason leave, so the reason is not cut
  // off.
  const std::size_t room = kMessageRoom - std::string("The printer file ").size() - text.size();
  showMessage(app, "The printer file " + shortenedPath(printer.path(), room) + text);
  return false;
}

}  // namespace tallyup
