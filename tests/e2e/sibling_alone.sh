#!/usr/bin/env bash
# The portfolio program started on its own refuses to run and ends on any
# key but the test-setup key.
# Usage: sibling_alone.sh <folder of the built programs>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

e2e_start "$1/tallyup3"
e2e_wait_for "You must run TALLYUP prior to running this program"
e2e_expect_at 10 15 "You must run TALLYUP prior to running this program"
e2e_type x
e2e_expect_exit 0
echo "sibling alone: passed"
