/*
 * Translates a stock between its 40-byte file record and a StockRecord. The byte offsets below are
 * shared by decode and encode, so a field moved or resized has to change in both directions at
 * once. The end record has the same layout and is told apart by its symbol alone.
 */
#include "portfolio/stock_record.h"

#include <algorithm>

#include "runtime/field_codec.h"

namespace tallyup {

namespace {
// The fields lie back to back with no alignment gaps: shares start at 5 and take 4 bytes, so the
// annual dividend starts at 9, and the 8 reserved bytes from 32 end at 40, the record length.
constexpr std::size_t kSymbol = 0;
constexpr std::size_t kBroker = 4;
constexpr std::size_t kShares = 5;
constexpr std::size_t kAnnualDividend = 9;
constexpr std::size_t kMargin = 13;
constexpr std::size_t kAmountPaid = 17;
constexpr std::size_t kFirstDividendMonth = 21;
constexpr std::size_t kDividendDay = 23;
constexpr std::size_t kDateBought = 25;
constexpr std::size_t kGrossDividend = 27;
constexpr std::size_t kType = 31;
constexpr std::size_t kReserved = 32;
}  // namespace

StockRecord StockRecord::decode(const RecordBytes& r) {
  StockRecord record;
  record.symbol = codec::getText(r, kSymbol, kStockSymbolWidth);
  record.broker = codec::getText(r, kBroker, 1);
  record.shares = codec::getSingle(r, kShares);
  record.annualDividend = codec::getInt32(r, kAnnualDividend);
  record.margin = codec::getInt32(r, kMargin);
  record.amountPaid = codec::getInt32(r, kAmountPaid);
  record.firstDividendMonth = codec::getInt16(r, kFirstDividendMonth);
  record.dividendDay = codec::getInt16(r, kDividendDay);
  record.dateBought = codec::getDate(r, kDateBought);
  record.grossDividend = codec::getInt32(r, kGrossDividend);
  record.type = codec::getText(r, kType, 1);
  // copy_n does not check its source, so r has to hold all 40 bytes here.
  std::copy_n(r.begin() + kReserved, record.reserved.size(), record.reserved.begin());
  return record;
}

RecordBytes StockRecord::encode() const {
  RecordBytes r(kStockRecordLength, 0);
  codec::putText(r, kSymbol, kStockSymbolWidth, symbol);
  codec::putText(r, kBroker, 1, broker);
  codec::putSingle(r, kShares, shares);
  codec::putInt32(r, kAnnualDividend, annualDividend);
  codec::putInt32(r, kMargin, margin);
  codec::putInt32(r, kAmountPaid, amountPaid);
  codec::putInt16(r, kFirstDividendMonth, firstDividendMonth);
  codec::putInt16(r, kDividendDay, dividendDay);
  codec::putDate(r, kDateBought, dateBought);
  codec::putInt32(r, kGrossDividend, grossDividend);
  codec::putText(r, kType, 1, type);
  // Puts back the bytes decode kept, so that rewriting a stock does not zero them.
  std::copy(reserved.begin(), reserved.end(), r.begin() + kReserved);
  return r;
}

bool StockRecord::isEndRecord() const {
  return isEndMark(symbol);
}

StockRecord asEndRecord(StockRecord record) {
  record.symbol = kEndRecordMark;
  return record;
}

}  // namespace tallyup
