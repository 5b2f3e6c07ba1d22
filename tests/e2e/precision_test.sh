# The savers compute in double precision, as the host build of their logic does: a saver
# starts with the x87 at 53 bits (Precision.scr, a saver of the tests' own, tells), and the
# colour functions, Blur's kernel, Turn's pace and Planets' physics, built as the savers are
# and run at that precision, give the host build's results bit for bit (double_results).

test_a_saver_starts_with_the_precision_of_a_double() {
  use_desktop 320 240
  local status=0
  wine "$WINE_TOOLS/Precision.scr" /s >/dev/null 2>&1 || status=$?
  expect_eq "$status" 2 "precision field of the x87 control word (2: 53 bits, 3: 64 bits)"
}

# Where the two sides differ, the first few inputs and both results.
differences() {  # HOST-FILE SAVER-FILE
  diff "$1" "$2" | awk '
    /^</ { host[++h] = substr($0, 3) }
    /^>/ { saver[++s] = substr($0, 3) }
    END {
      for (i = 1; i <= h && i <= 10; ++i) {
        split(host[i], parts, " -> ")
        printf "  %s\n    host:  %s\n    saver: %s\n", parts[1], parts[2], substr(saver[i], index(saver[i], " -> ") + 4)
      }
      if (h > 10) printf "  ... %d lines differ\n", h
    }'
}

test_the_savers_doubles_are_the_host_builds_bit_for_bit() {
  local host="$E2E_WORK/doubles.host" saver="$E2E_WORK/doubles.saver"
  "$HOST_TOOLS/double_results" >"$host"
  wine "$WINE_TOOLS/double_results.exe" 2>/dev/null | tr -d '\r' >"$saver"
  expect_eq "$(wc -l <"$saver")" "$(wc -l <"$host")" "lines of results"
  if ! cmp -s "$host" "$saver"; then
    differences "$host" "$saver"
    fail "the savers' arithmetic differs from the host build's"
  fi

  # The comparison sees the precision: at the C runtime's 64 bits, results move.
  wine "$WINE_TOOLS/double_results.exe" --extended 2>/dev/null | tr -d '\r' >"$saver"
  ! cmp -s "$host" "$saver" || fail "64-bit precision gave the same results: the comparison cannot see it"
  echo "At 64-bit precision $(diff "$host" "$saver" | grep -c '^<') of $(wc -l <"$host") results differ, for example:"
  differences "$host" "$saver" | head -n 3
}
