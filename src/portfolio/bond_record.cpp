/*
 * Converts a bond record between its 63 stored bytes and its fields. Decoding and encoding use the
 * same offsets and widths, so a record that is read and written back keeps its layout. The end
 * record has that layout too and is told apart by its name alone.
 */
#include "portfolio/bond_record.h"

#include <algorithm>

#include "runtime/field_codec.h"

namespace tallyup {

namespace {
// Each offset is the one before plus that field's width: the name starts at 6 and takes 30 bytes,
// so the broker is at 36. The 10 reserved bytes from 53 complete the 63. Changing a width shifts
// everything after it and makes existing files unreadable.
constexpr std::size_t kType = 0;
constexpr std::size_t kTaxStatus = 1;
constexpr std::size_t kQuantity = 2;
constexpr std::size_t kName = 6;
constexpr std::size_t kBroker = 36;
constexpr std::size_t kTotalCost = 37;
constexpr std::size_t kAnnualReturn = 41;
constexpr std::size_t kPaymentsPerYear = 45;
constexpr std::size_t kFirstPaymentMonth = 47;
constexpr std::size_t kInterestThisYear = 49;
constexpr std::size_t kReserved = 53;
}  // namespace

BondRecord BondRecord::decode(const RecordBytes& r) {
  BondRecord record;
  record.type = codec::getText(r, kType, 1);
  record.taxStatus = codec::getText(r, kTaxStatus, 1);
  record.quantity = codec::getSingle(r, kQuantity);
  record.name = codec::getText(r, kName, kBondNameWidth);
  record.broker = codec::getText(r, kBroker, 1);
  record.totalCost = codec::getInt32(r, kTotalCost);
  record.annualReturn = codec::getInt32(r, kAnnualReturn);
  record.paymentsPerYear = codec::getInt16(r, kPaymentsPerYear);
  record.firstPaymentMonth = codec::getInt16(r, kFirstPaymentMonth);
  record.interestThisYear = codec::getInt32(r, kInterestThisYear);
  // Carried along so that rewriting a line returns these bytes to the file unchanged.
  std::copy_n(r.begin() + kReserved, record.reserved.size(), record.reserved.begin());
  return record;
}

RecordBytes BondRecord::encode() const {
  RecordBytes r(kBondRecordLength, 0);
  codec::putText(r, kType, 1, type);
  codec::putText(r, kTaxStatus, 1, taxStatus);
  codec::putSingle(r, kQuantity, quantity);
  codec::putText(r, kName, kBondNameWidth, name);
  codec::putText(r, kBroker, 1, broker);
  codec::putInt32(r, kTotalCost, totalCost);
  codec::putInt32(r, kAnnualReturn, annualReturn);
  codec::putInt16(r, kPaymentsPerYear, paymentsPerYear);
  codec::putInt16(r, kFirstPaymentMonth, firstPaymentMonth);
  codec::putInt32(r, kInterestThisYear, interestThisYear);
  std::copy(reserved.begin(), reserved.end(), r.begin() + kReserved);
  return r;
}

bool BondRecord::isEndRecord() const {
  return isEndMark(name);
}

// Takes its argument by value, so the caller's record keeps its own name; addBondLine needs this,
// as it writes the same record as a line too.
BondRecord asEndRecord(BondRecord record) {
  record.name = kEndRecordMark;
  return record;
}

}  // namespace tallyup
