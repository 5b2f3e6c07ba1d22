#!/usr/bin/env bash
# Each saver's icon, as committed in its folder (NAME.ico, which its resources carry), is the
# one its drawing (NAME_icon.cpp) makes: fails naming each saver whose icon is another.
#   icons_test.sh MAKE_ICON
set -Eeuo pipefail
trap 'echo "icons_test: stopped: \"$BASH_COMMAND\" failed" >&2' ERR
root=$(cd "$(dirname "$0")/../.." && pwd)
make_icon=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
checked=0
while read -r name folder; do
  committed="$root/$folder/${name,,}.ico"
  "$make_icon" "$name" "$work/$name.ico"
  if [ ! -f "$committed" ]; then
    echo "$name: no icon at $folder/${name,,}.ico" >&2
    failed=1
  elif ! cmp -s "$work/$name.ico" "$committed"; then
    echo "$name: $folder/${name,,}.ico is not the icon ${name,,}_icon.cpp draws (make_icon $name $folder/${name,,}.ico)" >&2
    failed=1
  fi
  checked=$((checked + 1))
done < <(awk '/^[A-Za-z]/ { print $1, $2 }' "$root/savers.list")
[ "$checked" -gt 0 ] || { echo "icons_test: savers.list names no saver" >&2; exit 1; }
[ "$failed" = 0 ] && echo "$checked icons, each the one its drawing makes"
exit "$failed"
