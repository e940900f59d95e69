/*
 * Pins the 128-byte layout of a project record against projectBytes(), which writes one record out
 * by hand. Decoding and encoding are each compared with those bytes, so an error made the same way
 * in both would not pass. The last test looks at texts too long for their fields.
 */
#include "business/project_record.h"

#include <gtest/gtest.h>

#include <string>

namespace tallyup {
namespace {

// A project started 1/15/91 (0x8077) and not finished, in progress.
RecordBytes projectBytes() {
  RecordBytes r;
  auto add = [&r](std::initializer_list<int> bytes) {
    for (int b : bytes) r.push_back(static_cast<std::uint8_t>(b));
  };
  auto addText = [&r](const std::string& text) { r.insert(r.end(), text.begin(), text.end()); };
  // Every text is typed with its blanks to the full width, and the offsets are the widths added
  // up: 20 + 30 + 30 + 16 puts the state at 96.
  addText("Garden Design       ");            // 0 project name
  addText("Green Acres Inc.              ");  // 20 client/company
  addText("12 Elm Street                 ");  // 50 street
  addText("Springfield     ");                // 80 city
  addText("IL");                              // 96 state
  addText("62704     ");                      // 98 ZIP code
  add({0x80, 0x77});                          // 108 started
  add({0x00, 0x00});                          // 110 finished
  addText("I");                               // 112 status
  for (int k = 0; k < 15; ++k) add({0});      // 113 unused
  return r;
}

TEST(ProjectRecord, DecodesEveryFieldAtItsOffset) {
  const RecordBytes bytes = projectBytes();
  ASSERT_EQ(bytes.size(), 128u);
  const ProjectRecord p = ProjectRecord::decode(bytes);
  EXPECT_EQ(p.name, "Garden Design       ");
  EXPECT_EQ(p.company, "Green Acres Inc.              ");
  EXPECT_EQ(p.street, "12 Elm Street                 ");
  EXPECT_EQ(p.city, "Springfield     ");
  EXPECT_EQ(p.state, "IL");
  EXPECT_EQ(p.zip, "62704     ");
  EXPECT_EQ(p.started, (PackedDate{0x80, 0x77}));
  EXPECT_EQ(p.finished, (PackedDate{0, 0}));
  EXPECT_EQ(p.status, "I");
}

TEST(ProjectRecord, EncodesPaddedTextsAndZeroUnusedBytes) {
  ProjectRecord p;
  p.name = "Garden Design";
  p.company = "Green Acres Inc.";
  p.street = "12 Elm Street";
  p.city = "Springfield";
  p.state = "IL";
  p.zip = "62704";
  // finished is not set: its default has to encode as the two zero bytes of a project not
  // finished.
  p.started = {0x80, 0x77};
  p.status = "I";
  EXPECT_EQ(p.encode(), projectBytes());
}

TEST(ProjectRecord, LongTextsAreCutToTheirFields) {
  // Each text set here is one character too long, so without the cut the fields after it would
  // shift: a 21st 'n' would become the first letter of the company.
  ProjectRecord p;
  p.name = std::string(21, 'n');
  p.company = std::string(31, 'c');
  p.city = std::string(17, 't');
  p.state = "ILL";
  p.zip = std::string(11, 'z');
  p.status = "PC";
  const ProjectRecord back = ProjectRecord::decode(p.encode());
  EXPECT_EQ(back.name, std::string(20, 'n'));
  EXPECT_EQ(back.company, std::string(30, 'c'));
  // The street was not set; an empty text comes back as 30 blanks, not as an empty string.
  EXPECT_EQ(back.street, std::string(30, ' '));
  EXPECT_EQ(back.city, std::string(16, 't'));
  EXPECT_EQ(back.state, "IL");
  EXPECT_EQ(back.zip, std::string(10, 'z'));
  EXPECT_EQ(back.status, "P");
}

}  // namespace
}  // namespace tallyup
