#!/usr/bin/env bash
# Every saver must run on every PC its Windows ran on: Windows 95 on a 386 with its 387, NT 4.0
# and 98 on a 486, 2000 and XP on a Pentium. Wine runs on the host's processor, so only the
# disassembly tells. This fails naming the program, the instruction and the function it sits in
# for every instruction those processors lack, in every program the Windows build made as a
# saver (saver_programs.txt: the shipped program and its unstripped twin, whose symbols name
# the functions, checked to be the same program).
#   instructions_test.sh [WIN32-BUILD]     default: build/win32
#   instructions_test.sh --program FILE    the same for one program of any origin, by mnemonic
#                                          alone: what it holds of them, and non-zero if any
set -Eeuo pipefail
trap 'echo "instructions_test: stopped: \"$BASH_COMMAND\" failed" >&2' ERR
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tools/help.sh"
answer_help "$0" "$@"

# By the processor that brought them, in objdump's spelling: the Pentium Pro's conditional
# moves, its floating-point comparisons that set the flags, ud2, its performance counter read
# and fast system calls; the Pentium's cpuid, time stamp, 8-byte exchange and model registers;
# the 486's byte swap, exchanges and cache instructions; the MMX and SSE registers and what came
# with them; the hint space of 0F 18-1F (multi-byte nop, prefetch, endbr32), which a Pentium refuses.
banned='cmov[a-z]*|fcmov[a-z]*|f(u)?comip?|ud2[a-z]*|rdpmc|sysenter|sysexit'
banned+='|cpuid|rdtscp?|cmpxchg8b|rdmsr|wrmsr|rsm'
banned+='|bswap|cmpxchg[bwl]?|xadd[bwl]?|invd|wbinvd|invlpg'
banned+='|emms|ffreep|fisttp[a-z]*|fxsave|fxrstor|ldmxcsr|stmxcsr|[lsm]fence|clflush|movnti|popcnt|lzcnt|tzcnt|movbe'
banned+='|nop[wl]|prefetch[a-z0-9]*|endbr32'

objdump=i686-w64-mingw32-objdump
strip=i686-w64-mingw32-strip

# "INSTRUCTION in FUNCTION" for each one PROGRAM holds that those processors lack, the function
# named where the program has symbols.
lacking() {  # PROGRAM
  # "<Function>:" opens each function; an instruction line is "address:<tab>mnemonic operands".
  "$objdump" -d --no-show-raw-insn -C "$1" | awk -v banned="^($banned)\$" '
    /^[0-9a-f]+ <.*>:$/ { function_name = substr($0, index($0, "<") + 1); sub(/>:$/, "", function_name) }
    /^ +[0-9a-f]+:\t/ {
      split($0, fields, "\t"); split(fields[2], words, " ")
      if (words[1] ~ banned || fields[2] ~ /%[xy]?mm[0-9]/)
        print fields[2] (function_name == "" ? "" : " in " function_name)
    }'
}

# Each different line once, with how often it came.
counted() {
  sort | uniq -c | sed -E 's/^ *([0-9]+) (.*)/\2 (x\1)/'
}

if [ "${1:-}" = "--program" ]; then
  found=$(lacking "$2")
  [ -z "$found" ] || { awk '{ print $1 }' <<<"$found" | counted; exit 1; }
  exit 0
fi

build=${1:-$root/build/win32}
list="$build/saver_programs.txt"
[ -s "$list" ] || { echo "instructions_test: no $list: build the savers first (tools/build)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
checked=0
while read -r shipped unstripped; do
  [ -n "$shipped" ] || continue
  name=$(basename "$shipped")
  if [ ! -f "$shipped" ] || [ ! -f "$unstripped" ]; then
    echo "$name: not built ($shipped, $unstripped)" >&2
    failed=1
    continue
  fi
  SOURCE_DATE_EPOCH=0 "$strip" -o "$work/stripped" "$unstripped"
  if ! cmp -s "$work/stripped" "$shipped"; then
    echo "$name: $shipped is not $unstripped stripped: build again" >&2
    failed=1
    continue
  fi
  found=$(lacking "$unstripped")
  if [ -n "$found" ]; then
    sed "s|^|$name: |" <<<"$found" | counted >&2
    failed=1
  fi
  checked=$((checked + 1))
done <"$list"

[ "$checked" -gt 0 ] || { echo "instructions_test: $list names no program" >&2; exit 1; }
if [ "$failed" = 0 ]; then
  echo "$checked programs, every instruction one a 386 with a 387 has"
fi
exit "$failed"
