#include "commands/pdf_document.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/data_files.h"

namespace tallyup {
namespace {

// The PDF of the pages, written into a string as it comes.
std::string pdfOf(const std::vector<PrintedPage>& pages, int linesPerPage,
                  const FileCalls& calls = systemFileCalls()) {
  std::string bytes;
  PdfDocument pdf(
      [&bytes](std::string_view piece) {
        bytes += piece;
        return true;
      },
      linesPerPage, calls);
  for (const PrintedPage& page : pages) EXPECT_TRUE(pdf.addPage(page));
  EXPECT_TRUE(pdf.finish());
  EXPECT_EQ(pdf.pages(), static_cast<int>(pages.size()));
  return bytes;
}

std::string inflated(std::string_view packed) {
  std::string plain(packed.size() * 20 + 1024, '\0');
  uLongf size = static_cast<uLongf>(plain.size());
  EXPECT_EQ(
      uncompress(reinterpret_cast<Bytef*>(plain.data()), &size,
                 reinterpret_cast<const Bytef*>(packed.data()), static_cast<uLong>(packed.size())),
      Z_OK);
  plain.resize(size);
  return plain;
}

// Every page's contents, unpacked, in the order they stand in the file.
std::vector<std::string> contents(const std::string& pdf) {
  std::vector<std::string> streams;
  for (std::size_t at = 0; (at = pdf.find("/Length ", at)) != std::string::npos;) {
    const std::size_t length = std::strtoul(pdf.c_str() + at + 8, nullptr, 10);
    const std::size_t start = pdf.find(">>\nstream\n", at) + 10;
    EXPECT_EQ(pdf.substr(start + length, 10), "\nendstream");
    streams.push_back(inflated(std::string_view(pdf).substr(start, length)));
    at = start + length;
  }
  return streams;
}

// The text operators, numbers and escapes are the bytes the pages have
// always had, so that a PDF made again looks as it did.
TEST(PdfDocument, APagesContentsAreItsLinesFromTheTopDown) {
  const std::vector<PrintedPage> pages = printedPages(
      "REC #  DATE\r\n\r\n1  caf\x82 (x) a/b \xc4\xb3 12.50   \r\n\r\n\r\n  TOTAL:  12.50\r\n"
      "\f\x1b&l1O\r\nwide\r\n",
      66);
  const std::string pdf = pdfOf(pages, 66);
  EXPECT_EQ(pdf.substr(0, 9), "%PDF-1.3\n");
  const std::vector<std::string> expected = {
      "BT\n/F1 10.90909 Tf\n36 745.09088 Td\n(REC \\043  DATE) Tj\n0 -21.81824 Td\n"
      "(1  caf\\351 \\050x\\051 a\\057b -| 12.50) Tj\n0 -32.72736 Td\n(  TOTAL:  12.50) Tj\n"
      "ET\n",
      "BT\n/F1 8.18182 Tf\n36 559.63635 Td\n(wide) Tj\nET\n"};
  EXPECT_EQ(contents(pdf), expected);
  const std::size_t portrait = pdf.find("/MediaBox [0 0 612 792]");
  const std::size_t landscape = pdf.find("/MediaBox [0 0 792 612]");
  ASSERT_NE(portrait, std::string::npos);
  ASSERT_NE(landscape, std::string::npos);
  EXPECT_LT(portrait, landscape);
}

// The index at the end finds every object, the trailer names the catalogue,
// and the page tree lists the count pages in order.
void checkIndexAndTree(const std::string& pdf, int count) {
  ASSERT_GT(pdf.size(), 3u * 65536);
  EXPECT_EQ(pdf.substr(pdf.size() - 6), "%%EOF\n");

  const std::size_t startxref = pdf.rfind("startxref\n");
  ASSERT_NE(startxref, std::string::npos);
  const std::size_t index = std::strtoul(pdf.c_str() + startxref + 10, nullptr, 10);
  ASSERT_EQ(pdf.substr(index, 7), "xref\n0 ");
  const auto objects = static_cast<int>(std::strtol(pdf.c_str() + index + 7, nullptr, 10));
  EXPECT_EQ(objects, 1 + 3 + 2 * count);
  EXPECT_NE(pdf.find("trailer\n<< /Size " + std::to_string(objects) + " /Root 1 0 R >>"),
            std::string::npos);
  const std::size_t entries = pdf.find('\n', index + 5) + 1;
  EXPECT_EQ(pdf.substr(entries, 20), "0000000000 65535 f \n");
  for (int object = 1; object < objects; ++object) {
    const std::string entry = pdf.substr(entries + 20 * static_cast<std::size_t>(object), 20);
    ASSERT_EQ(entry.substr(10), " 00000 n \n") << object;
    const std::size_t at = std::stoul(entry.substr(0, 10));
    ASSERT_EQ(pdf.substr(at, std::to_string(object).size() + 7),
              std::to_string(object) + " 0 obj\n")
        << object;
  }

  const std::size_t tree = pdf.find("<< /Type /Pages /Kids [");
  ASSERT_NE(tree, std::string::npos);
  std::size_t at = tree + 23;
  for (int page = 0; page < count; ++page) {
    const std::string kid = std::to_string(4 + 2 * page) + " 0 R ";
    ASSERT_EQ(pdf.substr(at, kid.size()), kid) << page;
    at += kid.size();
  }
  EXPECT_EQ(pdf.substr(at, 11 + std::to_string(count).size()),
            "] /Count " + std::to_string(count) + " >");

  const std::vector<std::string> streams = contents(pdf);
  ASSERT_EQ(streams.size(), static_cast<std::size_t>(count));
  EXPECT_NE(streams.back().find("(page " + std::to_string(count) + ") Tj"), std::string::npos);
}

// Many pages, written in many blocks: the index at the end gives each
// object's place, whether the scratch file keeps it, cannot, or fills up
// part-way; and the page tree gives every page in order.
TEST(PdfDocument, TheIndexAndThePageTreeHoldAcrossTheBlocks) {
  std::vector<PrintedPage> pages;
  for (int k = 1; k <= 3500; ++k)
    pages.push_back({k % 7 == 0, {"page " + std::to_string(k), "", std::string(k % 90, 'x')}});
  for (const int writes : {1 << 30, 0, 1}) {  // every block, none, the first
    SCOPED_TRACE(writes);
    testing::WritesThatStop stop{writes};  // the writes of the index's scratch file
    checkIndexAndTree(pdfOf(pages, 20, stop.calls()), 3500);
  }
}

TEST(PdfDocument, AWriteThatFailsIsSaidAndNothingMoreIsWritten) {
  std::string bytes;
  PdfDocument pdf(
      [&bytes](std::string_view piece) {
        if (bytes.size() > 100000) return false;
        bytes += piece;
        return true;
      },
      66);
  int added = 0;
  while (added < 5000 && pdf.addPage({false, {std::to_string(added)}})) ++added;
  ASSERT_LT(added, 5000);
  const std::size_t written = bytes.size();
  EXPECT_FALSE(pdf.addPage({false, {"more"}}));
  EXPECT_FALSE(pdf.finish());
  EXPECT_EQ(bytes.size(), written);
}

}  // namespace
}  // namespace tallyup
