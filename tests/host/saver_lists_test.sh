#!/usr/bin/env bash
# A saver is its folder and its line in savers.list: everything that runs every saver, or every
# saver of a kind, takes them from the list. This fails naming each file that names four savers
# or more by hand (as whole, capitalised words) and is not in saver_lists.txt, and each line of
# saver_lists.txt whose file no longer names four.
set -Eeuo pipefail
trap 'echo "saver_lists_test: stopped: \"$BASH_COMMAND\" failed" >&2' ERR
root=$(cd "$(dirname "$0")/../.." && pwd)
allowed="$root/tests/host/saver_lists.txt"
cd "$root"

names=$(tools/saver-list names | paste -sd '|')
if git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
  files=$(git ls-files)
else
  files=$(find . -type f -not -path './.git/*' -not -path './build/*' -not -path './dist/*' \
            -not -path './out/*' | sed 's|^\./||')
fi

# "FILE COUNT" for every file that names a saver.
counts=$(grep -oIwHE "$names" $files | sort -u | awk -F: '{ ++named[$1] } END { for (f in named) print f, named[f] }')
listed=$(grep -v '^#' "$allowed" | awk 'NF { print $1 }')
failed=0
while read -r file named; do
  [ -n "$file" ] || continue
  if [ "$named" -ge 4 ] && ! grep -qxF "$file" <<< "$listed"; then
    echo "$file names $named savers by hand: take them from savers.list, or say in tests/host/saver_lists.txt why a new saver needs no line in it" >&2
    failed=1
  fi
done <<< "$counts"
for file in $listed; do
  named=$(awk -v file="$file" '$1 == file { print $2 }' <<< "$counts")
  if [ ! -f "$file" ]; then
    echo "tests/host/saver_lists.txt names $file, which is gone" >&2
    failed=1
  elif [ "${named:-0}" -lt 4 ]; then
    echo "$file names fewer than four savers now: take its line out of tests/host/saver_lists.txt" >&2
    failed=1
  fi
done
exit $failed
