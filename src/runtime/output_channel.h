#pragma once
// What PRINT # wrote to: the screen (channel 4) and the printer (channel 5).
// A channel keeps its current column and breaks lines after its width.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/file_calls.h"
#include "runtime/number_text.h"
#include "runtime/record_file.h"
#include "runtime/text_screen.h"

namespace tallyup {

inline constexpr int kScreenChannel = 4;
inline constexpr int kPrinterChannel = 5;

class OutputChannel {
 public:
  virtual ~OutputChannel() = default;

  virtual void print(std::string_view text) = 0;
  virtual void newLine() = 0;
  virtual void formFeed() = 0;
  // 1-based column where the next character goes.
  virtual int column() const = 0;
  virtual int width() const = 0;
  // Lines ended so far, those the channel broke by itself included: what a
  // page's line count goes by.
  virtual long lines() const = 0;

  // Blanks up to column n; when the column is already past n the line ends
  // first. An n beyond the width counts from the start again.
  virtual void tab(int n);
  // n blanks.
  virtual void spaces(int n);
  // A number as PRINT writes it: " 101 ", "-5 ".
  void printNumber(float x) { print(printedNumber(x)); }
};

// The screen device at the video cursor, in the screen's current colour.
class ScreenChannel : public OutputChannel {
 public:
  explicit ScreenChannel(TextScreen& screen) : screen_(screen) {}

  void print(std::string_view text) override { screen_.print(std::string(text)); }
  void newLine() override { screen_.newLine(); }
  // A form feed on the screen device clears it.
  void formFeed() override { screen_.clear(); }
  int column() const override { return screen_.column(); }
  int width() const override { return 80; }
  long lines() const override { return screen_.rowsAdvanced(); }

 private:
  TextScreen& screen_;
};

// The printer: bytes appended to a file, lines ending in CR LF, form feed 12.
// Output is kept in memory and written out in large pieces; flush() ends a
// report by putting everything on the disk. From its first piece to its end a
// report holds the file's write lock: two programs printing to one file keep
// their reports whole, one after the other. A file that cannot be opened or
// written loses the report, never the program: flush() then says so, and the
// file is left as it was before the report (no part of it appended, and no
// file where there was none).
class PrinterChannel final : public OutputChannel {
 public:
  PrinterChannel() = default;
  ~PrinterChannel() override;
  PrinterChannel(const PrinterChannel&) = delete;
  PrinterChannel& operator=(const PrinterChannel&) = delete;

  // Where the bytes go from now on; nothing is created until a report is written.
  void open(const std::string& path);
  const std::string& path() const { return path_; }
  // The system calls the file is written through; they must outlive the channel.
  void useFileCalls(const FileCalls& calls) { calls_ = &calls; }

  void print(std::string_view text) override {
    // Copied and checked in one pass; text with a control byte (then written
    // again over the same bytes) or text that passes the width takes the
    // careful way.
    if (printed_ + static_cast<int>(text.size()) <= width_ &&
        text.size() <= buffer_.size() - used_) {
      char* to = buffer_.data() + used_;
      unsigned char lowest = 255;
      for (const char ch : text) {
        *to++ = ch;
        lowest = std::min(lowest, static_cast<unsigned char>(ch));
      }
      if (lowest >= 32) {
        used_ += text.size();
        printed_ += static_cast<int>(text.size());
        return;
      }
    }
    printBreaking(text);
  }
  void tab(int n) override {
    // The usual tab moves on along the line, within the width, and the
    // blanks are in the buffer already.
    const int blanks = n - 1 - printed_;
    if (n <= width_ && blanks >= 0 && static_cast<std::size_t>(blanks) <= buffer_.size() - used_) {
      used_ += static_cast<std::size_t>(blanks);
      printed_ += blanks;
      return;
    }
    OutputChannel::tab(n);
  }
  void spaces(int n) override;
  void newLine() override {
    append("\r\n");
    printed_ = 0;
    ++lines_;
  }
  void formFeed() override;
  int column() const override { return printed_ + 1; }
  int width() const override { return width_; }
  long lines() const override { return lines_; }
  // Widths below 1 are ignored.
  void setWidth(int width);
  // Forgets what is pending, as if it had never been printed: a channel that
  // only tries how many lines some output takes.
  void discard();

  // Writes what is pending and makes it durable. False when any part of the
  // report since the last flush could not be written (problem() says why);
  // the next report tries the file afresh.
  bool flush();
  FileProblem problem() const { return problem_; }

 private:
  // Large enough that a listing costs few system calls, small enough that a
  // long one does not sit in memory.
  static constexpr std::size_t kBufferSize = 1 << 20;

  // The bytes as they are. A listing appends a great many short pieces, so
  // they are copied here rather than through a string's append.
  void append(std::string_view bytes) {
    char* to = extend(bytes.size());
    for (const char ch : bytes) *to++ = ch;
  }
  // Where the next n bytes go; they are blanks until written.
  char* extend(std::size_t n) {
    if (n > buffer_.size() - used_) {
      spill();
      if (n > buffer_.size()) buffer_.resize(n, ' ');
    }
    char* at = buffer_.data() + used_;
    used_ += n;
    return at;
  }
  void printBreaking(std::string_view text);
  void spill();
  bool openFile();
  void fail(int error);
  void closeFile();

  std::string path_;
  // Blank past used_, so that the blanks of a listing's many tabs cost
  // nothing to write.
  std::vector<char> buffer_ = std::vector<char>(kBufferSize, ' ');
  std::size_t used_ = 0;
  int fd_ = -1;
  bool failed_ = false;
  FileProblem problem_ = FileProblem::None;
  const FileCalls* calls_ = &systemFileCalls();
  off_t reportStart_ = 0;  // the file's size before this report
  off_t end_ = 0;          // where the next bytes go
  bool created_ = false;   // the report made the file
  bool device_ = false;    // a printer device or a pipe: written in order, never taken back
  int printed_ = 0;        // printable bytes on the current line
  int width_ = 80;
  long lines_ = 0;
};

}  // namespace tallyup
