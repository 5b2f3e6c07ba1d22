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

# Wine starts every thread at 53 bits already, so the test above cannot tell whether the saver
# sets the precision itself: started with its x87 at 64 bits (control word 0x37F, as a C
# runtime's start leaves it), the saver must still compute at 53.
test_a_saver_started_at_64_bits_sets_the_precision_of_a_double_itself() {
  use_desktop 320 240
  local precision
  precision=$(wine "$WINE_TOOLS/precision_launch.exe" "$(windows_path "$WINE_TOOLS/Precision.scr")" 37f /s \
    2>/dev/null | tr -d '\r')
  expect_eq "$precision" 2 "precision field of a saver started at 64 bits (2: 53 bits, 3: 64 bits)"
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

# A saver links block copies and fills of the project's own instead of a C library's
# (shell/memory_functions.cpp): built and started as a saver, a test saver copies and fills
# blocks of 0 to 70 bytes and some large ones at every alignment, and ends with the number that
# came out wrong, after a line on the first.
test_the_savers_own_block_copies_and_fills_leave_every_byte_right() {
  use_desktop 320 240
  local status=0 said
  said=$(wine "$WINE_TOOLS/MemoryFunctions.scr" /s 2>/dev/null) || status=$?
  [ "$status" = 0 ] || fail "$status blocks (255: as many or more) came out wrong; the first: ${said//$'\r'/}"
}
