#!/usr/bin/env bash
# The programs installed under a prefix of their own and started from another
# folder find their help files: the frame shows "F1 = HELP " and F1 opens the
# help window.
# Usage: installed_help.sh <folder of the built programs>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

build=$(cd "$1/.." && pwd)  # the programs land in <build>/bin
prefix="$E2E_ROOT/installed"
cmake --install "$build" --prefix "$prefix" > "$E2E_ROOT/install.log" \
  || { cat "$E2E_ROOT/install.log" >&2; e2e_fail "cmake --install failed"; }
[ ! -e "$prefix/bin/TALLYUP1.HLP" ] || e2e_fail "the help files are expected in share/, not bin/"

e2e_first_start "$prefix/bin/tallyup"
e2e_expect_at 23 2 "F1 = HELP "
e2e_send F1
e2e_wait_for "[ Help Screen ]"
e2e_send Enter
e2e_send 7
e2e_expect_exit 0
echo "installed help: passed"
