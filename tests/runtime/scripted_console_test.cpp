/*
 * Scripts keys with checks between them and verifies that a check runs once polling goes past it,
 * and that a machine ending with checks unrun fails its test.
 */
#include "runtime/scripted_console.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/test_machine.h"

namespace tallyup {
namespace {

// A check runs when the program polls past it; the ones it never polled past are left.
TEST(ScriptedConsole, ChecksAreLeftUntilAPollPassesThem) {
  const struct {
    int polls;
    int checksRun;
  } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.polls);
    VideoBuffer video;
    ScriptedConsole console(video);
    int run = 0;
    const auto count = [&run](const VideoBuffer&) { ++run; };
    console.type("a").check(count).type("b").check(count);
    // Poll 1 takes a; poll 2 passes the first check on its way to b; poll 3 passes the second,
    // finds no key left and throws, yet that check has run and counts.
    for (int poll = 1; poll <= c.polls; ++poll) {
      try {
        console.pollKey();
      } catch (const ScriptExhausted&) {
      }
    }
    EXPECT_EQ(run, c.checksRun);
    EXPECT_EQ(console.checksLeft(), 2 - c.checksRun);
  }
}

TEST(ScriptedConsole, AMachineWhoseChecksNeverRanFailsTheTest) {
  // The machine is built inside the statement so that it also ends there, where its failure can be
  // caught.
  EXPECT_NONFATAL_FAILURE(
      {
        testing::TestMachine m;
        m.console.type("a").check([](const VideoBuffer&) {}).type("b");
        m.console.pollKey();
      },
      "1 scripted check(s) never ran");
}

TEST(ScriptedConsole, AMachineWhoseChecksAllRanPasses) {
  testing::TestMachine m;
  bool ran = false;
  m.console.type("a").check([&ran](const VideoBuffer&) { ran = true; }).type("b");
  m.console.pollKey();
  m.console.pollKey();
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace tallyup
