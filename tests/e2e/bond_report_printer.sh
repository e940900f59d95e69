#!/usr/bin/env bash
# A bank listing printed in the main program and then, after the hand-over
# to the portfolio program, a bond line added and the list of bonds printed:
# both reports land in the one printer file of the data folder.
# Usage: bond_report_printer.sh <folder of the built programs>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

e2e_first_start "$1/tallyup"

e2e_open_new_bank_entry
e2e_send Enter Enter
e2e_type 101
e2e_send Enter C-End
e2e_type 3/7/91
e2e_send Enter
e2e_type 25.00
e2e_send Enter Enter
e2e_type "Corner Grocer"
e2e_send F5
e2e_wait_for "TAXES91.DAT not found.  Do you want to create?"
e2e_type Y
e2e_wait_for "Enter more Withdrawals or Deposits?"
e2e_type N
e2e_wait_for "BANK ACCOUNT & TAX MANAGEMENT"
e2e_type 2
e2e_wait_for "DISPLAY/PRINT BANK DATA"
e2e_type 1
e2e_wait_for "Do you wish to print?"
e2e_type Y
e2e_wait_for "Align paper in printer before continuing."
e2e_send Enter
e2e_wait_for "Any Corrections?"
e2e_type N
e2e_wait_for "DISPLAY/PRINT BANK DATA"
e2e_type 7
e2e_wait_for "BANK ACCOUNT & TAX MANAGEMENT"
e2e_type 6
e2e_wait_for "M A I N  M E N U"

e2e_update_new_bond_file
e2e_add_bond 1 "CITY OF TULSA 7%"
e2e_wait_for "More updates to this file?"
e2e_expect_at 3 20 "CITY OF TULSA 7%"
e2e_type N
e2e_wait_for "MANAGE BOND PORTFOLIO"
e2e_type 4
e2e_wait_for "Line up paper in printer and turn it on."
e2e_send Enter
e2e_wait_for "MANAGE BOND PORTFOLIO"

printer=$E2E_DATA/PRINTER.TXT
grep -q "1     03/07/91  101            -25.00  O Corner Grocer" "$printer" \
  || e2e_fail "the printer file lacks the bank listing"
grep -q "^CITY OF TULSA 7%                 |             |             |" "$printer" \
  || e2e_fail "the printer file lacks the list of bonds"
[ "$(ls "$E2E_DATA" | grep -ci '^printer\.txt$')" = 1 ] || e2e_fail "more than one printer file"

e2e_type 7
e2e_wait_for "M A I N  M E N U"
e2e_type 7
e2e_expect_exit 0
echo "bond report printer: passed"
