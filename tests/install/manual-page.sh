#!/usr/bin/env bash
# The manual page renders without a warning from groff, and names every option the program's
# own usage names.
# manual-page.sh PAGE COINWICK
set -euo pipefail
page="$1" coinwick="$2"

warnings="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)"
if [ -n "$warnings" ]; then
  echo "groff warns about $page:" >&2
  echo "$warnings" >&2
  exit 1
fi

rendered="$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" | col -b)"
status=0
for option in $("$coinwick" --help | grep -o -- '--[a-z]*' | sort -u); do
  if ! grep -q -- "$option" <<<"$rendered"; then
    echo "the manual page does not name $option" >&2
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "manual page renders and names every option"
exit "$status"
