# The shell as the display settings and a user meet it: modes, exit codes, the full-screen
# window, closing on input, one saver at a time.

# Every switch that names no mode, or a preview without a live window, ends at once with -1.
# (A tab right after the program name is a separator; after a switch character it is a switch.)
test_refused_switches_end_with_minus_one() {
  use_desktop 320 240
  local line code
  while IFS='|' read -r line; do
    code=$(run_exact Snow "Snow.scr $line")
    expect_eq "$code" -1 "exit code of 'Snow.scr $line'"
  done <<EOF2
/x
/?
/$(printf '\t')
-$(printf '\t')s
/p
/p 0
/p:123
/p 99999
/a
EOF2
}

# The About box stands in for settings; Enter (its default button) and Esc both end it with 1.
test_about_box_ends_with_one() {
  use_desktop 640 480
  local args key
  for args in /c "" "-C:12345"; do
    for key in Return Escape; do
      start_saver Snow $args
      wait_for_focus SNOW
      xdotool key "$key"
      expect_eq "$(saver_exit_code 10)" 1 "exit code of the About box ('$args', $key)"
    done
  done
}

test_full_screen_is_a_topmost_black_window_without_cursor() {
  use_desktop 320 240 "$(wallpaper_bmp 320 240)"
  start_saver Snow /s
  wait_for_saver
  sleep 1
  local probe
  probe=$(probe_window WindowsScreenSaverClass "Screen Saver")
  read -r found left top right bottom style exstyle foreground _ <<<"$probe"
  expect_eq "$found $left $top $right $bottom" "found 0 0 320 240" "saver window place"
  expect_eq "$style" 0x96000000 "saver window style"
  expect_eq $((exstyle & 0x8)) 8 "WS_EX_TOPMOST"
  expect_eq "$foreground" 1 "saver window in the foreground"
  cursor_is_hidden || fail "the cursor shows: $("$HOST_TOOLS/cursor_probe")"
  # Nothing of the wallpaper may show through.
  grab_screen "$E2E_WORK/full.png"
  local others
  others=$(colour_counts "$E2E_WORK/full.png" | awk '$1 != "000000" && $1 != "ffffff"' | head -n 3)
  [ -z "$others" ] || fail "colours other than black and white on screen: $others"
  expect_eq "$(saver_exit_code 0)" running "saver state"
}

# From readings of the pointer taken from the moment a window showed (cursor_probe TITLE
# SECONDS), the number of them when every one found it hidden and the first came within
# MARGIN ms of the window, or what went wrong.
judge_hidden_from_the_start() {  # READINGS MARGIN
  awk -v margin="$2" '
    /^never shown/ { problem = "the window never showed"; exit }
    /^shown / { shown = $2; next }
    {
      if (++readings == 1 && $1 - shown > margin) { problem = "the first reading came " $1 - shown " ms after the window showed"; exit }
      if ($2 != "opaque=0") { problem = "the pointer shows " $1 - shown " ms after the window showed (" $2 ")"; exit }
    }
    END {
      if (problem == "" && readings == 0) problem = "no readings"
      if (problem != "") { print problem; exit 1 }
      print readings
    }' "$1"
}

# Full screen the pointer is gone from the moment the window shows and stays gone, a repaint
# by the platform included.
test_full_screen_hides_the_pointer_from_its_first_moment() {
  use_desktop 320 240
  ! cursor_is_hidden || fail "no pointer shows before the saver starts, so a shown one would not be seen either"
  local readings="$E2E_WORK/pointer-from-the-start.txt" judged i
  "$HOST_TOOLS/cursor_probe" "Screen Saver" 2 >"$readings" &
  local probe=$!
  start_saver Snow /s
  wait $probe
  judged=$(judge_hidden_from_the_start "$readings" 300) || fail "$judged"
  [ "$judged" -ge 10 ] || fail "only $judged readings in the saver's first two seconds"
  expect_eq "$(wine "$WINE_TOOLS/window_repaint.exe" WindowsScreenSaverClass "Screen Saver" 2>/dev/null | tr -d '\r')" \
    painted "the saver window after a repaint"
  for i in $(seq 5); do
    cursor_is_hidden || fail "the pointer shows after a repaint: $("$HOST_TOOLS/cursor_probe")"
    sleep 0.1
  done
  expect_eq "$(saver_exit_code 0)" running "saver state"
}

# Each kind of input that must wake the saver, given as a user gives it.
test_input_closes_the_saver_with_zero() {
  use_desktop 320 240
  local input
  for input in "key a" "key shift" "click 1" "click 2" "click 3" "move 5 0" "move 3 -2" "move 0 -5"; do
    start_saver Snow /s
    wait_for_saver
    sleep 0.5
    case $input in
      key*) xdotool key "${input#key }" ;;
      click*)
        # A click reaches a new window only once the pointer has moved over it.
        xdotool mousemove_relative 1 0
        sleep 0.3
        xdotool click "${input#click }"
        ;;
      move*) xdotool mousemove $((160 + $(cut -d' ' -f2 <<<"$input"))) $((120 + $(cut -d' ' -f3 <<<"$input"))) ;;
    esac
    expect_eq "$(saver_exit_code 10)" 0 "exit code after '$input'"
    place_pointer 160 120
  done
}

# Small moves add up from the place the pointer had when the saver started.
test_mouse_travel_of_four_keeps_it_running_five_closes() {
  use_desktop 320 240
  start_saver Snow /s
  wait_for_saver
  sleep 0.5
  local step
  for step in "162 120" "163 121" "160 124" "158 122"; do  # travels 2, 4, 4, 4
    xdotool mousemove $step
    sleep 0.4
  done
  expect_eq "$(saver_exit_code 1)" running "saver after travels of at most 4 pixels"
  xdotool mousemove 157 122  # 3 + 2
  expect_eq "$(saver_exit_code 10)" 0 "exit code after a travel of 5"
}

test_a_second_full_screen_start_brings_the_first_forward() {
  use_desktop 320 240
  start_saver Snow /s
  wait_for_saver
  local first=$SAVER_EXIT_FILE
  sleep 0.5
  start_saver Snow /s
  expect_eq "$(saver_exit_code 10)" 0 "exit code of the second start"
  [ ! -f "$first" ] || fail "the first saver ended with $(cat "$first")"
  expect_eq "$(probe_window WindowsScreenSaverClass "Screen Saver" | cut -d' ' -f8)" 1 "first saver in the foreground"
}

# The display settings' preview: a child window filling the area, deaf to input, gone with
# its parent.
test_preview_lives_in_the_settings_page_until_its_parent_goes() {
  use_desktop 320 240
  local out="$E2E_WORK/settings-page.txt"
  wine "$WINE_TOOLS/settings_page.exe" "$(windows_path "$DIST/Snow.scr")" 4 >"$out" 2>/dev/null &
  local page=$!
  sleep 2.5
  # The preview area lies at 60,60 .. 212,172 of the desktop.
  xdotool mousemove 100 100 sleep 0.2 mousemove 150 140 sleep 0.2 click 1 sleep 0.2 key a
  wait $page
  expect_eq "$(tr -d '\r' <"$out" | head -n 1)" "child WindowsScreenSaverClass Preview 0 0 152 112" "preview window"
  grep -q '^alive' "$out" || fail "the preview closed on input: $(cat "$out")"
  grep -q '^exit 0' "$out" || fail "the preview did not end with 0 with its parent: $(cat "$out")"
}
