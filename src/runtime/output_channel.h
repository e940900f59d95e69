#pragma once
// What PRINT # wrote to: the screen (channel 4) and the printer (channel 5).
// A channel keeps its current column and breaks lines after its width.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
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
  void printNumber(float x);

  // Prints what format(to) writes at `to`: at most `most` bytes, all of them
  // printable ones (none below 32, as the number texts are), and nothing
  // past the end it returns. A listing formats its numbers this way without
  // a string for each; the printer formats them straight into its buffer.
  template <typename Format>
  void printFormatted(std::size_t most, Format format) {
    constexpr std::size_t kNear = 64;
    if (most <= kNear) {
      char text[kNear];
      print(std::string_view(text, static_cast<std::size_t>(format(text) - text)));
      return;
    }
    std::string text(most, ' ');
    text.resize(static_cast<std::size_t>(format(text.data()) - text.data()));
    print(text);
  }
};

// Copies the text to `to` unless it has a control byte (below 32, which the
// printer does not count towards its width): false then, with nothing
// copied. Texts up to 64 bytes, more than a listing prints in one piece, go a
// word at a time (the last word may overlap the one before).
inline bool copyPrintable(char* to, const char* text, std::size_t size) {
  constexpr std::uint64_t kOnes = 0x0101010101010101U;
  const auto below32 = [](std::uint64_t w) { return (w - 32 * kOnes) & ~w & (128 * kOnes); };
  if (size >= 8 && size <= 64) {
    std::uint64_t words[8];
    const std::size_t before = (size - 1) / 8;  // the words before the last one
    std::uint64_t found = 0;
    for (std::size_t i = 0; i < before; ++i) {
      std::memcpy(&words[i], text + 8 * i, 8);
      found |= below32(words[i]);
    }
    std::uint64_t last;
    std::memcpy(&last, text + size - 8, 8);
    if ((found | below32(last)) != 0) return false;
    for (std::size_t i = 0; i < before; ++i) std::memcpy(to + 8 * i, &words[i], 8);
    std::memcpy(to + size - 8, &last, 8);
    return true;
  }
  for (std::size_t i = 0; i < size; ++i)
    if (static_cast<unsigned char>(text[i]) < 32) return false;
  if (size < 8) {
    for (std::size_t i = 0; i < size; ++i) to[i] = text[i];
  } else {
    std::memcpy(to, text, size);
  }
  return true;
}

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
  // The bytes of a report are kept in memory up to bufferSize at a time.
  explicit PrinterChannel(std::size_t bufferSize = kBufferSize) : buffer_(bufferSize, ' ') {}
  ~PrinterChannel() override;
  PrinterChannel(const PrinterChannel&) = delete;
  PrinterChannel& operator=(const PrinterChannel&) = delete;

  // Where the bytes go from now on; nothing is created until a report is written.
  void open(const std::string& path);
  const std::string& path() const { return path_; }
  // The system calls the file is written through; they must outlive the channel.
  void useFileCalls(const FileCalls& calls) { calls_ = &calls; }

  // The quick ways are the cursor's (below).
  void print(std::string_view text) override;
  template <typename Format>
  void printFormatted(std::size_t most, Format format);  // OutputChannel's, into the buffer
  void tab(int n) override;
  void spaces(int n) override;
  void newLine() override;
  void formFeed() override;
  int column() const override { return printed_ + 1; }
  int width() const override { return width_; }
  long lines() const override { return lines_; }
  // Widths below 1 are ignored.
  void setWidth(int width);

  // Where the report is now, so that what follows can be taken back (a
  // listing's detail that passes the page's end goes to the next page).
  // From hold() to release() or takeBack() nothing is written out: the
  // buffer grows instead, by a few lines at most.
  struct Mark {
    std::size_t used;
    int printed;
    long lines;
  };
  Mark hold();
  void release() { held_ = false; }
  // Forgets what was printed since the mark, and releases.
  void takeBack(const Mark& mark);

  // Writes what is pending and makes it durable. False when any part of the
  // report since the last flush could not be written (problem() says why);
  // the next report tries the file afresh.
  bool flush();
  FileProblem problem() const { return problem_; }

  class Cursor;

 private:
  // Large enough that a listing costs few system calls, small enough that a
  // long one does not sit in memory.
  static constexpr std::size_t kBufferSize = 1 << 20;
  // The room a hold starts with, more than a listing's detail takes: the
  // buffer hardly ever grows.
  static constexpr std::size_t kHoldRoom = 1 << 14;

  // The bytes as they are. A listing appends a great many short pieces, so
  // they are copied here rather than through a string's append.
  void append(std::string_view bytes) {
    char* to = extend(bytes.size());
    for (const char ch : bytes) *to++ = ch;
  }
  // Where the next n bytes go, with room for them; blanks until written.
  char* room(std::size_t n) {
    if (n > buffer_.size() - used_) makeRoom(n);
    return buffer_.data() + used_;
  }
  void makeRoom(std::size_t n);
  // The next n bytes, taken; blanks until written.
  char* extend(std::size_t n) {
    char* at = room(n);
    used_ += n;
    return at;
  }
  // The careful ways: text that has a control byte or passes the width, a
  // tab back or beyond the width, a line end with no room left, and the
  // `size` bytes formatted after the pending ones that pass the width.
  void printBreaking(std::string_view text);
  void tabBreaking(int n) { OutputChannel::tab(n); }
  void newLineAppended();
  void printTakenBack(std::size_t size);
  void spill();
  bool openFile();
  void fail(int error);
  void closeFile();

  std::string path_;
  // Blank past used_, so that the blanks of a listing's many tabs cost
  // nothing to write.
  std::vector<char> buffer_;
  std::size_t used_ = 0;
  int fd_ = -1;
  bool failed_ = false;
  FileProblem problem_ = FileProblem::None;
  const FileCalls* calls_ = &systemFileCalls();
  off_t reportStart_ = 0;  // the file's size before this report
  off_t end_ = 0;          // where the next bytes go
  bool created_ = false;   // the report made the file
  bool device_ = false;    // a printer device or a pipe: written in order, never taken back
  bool held_ = false;      // between hold() and release()
  int printed_ = 0;        // printable bytes on the current line
  int width_ = 80;
  long lines_ = 0;
};

// The printer's place held in local variables while a listing writes a
// record's lines: its many short pieces then cost no loads and stores of the
// channel's fields, which any byte written could otherwise have changed. The
// channel is brought up to date when the cursor ends and before any careful
// way; nothing else may print to the channel meanwhile. It prints as the
// channel does (the same names), and a listing's lines are written for either.
class PrinterChannel::Cursor {
 public:
  explicit Cursor(PrinterChannel& printer) : p_(printer) { load(); }
  ~Cursor() { store(); }
  Cursor(const Cursor&) = delete;
  Cursor& operator=(const Cursor&) = delete;

  // The quick ways keep to the line's first kQuickColumns columns, and the
  // buffer has room for the rest of those and the line's end whenever they
  // are taken: only the column is looked at.
  void print(std::string_view text) {
    const auto size = static_cast<std::ptrdiff_t>(text.size());
    if (printed_ + size <= quick_ && copyPrintable(at_, text.data(), text.size())) {
      at_ += size;
      printed_ += size;
      return;
    }
    store();
    p_.printBreaking(text);
    load();
  }
  template <typename Format>
  void printFormatted(std::size_t most, Format format) {
    if (static_cast<std::ptrdiff_t>(most) > end_ - at_) {
      store();
      p_.room(most);
      load();
    }
    char* const end = format(at_);
    const std::ptrdiff_t size = end - at_;
    if (printed_ + size <= quick_) {
      at_ = end;
      printed_ += size;
      return;
    }
    store();
    p_.printTakenBack(static_cast<std::size_t>(size));
    load();
  }
  // The usual tab moves on along the line, and the blanks are in the buffer
  // already.
  void tab(int n) {
    const std::ptrdiff_t blanks = n - 1 - printed_;
    if (n <= quick_ && blanks >= 0) {
      at_ += blanks;
      printed_ += blanks;
      return;
    }
    store();
    p_.tabBreaking(n);
    load();
  }
  void newLine() {
    if (end_ - at_ >= 2 + lineRoom(0)) {
      at_[0] = '\r';
      at_[1] = '\n';
      at_ += 2;
      printed_ = 0;
      ++lines_;
      return;
    }
    store();
    p_.newLineAppended();
    load();
  }
  int column() const { return static_cast<int>(printed_) + 1; }
  int width() const { return static_cast<int>(width_); }
  long lines() const { return lines_; }

 private:
  static constexpr std::ptrdiff_t kQuickColumns = 4096;
  // What the rest of a line's quick columns can take, and its end.
  std::ptrdiff_t lineRoom(std::ptrdiff_t printed) const {
    return std::max<std::ptrdiff_t>(quick_ - printed, 0) + 2;
  }
  void load() {
    printed_ = p_.printed_;
    width_ = p_.width_;
    quick_ = std::min(width_, kQuickColumns);
    lines_ = p_.lines_;
    p_.room(static_cast<std::size_t>(lineRoom(printed_)));
    at_ = p_.buffer_.data() + p_.used_;
    end_ = p_.buffer_.data() + p_.buffer_.size();
  }
  void store() {
    p_.used_ = static_cast<std::size_t>(at_ - p_.buffer_.data());
    p_.printed_ = static_cast<int>(printed_);
    p_.lines_ = lines_;
  }

  PrinterChannel& p_;
  char* at_;
  char* end_;
  std::ptrdiff_t printed_;
  std::ptrdiff_t width_;
  std::ptrdiff_t quick_;
  long lines_;
};

inline void PrinterChannel::print(std::string_view text) {
  Cursor(*this).print(text);
}
template <typename Format>
void PrinterChannel::printFormatted(std::size_t most, Format format) {
  Cursor(*this).printFormatted(most, format);
}
inline void PrinterChannel::tab(int n) {
  Cursor(*this).tab(n);
}
inline void PrinterChannel::newLine() {
  Cursor(*this).newLine();
}

// Numbers printed where the channel's next bytes go, without a string for
// each; through a PrinterChannel& straight into the printer's buffer.
template <typename Channel>
void printCents(Channel& out, const UsingPicture& picture, std::int64_t cents) {
  out.printFormatted(picture.centsRoom(),
                     [&picture, cents](char* to) { return picture.formatCentsInto(cents, to); });
}
// A whole number's digits, "-" before a negative one: a record number.
template <typename Channel>
void printDigits(Channel& out, long long n) {
  constexpr std::size_t kDigits = 20;
  out.printFormatted(kDigits, [n](char* to) {
    if (n < 0) *to++ = '-';
    return digitsInto(
        n < 0 ? 0 - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n), to);
  });
}
// A number as PRINT writes it (OutputChannel::printNumber); a whole number
// as it prints once it is a single.
template <typename Channel, typename Number>
void printNumber(Channel& out, Number x) {
  static_assert(std::is_same_v<Number, float> ||
                (std::is_signed_v<Number> && sizeof(Number) <= sizeof(std::int32_t)));
  using Held = std::conditional_t<std::is_integral_v<Number>, std::int32_t, float>;
  out.printFormatted(kPrintedNumberRoom,
                     [x](char* to) { return printedNumberInto(static_cast<Held>(x), to); });
}

}  // namespace tallyup
