# Each saver full screen on a desktop far larger than the tests' own, as a large virtual
# desktop gives it: its window covers it all, it runs without a fault or a hang, and a key
# still ends it with 0. The desktop shows the transforms' test picture, so that they have
# something to work on from the first row.

test_each_saver_runs_full_screen_on_a_desktop_of_3840_by_2160() {
  # An X screen of its own as large as the desktop, so that the pointer reaches all of it.
  E2E_SCREEN=3840x2160 start_display
  use_desktop 3840 2160 "$(test_picture_bmp 3840 2160)"
  local name folder
  while read -r name folder; do
    start_saver "$name" /s
    wait_for_saver 30
    sleep 0.5
    expect_eq "$(xdotool search --name '^Screen Saver$' getwindowgeometry | sed -n 's/^ *Geometry: //p')" \
      3840x2160 "$name window size"
    closes_on key a
  done < <(saver_list)
}
