#!/usr/bin/env bash
# The tax and portfolio programs started on their own refuse to run and end
# on any key but the test-setup key, with status 1: they did not do their work.
# Usage: sibling_alone.sh <folder of the built programs>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

for program in tallyup2 tallyup3; do
  e2e_start "$1/$program"
  e2e_wait_for "You must run TALLYUP prior to running this program"
  e2e_expect_at 10 15 "You must run TALLYUP prior to running this program"
  e2e_type x
  e2e_expect_exit 1
done
echo "sibling alone: passed"
