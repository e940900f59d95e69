/*
 * Tests use these helpers to put records straight into the files and to read them back without
 * going through the program's screens. The two builders fill in a whole record, so a test spells
 * out just the values it is about.
 */
#pragma once
// A scripted machine with a fresh data directory and the business ACME, with
// ways to write its journal and project file and to read what was written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "business/business.h"
#include "business/journal_record.h"
#include "business/project_record.h"
#include "support/data_files.h"

namespace tallyup::testing {

class BusinessTest : public DatedDataDirTest {
 protected:
  // The file names below are spelled out for this name and must change with it.
  BusinessTest() { business.name = "ACME"; }

  // A second call replaces the journal, so a test can start over from what its fixture wrote.
  void writeJournal(const std::vector<JournalRecord>& list) { writeRecords("ACME.ACC", list); }
  void writeProjects(const std::vector<ProjectRecord>& list) { writeRecords("ACME.PRJ", list); }
  std::vector<JournalRecord> journal() const { return records<JournalRecord>("ACME.ACC"); }
  std::vector<ProjectRecord> projects() const { return records<ProjectRecord>("ACME.PRJ"); }

  Business business;
};

// The amount is in cents, and a negative one is allowed.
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

// Text is given unpadded; read back from the file, a name fills its 20 characters with blanks.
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
