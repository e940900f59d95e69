#!/usr/bin/env bash
# The manual pages as the build makes them: groff formats each without a
# warning (as man -l shows it), each names the project's version, and
# tallyup(1) describes every command that tallyup --help lists.
# Usage: man_pages.sh <folder of the built pages> <the tallyup program>
set -euo pipefail
pages=$1
program=$2
fail() { echo "FAILED: $*" >&2; exit 1; }

version=$("$program" --version | head -n 1)
version=${version#tallyup }
for page in tallyup tallyup2 tallyup3; do
  file="$pages/$page.1"
  [ -f "$file" ] || fail "no page $file"
  warnings=$(groff -man -ww -z "$file" 2>&1) || fail "groff failed on $page.1: $warnings"
  [ -z "$warnings" ] || fail "groff warns on $page.1: $warnings"
  head -n 1 "$file" | grep -qF "\"tallyup $version\"" || fail "$page.1 does not carry version $version"
done

commands=$("$program" --help | sed -n '/^Commands/,/^$/p' | sed -n 's/^  \([a-z]*\) .*/\1/p')
[ -n "$commands" ] || fail "tallyup --help lists no commands"
for command in $commands; do
  grep -qE "^\.B tallyup $command( |$)" "$pages/tallyup.1" \
    || fail "tallyup.1 does not describe the command $command"
done
echo "man pages: passed"
