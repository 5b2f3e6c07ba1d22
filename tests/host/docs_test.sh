#!/usr/bin/env bash
# What README.md and docs/ tell a reader must be true of the tree:
# - every file and folder they name (in `code` or as a link) exists; NAME, name, FOLDER and
#   TARGET stand for any saver, folder or fuzz target, and what the build makes (build/,
#   dist/, out/) is left out;
# - every command they name answers --help, and every option (--word) and subcommand
#   (word-word) they give it is in that answer;
# - every line of an indented block under a "<!-- runnable -->" line runs from the top of the
#   tree within a minute and ends with 0.
# Fails naming the document, its line and what is not so.
set -Eeuo pipefail
trap 'echo "docs_test: stopped: \"$BASH_COMMAND\" failed" >&2' ERR
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tools/help.sh"
answer_help "$0" "$@"
cd "$root"
shopt -s nullglob

documents=(README.md docs/*.md)
failed=0
complain() {  # DOCUMENT:LINE WHAT
  echo "$1: $2" >&2
  failed=1
}

# Any saver, folder or target where the docs write a placeholder.
as_glob() {  # PATH
  local path=$1
  path=${path//NAME/*}
  path=${path//FOLDER/*}
  path=${path//TARGET/*}
  path=${path//\/name/\/*}
  [[ "$path" == name* ]] && path="*${path#name}"
  while [[ "$path" =~ ^(.*)\<[^\>]*\>(.*)$ ]]; do
    path="${BASH_REMATCH[1]}*${BASH_REMATCH[2]}"
  done
  echo "$path"
}

exists() {  # GLOB
  local matches=($1)
  [ ${#matches[@]} -gt 0 ] && [ -e "${matches[0]}" ]
}

# Every file's name, for the names the docs give without their folder; the platform's own
# headers are not the tree's.
declare -A tracked=([windows.h]=1)
while IFS= read -r file; do
  tracked[${file##*/}]=1
done < <(git ls-files 2>/dev/null || find . -type f -not -path './build/*' -not -path './.git/*')

check_path() {  # WHERE PATH
  local path=$2 first=${2%%/*}
  case "$first" in
    shell | scenes | transforms | tests | tools | cmake | docs | .ci | savers.list) ;;
    *) return 0 ;;
  esac
  exists "$(as_glob "${path%/}")" || complain "$1" "names $path, which is not in the tree"
}

check_file_name() {  # WHERE NAME (no folder)
  local glob name
  glob=$(as_glob "$2")
  for name in "${!tracked[@]}"; do
    # shellcheck disable=SC2053
    [[ "$name" == $glob ]] && return 0
  done
  complain "$1" "names $2, which no file of the tree is called"
}

# Each command's --help, asked once.
declare -A help_of=()
check_command() {  # WHERE SPAN
  local command=${2%% *} word
  case "$command" in ./* | tools/* | tests/* | .ci/*) ;; *) return 0 ;; esac
  [ -f "$command" ] && [ -x "$command" ] || return 0
  if [ -z "${help_of[$command]+set}" ]; then
    help_of[$command]=$(timeout 60 "./${command#./}" --help 2>&1) ||
      complain "$1" "\`$command --help\` did not end with 0"
  fi
  [[ "$2" == *" "* ]] || return 0
  for word in $(grep -oE '(^| |\[)(--[a-z][a-z0-9-]*|[a-z]+-[a-z-]+)' <<< " ${2#* }" | tr -d ' [' || true); do
    grep -qF -- "$word" <<< "${help_of[$command]}" ||
      complain "$1" "gives \`$command\` $word, which its --help does not name"
  done
}

# The lines of the indented blocks under "<!-- runnable -->", as "LINE:COMMAND".
runnable_lines() {  # DOCUMENT
  awk '/^<!-- runnable -->$/ { on = 1; next }
       on && /^    / { sub(/^    /, ""); sub(/  +#.*/, ""); print NR ":" $0; next }
       on && NF { on = 0 }' "$1"
}

for document in "${documents[@]}"; do
  folder=$(dirname "$document")
  while IFS=: read -r line command; do
    timeout 60 bash -c "$command" >/dev/null 2>&1 || complain "$document:$line" "\`$command\` did not end with 0"
  done < <(runnable_lines "$document")
  while IFS=: read -r line span; do
    span=${span#\`}
    span=${span%\`}
    check_command "$document:$line" "$span"
    [[ "$span" == *" "* ]] && continue
    if [[ "$span" == */* ]]; then
      check_path "$document:$line" "$span"
    elif [[ "$span" =~ ^[A-Za-z0-9_]+\.(cpp|h|sh|rc|ico|cmake|nsi|txt|in|ld)$ ]]; then
      check_file_name "$document:$line" "$span"
    fi
  done < <(grep -noE '`[^`]+`' "$document" || true)
  while IFS=: read -r line target; do
    target=${target#*\(}
    target=${target%\)}
    target=${target%%#*}
    [ -n "$target" ] && [[ "$target" != *://* ]] || continue
    [ -e "$folder/$target" ] || complain "$document:$line" "links to $target, which is not in the tree"
  done < <(grep -noE '\]\([^) ]+\)' "$document" || true)
  while IFS=: read -r line source; do
    source=${source#src=\"}
    source=${source%\"}
    [ -e "$folder/$source" ] || complain "$document:$line" "shows $source, which is not in the tree"
  done < <(grep -noE 'src="[^"]+"' "$document" || true)
done

[ $failed = 0 ] && echo "docs_test: every path, command and runnable line of ${documents[*]} holds"
exit $failed
