#!/usr/bin/env bash
# Programs killed with SIGKILL at random points of long writes leave every
# file whole: a bank file of many imported entries, and one of many checks
# being marked cleared by a reconciliation, hold whole records whose balances
# follow one another, and once the next program has opened the file it holds
# all of the import or the reconciliation or none of it; a price history
# rewritten by a valuation's save is either the old file or the new one.
# Usage: killed_writes.sh <folder of the built programs>
set -euo pipefail
E2E_TIMEOUT=${E2E_TIMEOUT:-90}
source "$(dirname "$0")/lib.sh"

tallyup=$1/tallyup
data=$E2E_DATA
bank=$data/BANK191.DAT

# A random number of milliseconds below the bound, as a sleep's seconds.
random_wait() { printf '0.%03d' $((RANDOM % $1)); }

# Runs the command in the background and kills it once it has started to
# change the file or its transaction has begun (its undo journal is there; a
# change in place waits for the commit), or the wait for that is over, at a
# random point of the next bound milliseconds.
kill_while_writing() {
  local file=$1 bound=$2
  shift 2
  cp "$file" "$E2E_ROOT/before"
  "$@" < /dev/null > /dev/null 2>&1 &
  local pid=$!
  for ((n = 0; n < 1000; n++)); do
    [ -e "$file.undo" ] && break
    cmp -s "$file" "$E2E_ROOT/before" || break
    sleep 0.002
  done
  sleep "$(random_wait "$bound")"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# The number of cleared records, after checking that every status is O or C.
cleared_records() {
  perl -e 'open(my $f, "<:raw", $ARGV[0]) or die; local $/; my $bytes = <$f>; my $cleared = 0;
    for (my $at = 54; $at < length $bytes; $at += 64) {
      my $status = substr($bytes, $at, 1);
      die "a status that is neither O nor C\n" unless $status eq "O" || $status eq "C";
      ++$cleared if $status eq "C";
    }
    print "$cleared\n";' "$bank" || e2e_fail "$bank is not whole"
}

# The next program to open the bank file: a dry run, which writes nothing.
reopen() {
  "$tallyup" import --dry-run --data "$data" --account 1 --year 91 \
    --statement "$E2E_ROOT/deposits.csv" < /dev/null > /dev/null 2>&1 || true
}

# A new bank file in place of the one before, with nothing left of that one's.
new_bank_file() {
  rm -f "$bank" "$bank.undo"
  : > "$bank"
}

# 1. An import of 8000 statement lines, killed while it appends them.
perl -e 'print "Date,Amount,Check,Description\n";
  for my $i (1..8000) { printf("%02d/%02d/1991,%.2f,,DEPOSIT %d\n", 1 + $i % 12, 1 + $i % 28, $i / 100, $i); }' \
  > "$E2E_ROOT/deposits.csv"
for round in 1 2; do
  new_bank_file
  kill_while_writing "$bank" 100 \
    "$tallyup" import --data "$data" --account 1 --year 91 --statement "$E2E_ROOT/deposits.csv"
  records=$(e2e_bank_chain "$bank")
  reopen
  after=$(e2e_bank_chain "$bank")
  echo "import killed after $records of 8000 records; $after once the file is opened again"
  [ "$after" = 0 ] || [ "$after" = 8000 ] || e2e_fail "the import was left half done"
  [ ! -e "$bank.undo" ] || e2e_fail "the undo journal was left"
done

# 2. A reconciliation of 8000 open checks, killed while it marks them.
make_checks() {
  new_bank_file
  perl -e 'open(my $f, ">:raw", $ARGV[0]) or die; my $balance = 0;
    for my $i (1..8000) { my $cents = -($i % 500 + 1); $balance += $cents;
      print $f pack("a1 a3 s< n l< s< A20 A20 a1 l< x5", "W", "HOM", $i, 32938, $cents, 0,
                    "PAYEE $i", "PURPOSE", "O", $balance); }' "$bank"
}
perl -e 'print "Date,Amount,Check,Description\n";
  for my $i (1..8000) { printf("03/08/1991,-%.2f,%d,CHECK %d\n", ($i % 500 + 1) / 100, $i, $i); }' \
  > "$E2E_ROOT/checks.csv"
for round in 1 2 3; do
  make_checks
  kill_while_writing "$bank" 80 "$tallyup" reconcile --data "$data" --account 1 --year 91 \
    --statement "$E2E_ROOT/checks.csv" --balance 0
  [ "$(e2e_bank_chain "$bank")" = 8000 ] || e2e_fail "the reconciliation changed the record count"
  cleared=$(cleared_records)
  reopen
  after=$(cleared_records)
  echo "reconciliation killed with $cleared of 8000 cleared; $after once the file is opened again"
  [ "$after" = 0 ] || [ "$after" = 8000 ] || e2e_fail "the reconciliation was left half done"
done

# 3. A valuation's save into a price history of 20000 blocks, killed at a
# random point of the time a whole save takes.
e2e_first_start "$tallyup"
perl -e 'open(my $f, ">:raw", $ARGV[0]) or die;
  print $f pack("a1 a1 f< A30 a1 l< l< s< s< l< x10", "B", "N", 10, "CITY OF TULSA 7%", "A",
                1000000, 7000, 2, 3, 35000);
  print $f pack("a1 a1 f< A30 a1 l< l< s< s< l< x10", "", "", 0, "EOF", "", 0, 0, 0, 0, 0);
  open(my $h, ">:raw", $ARGV[1]) or die;
  my $name = sprintf("%-27s", "CITY OF TULSA 7%");
  for my $i (1..20000) { print $h "\"\x80\x6A\",0,0\r\n\"$name\",99,0\r\n"; }' \
  "$data/BONDS91.DTA" "$data/BONDPRIC.DAT"
cp "$data/BONDPRIC.DAT" "$E2E_ROOT/old"

# From the main menu of a started program to the save of the valuation.
save_valuation() {
  e2e_type 4
  e2e_wait_for "Current Year?"
  e2e_type N
  e2e_wait_for "Which Year?"
  e2e_type 91
  e2e_send Enter
  e2e_wait_for "MANAGE BOND PORTFOLIO"
  e2e_type 1
  e2e_wait_for "As of date?"
  e2e_type 3/14/91
  e2e_send Enter
  e2e_wait_for "Retrieve recorded prices/dividends?"
  e2e_type N
  e2e_wait_for "ENTER CURRENT PRICES:"
  e2e_type 1012.5
  e2e_send F5
  e2e_wait_for "ENTER CURRENT INTEREST/DIVIDENDS:"
  e2e_send F5
  e2e_wait_for "PRESS ANY KEY"
  e2e_send Enter
  e2e_wait_for "Do you want to make corrections"
  e2e_type N
  e2e_wait_for "Do you want to save this data?"
  e2e_type Y
}
started=$(date +%s%N)
save_valuation
e2e_wait_for "Do you wish to print?"
took=$((($(date +%s%N) - started) / 1000000))
cp "$data/BONDPRIC.DAT" "$E2E_ROOT/new"
cmp -s "$E2E_ROOT/old" "$E2E_ROOT/new" && e2e_fail "the save changed nothing"
echo "a whole save took $took ms"
for round in 1 2; do
  cp "$E2E_ROOT/old" "$data/BONDPRIC.DAT"
  e2e_start "$tallyup"
  e2e_wait_for "What Disk drive are the Data Files on?"
  e2e_send Enter
  e2e_wait_for "M A I N  M E N U"
  save_valuation
  sleep "$(random_wait $((took < 999 ? took : 999)))"
  pane=$(e2e_tmux display -p -t "$E2E_SESSION" '#{pane_pid}')
  kill -9 $(ps -o pid= --ppid "$pane") 2>/dev/null || true
  e2e_expect_exit 137
  if cmp -s "$data/BONDPRIC.DAT" "$E2E_ROOT/old"; then
    echo "save killed: the old price history"
  elif cmp -s "$data/BONDPRIC.DAT" "$E2E_ROOT/new"; then
    echo "save killed: the new price history"
  else
    e2e_fail "the price history is neither the old file nor the new one"
  fi
done
echo "killed writes: passed"
