/*
 * Builds holdings, writes them to disk as fixed-length records and reads them back, so a test can
 * prepare a bond file and inspect what a screen left in it. Both directions go through the
 * record's own encode and decode.
 */
#pragma once
// Bond files written for the tests: the holdings and an end record after them.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "portfolio/bond_record.h"

namespace tallyup::testing {

// Costs, returns and interest are in cents; the broker is the same for each holding.
inline BondRecord bond(const std::string& type, const std::string& status, float quantity,
                       const std::string& name, std::int32_t totalCost,
                       std::int32_t annualReturn = 0, std::int16_t payments = 0,
                       std::int16_t firstMonth = 0, std::int32_t interest = 0) {
  BondRecord r;
  r.type = type;
  r.taxStatus = status;
  r.quantity = quantity;
  r.name = name;
  r.broker = "A";
  r.totalCost = totalCost;
  r.annualReturn = annualReturn;
  r.paymentsPerYear = payments;
  r.firstPaymentMonth = firstMonth;
  r.interestThisYear = interest;
  return r;
}

// Binary mode keeps carriage returns and end-of-file bytes as they are. A file that can't be
// opened reads as empty text.
inline std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces an existing file; withEnd = false leaves out the end record.
inline void writeBondFile(const std::filesystem::path& path, const std::vector<BondRecord>& lines,
                          bool withEnd = true) {
  std::ofstream out(path, std::ios::binary);
  auto put = [&](const BondRecord& r) {
    const RecordBytes bytes = r.encode();
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  };
  for (const BondRecord& r : lines) put(r);
  if (withEnd) put(asEndRecord({}));
}

// Returns end records too, and whatever follows them; a tail shorter than a record is dropped.
inline std::vector<BondRecord> readBondFile(const std::filesystem::path& path) {
  const std::string bytes = fileText(path);
  std::vector<BondRecord> records;
  for (std::size_t at = 0; at + kBondRecordLength <= bytes.size(); at += kBondRecordLength)
    records.push_back(
        BondRecord::decode(RecordBytes(bytes.begin() + static_cast<long>(at),
                                       bytes.begin() + static_cast<long>(at) + kBondRecordLength)));
  return records;
}

}  // namespace tallyup::testing
