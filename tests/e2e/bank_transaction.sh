#!/usr/bin/env bash
# A withdrawal entered through the bank and tax menu, then listed on the
# screen and on the printer file.
# Usage: bank_transaction.sh <folder of the built programs>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

e2e_first_start "$1/tallyup"

e2e_open_new_bank_entry
# The listing's columns: record 1, date 7, check 16, budget code 24,
# amount 28 (10 wide), status 40, payee 42, purpose 62.
e2e_enter_first_withdrawal 101 3/7/91 25.00 12 "Corner Grocer" Food
[ "$(stat -c %s "$E2E_DATA/BANK191.DAT")" = 64 ] || e2e_fail "the bank file does not hold one record"
[ "$(stat -c %s "$E2E_DATA/TAXES91.DAT")" = 48 ] || e2e_fail "the tax file does not hold one record"

e2e_list_bank_file
e2e_expect_at 1 1 "REC #  DATE     CK #   BUD   AMOUNT   ST      PAYEE/PAYER           PURPOSE"
e2e_expect_at 3 1 "1     03/07/91  101            -25.00  O Corner Grocer       Food"
e2e_expect_at 4 20 "TOTAL:      -25.00"
e2e_type N
e2e_wait_for "DISPLAY/PRINT BANK DATA"

e2e_type 1
e2e_wait_for "Do you wish to print?"
e2e_type Y
e2e_wait_for "Align paper in printer before continuing."
e2e_send Enter
e2e_wait_for "Any Corrections?"
e2e_type N
e2e_wait_for "DISPLAY/PRINT BANK DATA"
grep -q "1     03/07/91  101            -25.00  O Corner Grocer       Food" "$E2E_DATA/PRINTER.TXT" \
  || e2e_fail "the printed listing lacks the withdrawal"

e2e_type 7
e2e_wait_for "BANK ACCOUNT & TAX MANAGEMENT"
e2e_type 6
e2e_wait_for "M A I N  M E N U"
e2e_type 7
e2e_expect_exit 0
echo "bank transaction: passed"
