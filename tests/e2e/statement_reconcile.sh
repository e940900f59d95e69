#!/usr/bin/env bash
# A check entered on the screen, cleared by `tallyup reconcile` from the bank's
# CSV statement, and shown cleared in the listing.
# Usage: statement_reconcile.sh <folder of the built programs>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

e2e_first_start "$1/tallyup"
e2e_open_new_bank_entry
e2e_enter_first_withdrawal 101 3/7/91 25.00 12 "Corner Grocer" Food

printf 'Date,Amount,Check,Description\n03/08/1991,-25.00,101,CHECK 101\n03/09/1991,-1.50,,FEE\n' \
  > "$E2E_ROOT/march.csv"
# Never a terminal for the command: its input is not one.
report=$("$1/tallyup" reconcile --data "$E2E_DATA" --account 1 --year 91 \
  --statement "$E2E_ROOT/march.csv" --balance 100 < /dev/null) \
  || e2e_fail "tallyup reconcile ended with status $?"
grep -qxF 'Balance is: $75.00' <<< "$report" || e2e_fail "the report said: $report"
grep -qxF '  03/09/91        -1.50  FEE' <<< "$report" || e2e_fail "the report said: $report"

e2e_list_bank_file
e2e_expect_at 3 1 "1     03/07/91  101            -25.00  C Corner Grocer       Food"
