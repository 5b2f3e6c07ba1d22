# The 95/98 family's password protection under Wine: the saver asks the platform's password
# prompt before it lets the user in, at most once per 200 ms, and offers the password change.
# The prompt and the change dialog are stand-ins (tests/wine/standins/) that the test
# scripts through files beside them and that record every call.
source "$(dirname "${BASH_SOURCE[0]}")/support/standins.sh"

# A refused check leaves the saver running with the cursor hidden; input in the 200 ms after
# a check neither closes nor asks, later input asks again; an accepted check closes with 0.
test_refused_password_keeps_the_saver_until_a_check_accepts() {
  saver_copy "$DIST/Snow.scr" Guarded win98 PASSWORD.CPL
  use_password 1
  answer_password refuse
  use_desktop 320 240
  in_folder start_saver "$SAVER" /s
  wait_for_focus "Screen Saver"
  sleep 0.5
  expect_eq "$(running_flag)" 1 "running flag while the password module is loaded"

  xdotool key a
  wait_for_asks 1
  sleep 0.3
  expect_eq "$(saver_exit_code 0)" running "saver after a refused check"
  cursor_is_hidden || fail "the cursor shows after a refused check: $("$HOST_TOOLS/cursor_probe")"

  # A second of keys, one every 20 ms: each ask is followed by 200 ms of input that neither
  # asks nor closes, after which the next key asks again.
  local keys=50
  xdotool key --delay 20 $(yes a | head -n $keys)
  sleep 0.3
  local burst=$(($(asks) - 1))
  [ "$burst" -ge 2 ] && [ "$burst" -lt $((keys / 2)) ] || fail "$burst asks for a burst of $keys keys"
  local gaps gap
  gaps=$(awk 'NR > 1 { print $1 - tick } { tick = $1 }' "$FOLDER/password-calls.txt" | tr '\n' ' ')
  for gap in $gaps; do
    [ "$gap" -ge 200 ] || fail "asked again after $gap ms (gaps: $gaps)"
  done
  expect_eq "$(saver_exit_code 0)" running "saver after a burst of refused input"

  # After a pause one key asks once.
  sleep 0.6
  local before
  before=$(asks)
  xdotool key a
  wait_for_asks $((before + 1))
  sleep 0.4
  expect_eq "$(asks)" $((before + 1)) "asks for one key after a pause"

  # A close that arrives while the check runs is refused without a second ask.
  answer_password close-then-refuse
  sleep 0.6
  xdotool key a
  wait_for_asks $((before + 2))
  sleep 0.4
  expect_eq "$(asks)" $((before + 2)) "asks when a close arrives during the check"
  expect_eq "$(saver_exit_code 0)" running "saver after a close during a refused check"

  answer_password accept
  sleep 0.6
  xdotool key a
  expect_eq "$(saver_exit_code 10)" 0 "exit code after an accepted check"
  expect_eq "$(asks)" $((before + 3)) "asks in all"
  # Every ask was owned by the saver window, with the running flag up.
  local owners
  owners=$(cut -d' ' -f2- "$FOLDER/password-calls.txt" | sort -u)
  expect_eq "$owners" "1 WindowsScreenSaverClass:Screen Saver" "running flag and owner of every ask"
  expect_eq "$(running_flag)" 0 "running flag after the saver closed"
}

# Without a prompt to ask, or without protection, the first input closes and nothing is
# asked; the running flag is raised only while a usable password module is loaded.
test_without_a_usable_password_module_the_first_input_closes() {
  use_desktop 320 240
  local platform protection modules
  while read -r platform protection modules; do
    saver_copy "$DIST/Snow.scr" Unguarded "$platform" $modules
    use_password "$protection"
    answer_password refuse
    in_folder start_saver "$SAVER" /s
    wait_for_focus "Screen Saver"
    sleep 0.5
    local case="$platform, protection $protection, modules '$modules'"
    expect_eq "$(running_flag)" 0 "running flag ($case)"
    xdotool key a
    expect_eq "$(saver_exit_code 10)" 0 "exit code after the first key ($case)"
    expect_eq "$(asks)" 0 "asks ($case)"
  done <<'CASES'
win98 1
win98 1 NOENTRY.CPL
win98 0 PASSWORD.CPL
win10 1 PASSWORD.CPL
CASES
}

# /a runs the platform's password change for "SCRSAVE", owned by the window given, or by the
# foreground window when none is given or it is gone; it ends with 0, also without MPR.DLL.
test_password_change_is_owned_by_the_given_or_the_foreground_window() {
  saver_copy "$DIST/Snow.scr" Changer win98 MPR.DLL
  use_desktop 320 240
  # A window in the foreground for the change to fall back on: another saver's About box.
  start_saver Snow /c
  wait_for_focus SNOW

  local calls="$FOLDER/mpr-calls.txt"
  expect_eq "$(WINEDLLOVERRIDES=mpr=n in_folder run_exact "$SAVER" "$SAVER.scr /a")" 0 "exit code of /a"
  local provider owner foreground desktop third fourth
  read -r provider owner foreground desktop third fourth <"$calls"
  expect_eq "$provider $third $fourth" "SCRSAVE 0 0" "provider and last arguments of the change"
  [ "$foreground" != 0 ] && [ "$foreground" != "$desktop" ] || fail "no foreground window to fall back on"
  expect_eq "$owner" "$foreground" "owner of '/a'"

  local args expected
  while read -r args expected; do  # '_' stands for a space in ARGS
    args=${args//_/ }
    args=${args//DESKTOP/$desktop}
    expected=${expected//DESKTOP/$desktop}
    expected=${expected//FOREGROUND/$foreground}
    expect_eq "$(WINEDLLOVERRIDES=mpr=n in_folder run_exact "$SAVER" "$SAVER.scr $args")" 0 "exit code of '$args'"
    expect_eq "$(tail -n 1 "$calls")" "SCRSAVE $expected $foreground $desktop 0 0" "call of '$args'"
  done <<'CASES'
/a_DESKTOP DESKTOP
-A___DESKTOP DESKTOP
/a_0 FOREGROUND
/a_4294967295 FOREGROUND
/a:DESKTOP FOREGROUND
CASES
  expect_eq "$(wc -l <"$calls")" 6 "password changes made"

  rm "$FOLDER/MPR.DLL"
  expect_eq "$(WINEDLLOVERRIDES=mpr=n in_folder run_exact "$SAVER" "$SAVER.scr /a")" 0 "exit code of /a without MPR.DLL"
  expect_eq "$(wc -l <"$calls")" 6 "password changes made without MPR.DLL"

  xdotool key Escape
  expect_eq "$(saver_exit_code 10)" 1 "the About box that owned the changes"
}
