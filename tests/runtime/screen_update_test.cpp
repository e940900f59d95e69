/*
 * Runs ScreenUpdate on a VideoBuffer and compares the calls it makes on a display with an exact
 * list, order included. A test changes the buffer or the cursor, calls update, and reads back what
 * the recording sink wrote down as text. ScreenUpdate remembers what it sent, so the calls to
 * expect depend on the updates before. An empty list means that not even a refresh was sent.
 */
#include "runtime/screen_update.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallyup {
namespace {

// Writes down every call, one text each.
class RecordingSink : public DisplaySink {
 public:
  void clear() override { calls.push_back("clear"); }
  void drawCell(int row, int column, std::uint8_t ch, const CellStyle& style) override {
    // The text is row,column, the character's code as a number, then foreground/background and the
    // flags that are set: code 90 at row 10, column 40, in 11 on 4 and blinking, becomes "draw
    // 10,40 90 11/4 blink".
    calls.push_back("draw " + std::to_string(row) + "," + std::to_string(column) + " " +
                    std::to_string(ch) + " " + std::to_string(style.foreground) + "/" +
                    std::to_string(style.background) + (style.bold ? " bold" : "") +
                    (style.blink ? " blink" : ""));
  }
  void showNotice(const std::string& text) override { calls.push_back("notice " + text); }
  void moveCursor(int row, int column) override {
    calls.push_back("move " + std::to_string(row) + "," + std::to_string(column));
  }
  void showCursor(CursorShape shape) override {
    calls.push_back(shape == CursorShape::Overwrite ? "show overwrite" : "show insert");
  }
  void hideCursor() override { calls.push_back("hide"); }
  void refresh() override { calls.push_back("refresh"); }

  std::vector<std::string> take() {
    std::vector<std::string> taken;
    taken.swap(calls);
    return taken;
  }
  std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

// An update that has shown a blank screen with the cursor hidden.
struct Shown {
  Shown() {
    // This first update sends the whole screen, 2003 calls; they are dropped so that a test sees
    // its own.
    update.update(video, sink);
    sink.take();
  }
  VideoBuffer video;
  RecordingSink sink;
  ScreenUpdate update{Palette::Colours16};
};

TEST(ScreenUpdate, TheFirstUpdateClearsAndSendsEveryCellThenTheCursor) {
  VideoBuffer video;
  video.setCell(0, 1, 1, Cell{201, 0x1E});
  RecordingSink sink;
  ScreenUpdate update(Palette::Colours16);
  update.update(video, sink);
  // One clear, 25 * 80 = 2000 cells, then hide and refresh: 2003 calls. With the clear at index 0,
  // index 2000 is the last cell.
  ASSERT_EQ(sink.calls.size(), 1u + 25 * 80 + 2);
  EXPECT_EQ(sink.calls[0], "clear");
  // Attribute 0x1E is foreground 14 on background 1. The display numbers colours with red and blue
  // exchanged, so 14 becomes 11 and 1 becomes 4.
  EXPECT_EQ(sink.calls[1], "draw 1,1 201 11/4");  // bright yellow on blue
  EXPECT_EQ(sink.calls[2], "draw 1,2 32 7/0");
  EXPECT_EQ(sink.calls[25 * 80], "draw 25,80 32 7/0");
  EXPECT_EQ(sink.calls[25 * 80 + 1], "hide");
  EXPECT_EQ(sink.calls.back(), "refresh");
}

struct StepCase {
  const char* name;
  void (*change)(VideoBuffer&);
  Calls calls;
};

const StepCase kSteps[] = {
    {"nothing changed: nothing at all", [](VideoBuffer&) {}, {}},
    {"a cell changed: that cell",
     [](VideoBuffer& v) {
       // 0x9E is 0x1E with the top bit set, which comes out as blink and leaves the colours at
       // 11/4.
       v.setCell(0, 10, 40, Cell{'Z', 0x9E});
     },
     {"draw 10,40 90 11/4 blink", "refresh"}},
    {"a cell written again unchanged: nothing",
     [](VideoBuffer& v) {
       // A blank in 0x07 is what the cell held already: cells are compared by content, so writing
       // one is not itself a change.
       v.setCell(0, 10, 40, Cell{' ', 0x07});
     },
     {}},
    {"the cursor shown: placed, in the overwrite shape",
     [](VideoBuffer& v) {
       v.cursor = Cursor{5, 10, true, CursorShape::Overwrite};
     },
     {"move 5,10", "show overwrite", "refresh"}},
    {"the cursor hidden while hidden: nothing", [](VideoBuffer& v) { v.cursor.row = 7; }, {}},
};

TEST(ScreenUpdate, LaterUpdatesSendOnlyWhatChanged) {
  for (const StepCase& c : kSteps) {
    SCOPED_TRACE(c.name);
    Shown shown;
    c.change(shown.video);
    shown.update.update(shown.video, shown.sink);
    EXPECT_EQ(shown.sink.take(), c.calls);
  }
}

// Drawing a cell moves the terminal's cursor: it goes back to its place
// after every update that drew, even when the video cursor did not move.
TEST(ScreenUpdate, TheCursorIsPlacedAgainAfterCellsAreDrawn) {
  Shown shown;
  shown.video.cursor = Cursor{5, 10, true, CursorShape::Insert};
  shown.update.update(shown.video, shown.sink);
  shown.sink.take();

  shown.video.setChar(0, 5, 20, 'x');  // as Del redraws the rest of a field
  shown.update.update(shown.video, shown.sink);
  // The shape is not sent again: moving the cursor back is enough while it stays shown in the same
  // shape.
  EXPECT_EQ(shown.sink.take(), (Calls{"draw 5,20 120 7/0", "move 5,10", "refresh"}));
}

TEST(ScreenUpdate, TheCursorShapeIsSentWhenItChangesOrTheCursorReturns) {
  Shown shown;
  shown.video.cursor = Cursor{5, 10, true, CursorShape::Overwrite};
  shown.update.update(shown.video, shown.sink);
  shown.sink.take();

  shown.video.cursor.column = 11;
  shown.update.update(shown.video, shown.sink);
  EXPECT_EQ(shown.sink.take(), (Calls{"move 5,11", "refresh"}));

  shown.video.cursor.shape = CursorShape::Insert;
  shown.update.update(shown.video, shown.sink);
  EXPECT_EQ(shown.sink.take(), (Calls{"move 5,11", "show insert", "refresh"}));

  shown.video.cursor.visible = false;
  shown.update.update(shown.video, shown.sink);
  EXPECT_EQ(shown.sink.take(), (Calls{"hide", "refresh"}));

  shown.video.cursor.visible = true;
  shown.update.update(shown.video, shown.sink);
  // Coming back from hidden sends place and shape again, though neither differs from before the
  // hide.
  EXPECT_EQ(shown.sink.take(), (Calls{"move 5,11", "show insert", "refresh"}));
}

TEST(ScreenUpdate, AfterInvalidateEverythingIsSentAgain) {
  Shown shown;
  shown.video.cursor = Cursor{3, 4, true, CursorShape::Overwrite};
  shown.update.update(shown.video, shown.sink);
  shown.sink.take();

  shown.update.invalidate();
  shown.update.update(shown.video, shown.sink);
  const Calls calls = shown.sink.take();
  ASSERT_EQ(calls.size(), 1u + 25 * 80 + 3);
  EXPECT_EQ(calls[0], "clear");
  EXPECT_EQ((Calls{calls.end() - 3, calls.end()}),
            (Calls{"move 3,4", "show overwrite", "refresh"}));
}

TEST(ScreenUpdate, ATooSmallTerminalShowsTheNoticeOnceUntilItIsLargeAgain) {
  Shown shown;
  shown.update.setTooSmall(true);
  shown.video.setChar(0, 1, 1, 'W');
  shown.update.update(shown.video, shown.sink);
  EXPECT_EQ(shown.sink.take(),
            (Calls{"clear", "hide", "notice Please enlarge the terminal to 80 x 25", "refresh"}));

  shown.video.setChar(0, 1, 2, 'V');
  shown.update.update(shown.video, shown.sink);
  EXPECT_EQ(shown.sink.take(), Calls{});

  shown.update.setTooSmall(false);
  shown.update.update(shown.video, shown.sink);
  const Calls calls = shown.sink.take();
  // The notice wiped the cells, so leaving it sends the whole screen as a first update does, with
  // both letters written meanwhile: W is 87 and V is 86.
  ASSERT_EQ(calls.size(), 1u + 25 * 80 + 2);
  EXPECT_EQ(calls[1], "draw 1,1 87 7/0");
  EXPECT_EQ(calls[2], "draw 1,2 86 7/0");
}

TEST(ScreenUpdate, ThePaletteDecidesTheStyle) {
  VideoBuffer video;
  video.setCell(0, 1, 1, Cell{'R', 0x1E});
  RecordingSink sink;
  ScreenUpdate update(Palette::Colours8);
  update.update(video, sink);
  // Eight colours have no 11, so 14 becomes 3, with bold standing in for the missing 8.
  EXPECT_EQ(sink.calls[1], "draw 1,1 82 3/4 bold");  // yellow shown as brown on blue, and bold
}

}  // namespace
}  // namespace tallyup
