#!/usr/bin/env bash
# Two tallyup programs on one data folder, both at the entry form of one
# bank account: their deposits saved in turn all stay, with one balance chain;
# a correction after the other program's entries moves the real last balance;
# a correction of a record the other program changed meanwhile is refused.
# Usage: shared_bank_file.sh <folder of the built programs>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

bank=$E2E_DATA/BANK191.DAT

# On the entry form: a deposit of the amount, and the form again.
deposit() {
  e2e_send Home C-End
  e2e_type D
  e2e_send Enter Enter Enter Enter C-End
  e2e_type "$1"
  e2e_send F5
  e2e_wait_for "Enter more Withdrawals or Deposits?"
  e2e_type Y
  e2e_wait_for "F9 = Correct Balance"
}

# After the listing: record N on the correction form, its amount retyped, F5.
correct_amount() {
  e2e_type Y
  e2e_wait_for "Which Record Number?"
  e2e_type "$1"
  e2e_send Enter
  e2e_wait_for "BANK RECORD CORRECTION"
  e2e_send Enter Enter Enter Enter C-End
  e2e_type "$2"
  e2e_send F5
}

amounts_sum() {
  local sum=0 n
  for ((n = 0; n < $(stat -c %s "$bank") / 64; n++)); do
    sum=$((sum + $(e2e_int32 "$bank" $((n * 64 + 8)))))
  done
  echo "$sum"
}
last_balance() { e2e_int32 "$bank" $(($(stat -c %s "$bank") - 64 + 55)); }

e2e_first_start "$1/tallyup"
e2e_open_new_bank_entry
e2e_enter_first_withdrawal 101 3/7/91 25.00 12 "Corner Grocer" Food
e2e_type 1
e2e_wait_for "F9 = Correct Balance"

e2e_start_beside two "$1/tallyup"
e2e_wait_for "What Disk drive are the Data Files on?"
e2e_send Enter
e2e_wait_for "M A I N  M E N U"
e2e_open_bank_menu
e2e_type 1
e2e_wait_for "F9 = Correct Balance"

# 1. Five deposits each, saved in turn, each form shown before the other's save.
for k in 1 2 3 4 5; do
  e2e_use e2e
  deposit "${k}0.00"
  e2e_use two
  deposit "$k.00"
done
[ "$(e2e_bank_chain "$bank")" = 11 ] || e2e_fail "the bank file does not hold 11 records"
[ "$(last_balance)" = $((-2500 + 15000 + 1500)) ] || e2e_fail "the last balance is $(last_balance)"

# 2. One lists and waits at "Any Corrections?" while the other adds three.
e2e_send F4
e2e_wait_for "BANK ACCOUNT & TAX MANAGEMENT"
e2e_use e2e
e2e_send F4
e2e_wait_for "BANK ACCOUNT & TAX MANAGEMENT"
e2e_list_bank_file
e2e_use two
e2e_type 1
e2e_wait_for "F9 = Correct Balance"
deposit 7.00
deposit 8.00
deposit 9.00
e2e_send F4
e2e_wait_for "BANK ACCOUNT & TAX MANAGEMENT"
e2e_use e2e
correct_amount 2 12.00  # record 2, the deposit of 10.00
e2e_wait_for "DISPLAY/PRINT BANK DATA"
[ "$(stat -c %s "$bank")" = $((14 * 64)) ] || e2e_fail "the bank file does not hold 14 records"
[ "$(e2e_int32 "$bank" $((64 + 8)))" = 1200 ] || e2e_fail "record 2 was not corrected"
[ "$(last_balance)" = "$(amounts_sum)" ] \
  || e2e_fail "the last balance $(last_balance) is not the sum $(amounts_sum) of the amounts"

# 3. A correction of a record the other program corrected since it was shown.
e2e_type 1
e2e_wait_for "Do you wish to print?"
e2e_type N
e2e_wait_for "Any Corrections?"
e2e_type Y
e2e_wait_for "Which Record Number?"
e2e_type 3
e2e_send Enter
e2e_wait_for "BANK RECORD CORRECTION"
e2e_use two
e2e_list_bank_file
correct_amount 3 2.00  # record 3, the deposit of 1.00
e2e_wait_for "DISPLAY/PRINT BANK DATA"
e2e_use e2e
e2e_send Enter Enter Enter Enter C-End
e2e_type 3.00
e2e_send F5
e2e_wait_for "BANK191.DAT was changed by another TALLYUP program. List it again."
e2e_send Enter
e2e_wait_for "DISPLAY/PRINT BANK DATA"
[ "$(e2e_int32 "$bank" $((2 * 64 + 8)))" = 200 ] || e2e_fail "the other program's correction is gone"
[ "$(last_balance)" = "$(amounts_sum)" ] \
  || e2e_fail "the last balance $(last_balance) is not the sum $(amounts_sum) of the amounts"
echo "shared bank file: passed"
