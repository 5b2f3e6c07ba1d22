# The 95/98 family's password gate under a storm: hundreds of keys, clicks and moves through
# the X server, and closes and system commands posted by another program, while the prompt
# is up and between its checks. The prompt is the stand-in of tests/wine/standins/password_standin.cpp,
# which runs the saver's messages while it is up, as a modal prompt does.
source "$(dirname "${BASH_SOURCE[0]}")/support/standins.sh"

WM_CLOSE=0x10
WM_SYSCOMMAND=0x112
SC_NEXTWINDOW=0xF040
SC_PREVWINDOW=0xF050
SC_SCREENSAVE=0xF140

# Posts from another program, as the system or an impatient application would: COUNT rounds
# GAP-MS apart, each posting every MESSAGE given. Prints "posted N".
post_to_saver() {  # COUNT GAP-MS MESSAGE WPARAM [MESSAGE WPARAM...]
  wine "$WINE_TOOLS/message_poster.exe" WindowsScreenSaverClass "Screen Saver" "$@" 2>/dev/null | tr -d '\r'
}

# The commands the shell swallows full screen: the task switcher's and the screen saver's own.
# Wine's default handling does nothing with them, so from outside only their harm shows (an
# ask, a close, the saver leaving the foreground); shell_routing_test sees the swallowing.
SYSTEM_COMMANDS=($WM_SYSCOMMAND $SC_NEXTWINDOW $WM_SYSCOMMAND $SC_PREVWINDOW $WM_SYSCOMMAND $SC_SCREENSAVE)

# COUNT inputs, 10 ms apart, taking turns from INPUT...: "move" (anywhere on the desktop),
# "key:KEYS" or "click:BUTTON".
storm() {  # COUNT INPUT...
  local count=$1 i input args=()
  shift
  local inputs=("$@")
  for ((i = 0; i < count; i++)); do
    input=${inputs[i % ${#inputs[@]}]}
    case $input in
      move) args+=(mousemove $((RANDOM % DESKTOP_W)) $((RANDOM % DESKTOP_H))) ;;
      key:*) args+=(key --delay 5 "${input#key:}") ;;
      click:*) args+=(mousedown "${input#click:}" mouseup "${input#click:}") ;;
    esac
    args+=(sleep 0.01)
  done
  xdotool "${args[@]}"
}

STORM=(move key:a click:1 move key:alt+Tab click:3 move key:Escape click:2 move key:alt+F4 key:alt key:Return)

checks() {
  if [ -f "$FOLDER/password-checks.txt" ]; then wc -l <"$FOLDER/password-checks.txt"; else echo 0; fi
}

wait_for_checks() {  # N: until N checks have ended
  poll_until 10 reaches checks "$1" || fail "$(checks) checks ended, not $1"
}

wait_for_prompt() {
  poll_until 10 test -e "$FOLDER/password-prompt-up.txt" || fail "no prompt came up"
}

# The saver is where it was: full screen, topmost, in the foreground, and still running.
expect_saver_undisturbed() {  # WHEN
  expect_eq "$(saver_exit_code 0)" running "saver $1"
  local found left top right bottom style exstyle foreground
  read -r found left top right bottom style exstyle foreground _ <<<"$(probe_window WindowsScreenSaverClass "Screen Saver")"
  expect_eq "$found $left $top $right $bottom $((exstyle & 0x8)) $foreground" "found 0 0 $DESKTOP_W $DESKTOP_H 8 1" \
    "place, topmost and foreground of the saver $1"
}

# The snow goes on falling: the screen changes within a second.
expect_animating() {  # WHEN
  local before="$E2E_WORK/gate-storm-before.ppm" after="$E2E_WORK/gate-storm-after.ppm"
  grab_picture "$before"
  sleep 0.5
  grab_picture "$after"
  ! same_picture "$before" "$after" || fail "the saver stopped drawing $1"
}

# Until STOP exists, reads the pointer as the X server shows it, together with what the prompt
# was doing just before and just after: "MS PROMPT-UP CHECKS-ENDED OPAQUE PROMPT-UP CHECKS-ENDED".
sample_cursor() {  # STOP
  local up=$FOLDER/password-prompt-up.txt before after opaque
  while [ ! -e "$1" ]; do
    before="$([ -e "$up" ] && echo 1 || echo 0) $(checks)"
    opaque=$("$HOST_TOOLS/cursor_probe" | sed 's/.*opaque=//')
    after="$([ -e "$up" ] && echo 1 || echo 0) $(checks)"
    echo "$(date +%s%3N) $before $opaque $after"
    sleep 0.02
  done
}

# Every sample of SAMPLES taken while no prompt was up, and none had been for MARGIN ms (the
# shell hides the pointer as the prompt returns, but a loaded machine may be slow to), shows
# no pointer. Prints "HIDDEN-SAMPLES PROMPT-SAMPLES-WITH-POINTER", or a sample that failed.
judge_cursor_samples() {  # SAMPLES MARGIN
  awk -v margin="$2" '
    NR == 1 { ended = $3; busy = -1e18 }
    {
      prompt = $2 || $5 || $3 != ended || $6 != $3
      ended = $6
      if (prompt) {
        busy = $1
        if ($2 && $5 && $4 > 0) shown++
      } else if ($1 - busy >= margin) {
        if ($4 != 0) { print "pointer shown at sample " NR ": " $0; failed = 1; exit }
        hidden++
      }
    }
    END { if (failed) exit 1; print hidden + 0, shown + 0 }' "$1"
}

# A hundred closes and a storm of input while one check runs ask once, nest nothing and close
# nothing; a free storm with closes posted all along asks at most once per check, at least
# 200 ms after the last one ended, and never shows the pointer outside a prompt; the saver
# closes only when the prompt agrees. The system commands of the task switcher and the
# screen saver, posted from outside, neither ask nor move the saver from the foreground.
test_a_storm_never_gets_past_a_refusing_prompt() {
  saver_copy "$DIST/Snow.scr" Stormed win98 PASSWORD.CPL
  use_password 1
  answer_password "refuse held"
  use_desktop 320 240
  in_folder start_saver "$SAVER" /s
  wait_for_focus "Screen Saver"
  sleep 0.5
  RANDOM=1998

  expect_eq "$(post_to_saver 20 5 "${SYSTEM_COMMANDS[@]}")" "posted 60" "system commands posted"
  sleep 0.5
  expect_eq "$(asks)" 0 "asks after the system commands"
  expect_saver_undisturbed "after the system commands"
  cursor_is_hidden || fail "the cursor shows after the system commands: $("$HOST_TOOLS/cursor_probe")"

  # One check held open under everything at once.
  xdotool key a
  wait_for_prompt
  local posted="$E2E_WORK/gate-storm-posted.txt"
  post_to_saver 100 0 $WM_CLOSE 0 "${SYSTEM_COMMANDS[@]}" >"$posted" &
  local poster=$!
  storm 120 "${STORM[@]}"
  wait $poster
  expect_eq "$(cat "$posted")" "posted 400" "closes and system commands posted during the check"
  sleep 1  # all of it delivered while the prompt is still up
  expect_eq "$(asks)" 1 "asks while the check is held"
  expect_animating "behind the prompt"
  rm "$FOLDER/password-prompt-up.txt"
  wait_for_checks 1
  sleep 0.5
  local nested during inputs answer
  read -r _ _ nested during inputs answer <"$FOLDER/password-checks.txt"
  expect_eq "$(asks) $nested $during $answer" "1 0 100 refuse" "asks, nesting, closes during the check, answer"
  [ "$inputs" -gt 0 ] || fail "no input reached the saver while the check was held"
  expect_saver_undisturbed "after the held check"
  cursor_is_hidden || fail "the cursor shows after the held check: $("$HOST_TOOLS/cursor_probe")"

  # A free storm: checks come and go while input and closes keep arriving.
  answer_password "refuse 300"
  local samples="$E2E_WORK/gate-storm-cursor.txt"
  rm -f "$samples.stop"
  sample_cursor "$samples.stop" >"$samples" &
  local sampler=$!
  post_to_saver 150 30 $WM_CLOSE 0 >"$posted" &
  poster=$!
  storm 300 "${STORM[@]}"
  wait $poster
  expect_eq "$(cat "$posted")" "posted 150" "closes posted during the storm"
  sleep 1
  touch "$samples.stop"
  wait $sampler
  expect_saver_undisturbed "after the storm"
  expect_animating "after the storm"

  wait_for_checks "$(asks)"
  local spans
  spans=$(awk '
    { if ($3 != 0) print "nested ask at " $1
      if (NR > 1 && $1 - end < 200) print "asked " $1 - end " ms after the check before ended"
      end = $2
      if (NR > 1) { closes += $4; inputs += $5 } }
    END { print NR - 1, closes + 0, inputs + 0 }' "$FOLDER/password-checks.txt")
  local storm_checks storm_closes storm_inputs
  read -r storm_checks storm_closes storm_inputs <<<"$(tail -n 1 <<<"$spans")"
  [ "$(wc -l <<<"$spans")" = 1 ] || fail "checks overlap or come too soon: $spans"
  [ "$storm_checks" -ge 3 ] || fail "only $storm_checks checks during the storm"
  [ "$storm_closes" -gt 0 ] || fail "no posted close arrived while a storm check ran"
  local cursor
  cursor=$(judge_cursor_samples "$samples" 150) || fail "$cursor"
  local hidden shown
  read -r hidden shown <<<"$cursor"
  [ "$hidden" -ge 5 ] || fail "only $hidden pointer samples outside a prompt"
  [ "$shown" -ge 1 ] || fail "the prompt's pointer was never seen, so a shown pointer would not be either"
  echo "storm: $storm_checks checks, $storm_closes closes and $storm_inputs inputs during them;" \
    "pointer hidden in $hidden samples outside a prompt, shown in $shown inside one"

  # The prompt agrees in the middle of more of it: the saver closes then, and only then.
  answer_password "accept 300"
  local before
  before=$(asks)
  post_to_saver 50 20 $WM_CLOSE 0 >/dev/null &
  poster=$!
  storm 60 move key:a click:1
  expect_eq "$(saver_exit_code 10)" 0 "exit code once the prompt agrees"
  wait $poster
  expect_eq "$(asks)" $((before + 1)) "asks until the prompt agreed"
  expect_eq "$(tail -n 1 "$FOLDER/password-checks.txt" | cut -d' ' -f3,6)" "0 accept" "the last check"
  expect_eq "$(grep -c ' accept$' "$FOLDER/password-checks.txt")" 1 "checks that agreed"
  expect_eq "$(running_flag)" 0 "running flag after the saver closed"
}
