# The desktop transforms as a user sees them: the desktop as it was while they work, then
# exactly what each makes of it, judged from the test's own desktop picture.

# NAME on a desktop of WIDTH x HEIGHT: the desktop unchanged while it works, then at once the
# whole picture it makes, which then stays; INPUT closes it.
shows_its_still_picture() {  # NAME WIDTH HEIGHT INPUT...
  local name=$1 shot="$E2E_WORK/$1-done.ppm" later="$E2E_WORK/$1-later.ppm"
  transform_desktop "$2" "$3"
  shift 3
  start_saver "$name" /s
  wait_for_saver
  local unchanged
  unchanged=$(next_picture "$WALL" "$shot" 30)
  [ "$unchanged" -ge 2 ] || fail "the desktop showed unchanged on $unchanged grabs only while $name worked"
  "$HOST_TOOLS/picture_tool" expect "$name" "$WALL" "$shot" || fail "not what $name makes of the desktop"
  sleep 1
  grab_picture "$later"
  same_picture "$shot" "$later" || fail "$name's picture changed after it was shown"
  closes_on "$@"
}

# Rows of 157 at one a tick, about 1.6 s; neither side of the desktop a multiple of 8.
test_sepia_tones_the_desktop_brown() {
  shows_its_still_picture Sepia 203 157 key Escape
}

test_edge_draws_the_desktop_in_eight_colours() {
  shows_its_still_picture Edge 203 157 mousemove 60 40
}

test_emboss_presses_the_desktop_into_grey() {
  shows_its_still_picture Emboss 203 157 key a
}

test_overflip_turns_the_desktop_upside_down() {
  shows_its_still_picture Overflip 203 157 mousemove 110 90
}

# Eight rows of tiles a tick: a tall desktop, so that the work lasts a while.
test_mosaic_tiles_the_desktop() {
  shows_its_still_picture Mosaic 203 957 key Return
}

# Every pass shows one pass of the kernel over the picture shown before it.
test_blur_shows_pass_after_pass() {
  transform_desktop 203 157
  start_saver Blur /s
  wait_for_saver
  local first="$E2E_WORK/blur-1.ppm" second="$E2E_WORK/blur-2.ppm" unchanged
  unchanged=$(next_picture "$WALL" "$first" 30)
  [ "$unchanged" -ge 2 ] || fail "the desktop showed unchanged on $unchanged grabs only during the first pass"
  "$HOST_TOOLS/picture_tool" expect Blur "$WALL" "$first" || fail "the first pass is not one pass over the desktop"
  unchanged=$(next_picture "$first" "$second" 30)
  [ "$unchanged" -ge 2 ] || fail "the first pass showed on $unchanged grabs only"
  "$HOST_TOOLS/picture_tool" expect Blur "$first" "$second" || fail "the second pass is not one pass over the first"
  closes_on mousemove 40 150
}

# In the middle of its work each closes on input, a key or a travel of more than 4 pixels.
# With 1000 rows the work lasts at least 1.2 s, Mosaic's eight rows a tick included.
test_each_transform_closes_on_input_while_it_works() {
  local name input
  while read -r name input; do
    transform_desktop 320 1000
    start_saver "$name" /s
    wait_for_saver
    sleep 0.3
    grab_picture "$E2E_WORK/working.ppm"
    same_picture "$WALL" "$E2E_WORK/working.ppm" || fail "$name did not show the desktop while it worked"
    closes_on $input
  done <<'EOF2'
Sepia mousemove_relative 3 2
Edge key space
Emboss mousemove_relative -- -5 0
Overflip key x
Mosaic mousemove_relative 0 5
Blur key Tab
EOF2
}

# A pane all black for a moment, before its first paint, is not yet a picture: seen once under
# Wine on the second monitor; the tests of one monitor hold the desktop unchanged till then.
all_black() {  # FILE WIDTHxHEIGHT
  [ "$(count_colour "$1" 000000)" = $((${2%x*} * ${2#*x})) ]
}

# Grabs the screen every tenth of a second; for each monitor I of use_monitors, the first grab
# whose part for that monitor differs from BEFORE-I.ppm goes into OUT-I.ppm. Fails after SECONDS.
first_change_on_each_monitor() {  # BEFORE OUT SECONDS
  local start=$SECONDS shot="$E2E_WORK/monitors.ppm" m
  local -a waiting=("${!MONITOR_SIZES[@]}") unchanged
  while [ ${#waiting[@]} -gt 0 ]; do
    [ $((SECONDS - start)) -lt "$3" ] || fail "monitors ${waiting[*]} still show the desktop after $3 s"
    grab_picture "$shot"
    unchanged=()
    for m in "${waiting[@]}"; do
      crop_monitor "$shot" "$m" "$2-$m.ppm"
      { same_picture "$1-$m.ppm" "$2-$m.ppm" || all_black "$2-$m.ppm" "${MONITOR_SIZES[m]}"; } && unchanged+=("$m")
    done
    waiting=("${unchanged[@]}")
    sleep 0.1
  done
}

# On two monitors of different sizes each shows what the transform makes of its own part of
# the desktop, exactly as a PC with that monitor alone would: nothing is carried across the
# bezel (Edge's and Emboss's neighbours, Overflip's mirror, Mosaic's tiles from each monitor's
# corner, Blur's kernel in its first pass).
test_each_still_transform_makes_each_monitors_picture_on_its_own() {
  local wall name m
  wall=$(test_picture_bmp 560 240)
  use_monitors "$wall" 320x240 240x160
  for m in 0 1; do
    crop_monitor "$wall" $m "$E2E_WORK/wall-$m.ppm"
  done
  for name in Sepia Edge Emboss Overflip Mosaic Blur; do
    start_saver "$name" /s
    wait_for_saver
    first_change_on_each_monitor "$E2E_WORK/wall" "$E2E_WORK/$name" 20
    for m in 0 1; do
      "$HOST_TOOLS/picture_tool" expect "$name" "$E2E_WORK/wall-$m.ppm" "$E2E_WORK/$name-$m.ppm" ||
        fail "monitor $m: not what $name makes of that monitor's desktop"
    done
    closes_on key Escape
  done
}
