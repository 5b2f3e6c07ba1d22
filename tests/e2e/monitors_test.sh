# A PC with two monitors of different sizes, side by side (tools/wine_session.sh use_monitors):
# the full-screen saver covers both, and input on either ends it. What each saver shows on each
# monitor is tested beside what it shows on one (transforms_test.sh, motions_test.sh,
# scenes_test.sh).

two_monitors() {
  use_monitors "$(wallpaper_bmp 560 240)" 320x240 240x160
}

test_the_saver_window_covers_every_monitor_from_its_first_frame() {
  two_monitors
  start_saver Snow /s
  wait_for_saver
  local found left top right bottom shot="$E2E_WORK/monitors.png"
  read -r found left top right bottom _ <<<"$(probe_window WindowsScreenSaverClass "Screen Saver")"
  expect_eq "$found $left $top $right $bottom" "found 0 0 560 240" "the saver window"
  # A scene starts on black: whatever is not black is a flake.
  grab_screen "$shot"
  convert "$shot" -crop 320x240+0+0 +repage "$E2E_WORK/monitor-0.png"
  convert "$shot" -crop 240x160+320+0 +repage "$E2E_WORK/monitor-1.png"
  local m colours
  for m in 0 1; do
    colours=$(colour_counts "$E2E_WORK/monitor-$m.png" | awk '$1 != "000000" && $1 != "ffffff"')
    [ -z "$colours" ] || fail "monitor $m shows more than black and flakes: $(head -n 3 <<<"$colours")"
  done
  closes_on key a
}

# The travel test of one monitor, on the second: 4 pixels keep the saver, 5 end it.
test_mouse_travel_on_the_second_monitor_of_four_keeps_it_running_five_closes() {
  two_monitors
  place_pointer 400 80
  start_saver Sepia /s
  wait_for_saver
  sleep 0.5
  local step
  for step in "402 80" "403 81" "400 84" "398 82"; do  # travels 2, 4, 4, 4
    xdotool mousemove $step
    sleep 0.4
  done
  expect_eq "$(saver_exit_code 1)" running "saver after travels of at most 4 pixels"
  xdotool mousemove 397 82  # 3 + 2
  expect_eq "$(saver_exit_code 10)" 0 "exit code after a travel of 5"
}

test_a_click_on_the_second_monitor_or_a_key_closes_it() {
  two_monitors
  place_pointer 450 100
  start_saver Turn /s
  wait_for_saver
  sleep 0.5
  # A click reaches a new window once the pointer has moved over it.
  xdotool mousemove 451 100
  sleep 0.3
  closes_on click 1
  start_saver Sepia /s
  wait_for_saver
  sleep 0.5
  closes_on key Return
}
