#!/usr/bin/env bash
# The business ACME created, fees received and advertising paid entered in
# the journal, then the income statement and the balance sheet on the screen.
# Usage: business_ledger.sh <folder of the built programs>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

e2e_first_start "$1/tallyup"

e2e_type 3
e2e_wait_for "What is the name of your Business File?"
e2e_type ACME
e2e_send Enter
e2e_wait_for "ACME.ACC file not found"
e2e_send Enter
e2e_wait_for "Do you want to create a new file?"
e2e_type Y
e2e_wait_for "1 - Make Journal Entries"

e2e_type 1
e2e_wait_for "BUSINESS JOURNAL FORM"
# Date, amount, debit code, credit code.
e2e_type 1/15/91
e2e_send Enter
e2e_type 500
e2e_send Enter
e2e_type 1
e2e_send Enter
e2e_type 11
e2e_send F5
e2e_wait_for "Do you want to make another journal entry?"
e2e_type Y
e2e_wait_for "BUSINESS JOURNAL FORM"
e2e_type 2/3/91
e2e_send Enter
e2e_type 50
e2e_send Enter
e2e_type 16
e2e_send Enter
e2e_type 1
e2e_send F5
e2e_wait_for "Do you want to make another journal entry?"
e2e_type N
e2e_wait_for "1 - Make Journal Entries"
[ "$(stat -c %s "$E2E_DATA/ACME.ACC")" = 180 ] || e2e_fail "the journal does not hold two records"

e2e_type 4
e2e_wait_for "What is the Beginning Date?"
e2e_send C-End
e2e_type 1/1/91
e2e_send Enter
e2e_wait_for "What is the Ending Date?"
e2e_send C-End
e2e_type 12/31/91
e2e_send Enter
e2e_wait_for "Include Overhead and all Projects?"
e2e_type Y
e2e_wait_for "Do you wish to print?"
e2e_type N
e2e_wait_for "TOTAL NET:"
e2e_expect_at 3 1 "Service Fees                               500.00"
e2e_expect_at 10 10 "TOTAL NET:                                       450.00"
e2e_send Space
e2e_wait_for "1 - Make Journal Entries"

e2e_type 5
e2e_wait_for "What is the ending date?"
e2e_type 12/31/91
e2e_send Enter
e2e_wait_for "Do you wish to print?"
e2e_type N
e2e_wait_for "TOTAL ASSETS"
e2e_expect_at 3 1 "Cash                                   \$   450.00"
e2e_send Space
e2e_wait_for "TOTAL LIABILITIES & EQUITY"
e2e_expect_at 23 5 "TOTAL LIABILITIES & EQUITY                   \$   450.00"
e2e_send Space
e2e_wait_for "1 - Make Journal Entries"
e2e_type 8
e2e_wait_for "M A I N  M E N U"
