#!/usr/bin/env bash
# Tax records entered in the main program, then main menu 2: a consolidation
# with data source P (the year's tax file, no business file) reaches the
# summary, whose figures are the records' totals.
# Usage: tax_consolidation.sh <folder of the built programs>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

e2e_first_start "$1/tallyup"

e2e_type 1
e2e_wait_for "What Year?"
e2e_type 91
e2e_send Enter
e2e_wait_for "BANK ACCOUNT & TAX MANAGEMENT"
e2e_type 4
e2e_wait_for "TAX RECORD ENTRY FORM"
e2e_type 1
e2e_send Enter
e2e_type 3/7/91
e2e_send Enter
e2e_type 30000
e2e_send Enter
e2e_type ACME
e2e_send F5
e2e_wait_for "TAXES91.DAT not found.  Do you want to create?"
e2e_type Y
e2e_wait_for "Enter more Tax records?"
e2e_type Y
e2e_wait_for "TAX RECORD ENTRY FORM"
e2e_type 26
e2e_send Enter Enter
e2e_type -4500
e2e_send F5
e2e_wait_for "Enter more Tax records?"
e2e_type N
e2e_wait_for "BANK ACCOUNT & TAX MANAGEMENT"
e2e_type 6
e2e_wait_for "M A I N  M E N U"
taxes_before=$(md5sum < "$E2E_DATA/TAXES91.DAT")

e2e_type 2
e2e_wait_for "Do you want the program to estimate your tax?"
e2e_type N
e2e_wait_for "What is your Data Source? (Kybd,TALLYUP,Saved"
e2e_type P
e2e_wait_for "Enter the YEAR of the file <ENTER>"
e2e_type 91
e2e_send Enter
e2e_wait_for "Do you have a business file?"
e2e_type N
e2e_wait_for "5 - DISPLAY/PRINT CONSOLIDATION"
e2e_wait_for "FEDERAL INCOME TAX CONSOLIDATOR"
e2e_type 5
e2e_wait_for "Do you want to save the data you have entered?"
e2e_type N
e2e_wait_for "SUMMARY OF CONSOLIDATION"
e2e_wait_for "Do you wish to print?"
e2e_expect_at 8 10 "Adjusted Gross Income--"
e2e_expect_at 8 60 " 30,000.00"
e2e_expect_at 18 10 "Federal Tax Withheld"
e2e_expect_at 18 47 "  4,500.00"
e2e_type N
e2e_wait_for "Do you want to see 1040 details?"
e2e_type N
e2e_wait_for "Do you want to see Schedule A details?"
e2e_type N
e2e_wait_for "5 - DISPLAY/PRINT CONSOLIDATION"
e2e_type 6
e2e_wait_for "M A I N  M E N U"
e2e_type 7
e2e_expect_exit 0
[ "$(md5sum < "$E2E_DATA/TAXES91.DAT")" = "$taxes_before" ] || e2e_fail "the tax file was changed"
