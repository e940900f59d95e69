/*
 * Turns a bond record into the form's ten texts and back, both ways in the same field order. The
 * way back converts the five checked numbers before it builds a record, so a refusal never yields
 * a half-filled one.
 */
#include "portfolio/bond_form.h"

#include "kit/conversions.h"
#include "kit/record_text.h"
#include "runtime/rounding.h"

namespace tallyup {

BondFormTexts bondFormTexts(const BondRecord& r) {
  return {r.type,
          r.taxStatus,
          plainNumber(r.quantity),
          r.name,
          r.broker,
          centsText(r.totalCost),
          centsText(r.annualReturn),
          plainNumber(r.paymentsPerYear),
          plainNumber(r.firstPaymentMonth),
          centsText(r.interestThisYear)};
}

std::optional<BondRecord> bondFromForm(const BondFormTexts& texts, const BondRecord& buffer) {
  // Fields count from 1, as on the form; a field beyond the end of the list reads as empty text
  // instead of reaching outside it.
  auto text = [&](std::size_t field) -> std::string {
    return field <= texts.size() ? texts[field - 1] : "";
  };
  const auto totalCost = textToCents(text(6));
  const auto annualReturn = textToCents(text(7));
  const auto payments = roundToInt16(numberOf(text(8)));
  const auto firstMonth = roundToInt16(numberOf(text(9)));
  const auto interest = textToCents(text(10));
  if (!totalCost || !annualReturn || !payments || !firstMonth || !interest) return std::nullopt;
  // Starting from the buffer carries the reserved bytes along, since the ten assignments below do
  // not touch them.
  BondRecord r = buffer;
  r.type = upperCased(text(1).substr(0, 1));
  r.taxStatus = upperCased(text(2).substr(0, 1));
  r.quantity = static_cast<float>(numberOf(text(3)));
  r.name = text(4);
  r.broker = text(5);
  r.totalCost = *totalCost;
  r.annualReturn = *annualReturn;
  r.paymentsPerYear = *payments;
  r.firstPaymentMonth = *firstMonth;
  r.interestThisYear = *interest;
  return r;
}

}  // namespace tallyup
