#!/usr/bin/env bash
# The command line of the three programs, away from any terminal: --help and
# --version print and end with status 0, an unknown option ends with status 2,
# and without a terminal a program says so and ends with status 1.
# Usage: command_line.sh <folder of the built programs>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

# run EXPECTED-STATUS PROGRAM ARGUMENT...: its output in $out, errors in $err
run() {
  local expected=$1
  shift
  local status=0
  "$@" < /dev/null > "$E2E_ROOT/out" 2> "$E2E_ROOT/err" || status=$?
  out=$(cat "$E2E_ROOT/out")
  err=$(cat "$E2E_ROOT/err")
  [ "$status" = "$expected" ] || e2e_fail "$* ended with status $status, expected $expected"
  case "$out" in *$'\e'*) e2e_fail "$* wrote terminal codes" ;; esac
}

expect() {  # expect TEXT WHAT-IT-WAS-LOOKED-FOR-IN IN
  [[ "$3" == *"$1"* ]] || e2e_fail "\"$1\" not in the $2: $3"
}

# --version prints the version the build's project declares, and the licence.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/../CMakeCache.txt")
[ -n "$version" ] || e2e_fail "no project version in $1/../CMakeCache.txt"
for program in tallyup tallyup2 tallyup3; do
  run 0 "$1/$program" --help
  expect "Usage: $program" "usage" "$out"
  run 0 "$1/$program" --version
  [ "${out%%$'\n'*}" = "$program $version" ] || e2e_fail "$program --version printed \"$out\""
  expect "MIT License" "version" "$out"
  run 2 "$1/$program" --colour
  expect "$program: unknown option '--colour'" "errors" "$err"
  run 1 "$1/$program"
  expect "$program: needs a terminal" "errors" "$err"
  [ -z "$out" ] || e2e_fail "$program without a terminal wrote \"$out\""
done
run 0 "$1/tallyup" --help
expect "--data DIR" "usage" "$out"
run 1 "$1/tallyup" --data "$E2E_DATA"
# The commands run away from any terminal and list themselves.
run 0 "$1/tallyup" --help
expect "  pdf " "usage" "$out"
expect "  export " "usage" "$out"
run 0 "$1/tallyup" pdf --help
expect "Usage: tallyup pdf" "usage" "$out"
run 2 "$1/tallyup" export --year
expect "tallyup export: --year needs a value" "errors" "$err"
run 1 "$1/tallyup" pdf --data "$E2E_DATA"
expect "PRINTER.TXT not found: nothing printed." "errors" "$err"
run 1 "$1/tallyup" chart --data "$E2E_DATA" --year 93
expect "no bank file of 93 holds a transaction: nothing to draw." "errors" "$err"
run 2 "$1/tallyup" import --data "$E2E_DATA" --year 93
expect "tallyup import: --account is needed" "errors" "$err"
run 1 "$1/tallyup" backup --data "$E2E_DATA" --out "$E2E_ROOT/saved.tar.gz"
expect "holds no data files: nothing to back up." "errors" "$err"
run 2 "$1/tallyup" ledger
expect "tallyup: unknown command 'ledger'" "errors" "$err"
echo "command line: passed"
