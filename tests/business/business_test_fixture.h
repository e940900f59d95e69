#pragma once
// A scripted machine with a fresh data directory and the business ACME, with
// ways to write its journal and project file and to read what was written.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bank/bank_test_fixture.h"
#include "business/business.h"
#include "business/journal_record.h"
#include "business/project_record.h"
#include "kit/print_destination.h"

namespace tallyup::testing {

class BusinessTest : public BankTest {
 protected:
  BusinessTest() { business.name = "ACME"; }

  void writeJournal(const std::vector<JournalRecord>& list) {
    RecordFile file(path("ACME.ACC"), kJournalRecordLength);
    for (std::size_t k = 0; k < list.size(); ++k)
      ASSERT_TRUE(file.write(static_cast<int>(k) + 1, list[k].encode()));
  }
  void writeProjects(const std::vector<ProjectRecord>& list) {
    RecordFile file(path("ACME.PRJ"), kProjectRecordLength);
    for (std::size_t k = 0; k < list.size(); ++k)
      ASSERT_TRUE(file.write(static_cast<int>(k) + 1, list[k].encode()));
  }
  std::vector<JournalRecord> journal() const { return records<JournalRecord>("ACME.ACC"); }
  std::vector<ProjectRecord> projects() const { return records<ProjectRecord>("ACME.PRJ"); }
  // The printer file's lines, without their CR LF.
  std::vector<std::string> printedLines() const {
    std::ifstream in(path("PRINTER.TXT"), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < bytes.size();) {
      const std::size_t end = bytes.find("\r\n", at);
      if (end == std::string::npos) {
        lines.push_back(bytes.substr(at));
        break;
      }
      lines.push_back(bytes.substr(at, end - at));
      at = end + 2;
    }
    return lines;
  }

  Business business;
};

inline JournalRecord journalRecord(int debit, int credit, std::int32_t cents,
                                   PackedDate date = packDate(1, 15, 91), int project = 0,
                                   const std::string& payee = "Payee") {
  JournalRecord r;
  r.date = date;
  r.amount = cents;
  r.debitCode = static_cast<std::int16_t>(debit);
  r.creditCode = static_cast<std::int16_t>(credit);
  r.project = static_cast<std::int16_t>(project);
  r.reference = "REF";
  r.payee = payee;
  r.remarks = "Remarks";
  return r;
}

inline ProjectRecord projectRecord(const std::string& name, const std::string& company = "",
                                   const std::string& street = "", const std::string& city = "",
                                   const std::string& state = "", const std::string& zip = "") {
  ProjectRecord p;
  p.name = name;
  p.company = company;
  p.street = street;
  p.city = city;
  p.state = state;
  p.zip = zip;
  p.status = "P";
  return p;
}

}  // namespace tallyup::testing
