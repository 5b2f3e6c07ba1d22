# The moving desktop transforms as a user sees them: Turn's card, Scroll's wrapped rows,
# Beamspot's lamp and Scale's bouncing picture, each on a desktop of the test's own.

# Orange on the left half, blue on the right: colours that keep their green in common, so that
# a shrink, which ANDs the pixels it drops into the ones it keeps, never makes them black.
# WALL is its file.
two_colour_desktop() {  # WIDTH HEIGHT
  WALL="$E2E_WORK/two-colours-$1x$2.bmp"
  [ -f "$WALL" ] || convert -size "$1x$2" xc:'rgb(255,160,32)' -fill 'rgb(64,160,255)' \
    -draw "rectangle $(($1 / 2)),0 $1,$2" -type TrueColor "BMP3:$WALL"
  use_desktop "$1" "$2" "$WALL"
}

# What a frame of Turn shows, from picture_tool's colour runs of its rows: "black", or the side
# of the card ("front" with orange on the left, "back" with blue) and the width of each band.
# Fails unless the bands are equal and the squeezed picture between them has only the two
# colours and, where they meet, what the two ANDed together give.
turn_frame() {  # RUNS
  awk '{
    n = split($0, run, " ")
    for (i = 1; i <= n; i++) { split(run[i], part, ":"); colour[i] = part[1]; count[i] = part[2] }
    if (n == 1 && colour[1] == "000000") { print "black"; exit 0 }
    first = 1; last = n; left = 0; right = 0
    if (colour[1] == "000000") { left = count[1]; first = 2 }
    if (colour[n] == "000000") { right = count[n]; last = n - 1 }
    if (left != right) { print "bands of " left " and " right; exit 1 }
    for (i = first; i <= last; i++)
      if (colour[i] != "ffa020" && colour[i] != "40a0ff" && colour[i] != "40a020") { print "colour " colour[i]; exit 1 }
    if (colour[first] == "ffa020" && colour[last] == "40a0ff") { print "front " left; exit 0 }
    if (colour[first] == "40a0ff" && colour[last] == "ffa020") { print "back " left; exit 0 }
    print "sides " colour[first] " and " colour[last]; exit 1
  }' <<<"$1"
}

test_turn_turns_the_desktop_like_a_card() {
  two_colour_desktop 320 240
  start_saver Turn /s
  wait_for_saver
  local shot="$E2E_WORK/turn.ppm" runs frame fronts=0 backs=0 squeezed=0 i
  for i in $(seq 40); do
    grab_picture "$shot"
    runs=$("$HOST_TOOLS/picture_tool" rows "$shot") || fail "a frame whose rows differ: $runs"
    frame=$(turn_frame "$runs") || fail "not a frame of the card: $frame ($runs)"
    case "$frame" in
      front*) fronts=$((fronts + 1)) ;;
      back*) backs=$((backs + 1)) ;;
    esac
    [[ "$frame" == *" 0" || "$frame" == black ]] || squeezed=$((squeezed + 1))
    sleep 0.05
  done
  [ "$fronts" -ge 3 ] && [ "$backs" -ge 3 ] && [ "$squeezed" -ge 3 ] ||
    fail "over 40 frames: $fronts of the front, $backs of the back, $squeezed squeezed"
  closes_on key Escape
}

# The offsets a picture of HEIGHT rows is drawn at, tick after tick: 0, 1, 3, 6, ...
scroll_offsets() {  # HEIGHT TICKS
  awk -v h="$1" -v n="$2" 'BEGIN { o = 0; s = 1; for (i = 0; i < n; i++) { print o; o = (s + o) % h; s = (s + 1) % h } }'
}

test_scroll_moves_the_desktop_down_and_round() {
  transform_desktop 203 157
  start_saver Scroll /s
  wait_for_saver
  local shot="$E2E_WORK/scroll.ppm" offset tick=0 seen=0 i
  local -a offsets
  mapfile -t offsets < <(scroll_offsets 157 2000)
  for i in $(seq 25); do
    grab_picture "$shot"
    offset=$("$HOST_TOOLS/picture_tool" scrolled "$WALL" "$shot") || fail "not the desktop moved down, every row intact"
    # Tick by tick the offsets follow their sequence; a grab may skip ticks, never go back.
    while [ "$tick" -lt 2000 ] && [ "${offsets[tick]}" != "$offset" ]; do
      tick=$((tick + 1))
    done
    [ "$tick" -lt 2000 ] || fail "$offset rows down is not where the sequence goes next"
    [ "$offset" = 0 ] || seen=$((seen + 1))
    sleep 0.1
  done
  [ "$seen" -ge 5 ] || fail "the picture moved on $seen grabs only"
  closes_on mousemove_relative 3 2
}

shows_black_and_light() {  # SHOT: grabs SHOT; whether it shows black and some of the desktop
  local lit
  grab_picture "$1"
  [ "$(count_colour "$1" 000000)" -gt 0 ] && lit=$("$HOST_TOOLS/picture_tool" lit "$WALL" "$1") && [ "${lit##* }" -gt 0 ]
}

test_beamspot_lights_the_desktop_through_a_wandering_spot() {
  two_colour_desktop 320 240
  start_saver Beamspot /s
  wait_for_saver
  local shot="$E2E_WORK/beamspot.ppm" lit left top width height count places="" i
  # Until the window's first erase the screen shows the desktop as it was, and from that erase
  # to the first tick all of it is black.
  poll_until 5 shows_black_and_light "$shot" || true
  for i in $(seq 20); do
    grab_picture "$shot"
    lit=$("$HOST_TOOLS/picture_tool" lit "$WALL" "$shot") || fail "light that is not the desktop: $lit"
    read -r left top width height count <<<"$lit"
    # One circle 100 pixels across, no light left behind; on its way from the top-left corner
    # it is 7 pixels to the right for every 4 down, and turns at the edges.
    [ "$width" -le 100 ] && [ "$height" -le 100 ] || fail "light over ${width}x$height pixels"
    if [ "$left" -gt 0 ] && [ "$top" -gt 0 ] && [ $((left + width)) -lt 320 ] && [ $((top + height)) -lt 240 ]; then
      [ "$count" -ge 7500 ] && [ "$count" -le 7900 ] || fail "a spot of $count pixels"
      [ $((left % 7)) = 0 ] && [ $((top % 4)) = 0 ] || fail "a spot at $left, $top"
    fi
    places+="$left,$top "
    sleep 0.1
  done
  [ "$(tr ' ' '\n' <<<"$places" | sort -u | grep -c .)" -ge 5 ] || fail "the spot stayed at $places"
  closes_on key a
}

test_scale_shrinks_the_desktop_and_bounces_it_inside_the_window() {
  two_colour_desktop 320 240
  start_saver Scale /s
  wait_for_saver
  sleep 0.5
  local shot="$E2E_WORK/scale.ppm" box width height x y places="" i
  for i in $(seq 20); do
    grab_picture "$shot"
    # The picture at half size and nothing lit around it; for a tick after it turns at the top
    # or the left, a one-pixel strip of where it was.
    box=$(convert "$shot" -format '%@' info:)
    [[ "$box" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || fail "no picture: $box"
    width=${BASH_REMATCH[1]} height=${BASH_REMATCH[2]} x=${BASH_REMATCH[3]} y=${BASH_REMATCH[4]}
    [ "$width" -ge 160 ] && [ "$width" -le 161 ] && [ "$height" -ge 120 ] && [ "$height" -le 121 ] ||
      fail "lit over $box, not a half-size picture"
    [ $((x + width)) -le 320 ] && [ $((y + height)) -le 240 ] || fail "the picture at $box leaves the window"
    [ "$(count_colour "$shot" 000000)" -ge $((320 * 240 - 161 * 121)) ] || fail "light outside the picture"
    places+="$x,$y "
    sleep 0.1
  done
  [ "$(tr ' ' '\n' <<<"$places" | sort -u | grep -c .)" -ge 5 ] || fail "the picture stayed at $places"
  closes_on mousemove_relative -- -4 -1
}

# Each closes on the input its test above did not give it, a key or a travel of five pixels.
test_each_moving_transform_closes_on_the_other_input() {
  local name input
  two_colour_desktop 320 240
  while read -r name input; do
    start_saver "$name" /s
    wait_for_saver
    sleep 0.5
    closes_on $input
  done <<'EOF2'
Turn mousemove_relative 2 3
Scroll key Return
Beamspot mousemove_relative -- 0 -5
Scale key x
EOF2
}

# Two monitors, 320x240 and 240x160, each showing orange on its left half and blue on its
# right: the two-colour desktop of each as a PC with that monitor alone would have it. WALL is
# its file, WALL-0.ppm and WALL-1.ppm each monitor's part.
two_colour_monitors() {
  WALL="$E2E_WORK/two-colour-monitors.bmp"
  [ -f "$WALL" ] || convert -size 560x240 xc:'rgb(255,160,32)' -fill 'rgb(64,160,255)' \
    -draw "rectangle 160,0 319,239" -draw "rectangle 440,0 559,239" -type TrueColor "BMP3:$WALL"
  use_monitors "$WALL" 320x240 240x160
  crop_monitor "$WALL" 0 "$WALL-0.ppm"
  crop_monitor "$WALL" 1 "$WALL-1.ppm"
}

# Grabs the screen TIMES times, a tenth of a second apart, and for each monitor's part of each
# grab runs CHECK MONITOR PART, which says what is wrong and ends non-zero where the part is not
# as it must be. A grab may catch a tick's drawing half made on its way to the screen: a part
# fails only when two more grabs at once fail too.
check_each_monitor() {  # TIMES CHECK
  local i m try shot="$E2E_WORK/monitors.ppm" part="$E2E_WORK/monitor.ppm" said="$E2E_WORK/check.txt"
  for i in $(seq "$1"); do
    grab_picture "$shot"
    for m in "${!MONITOR_SIZES[@]}"; do
      for try in 1 2 3; do
        [ "$try" = 1 ] || grab_picture "$shot"
        crop_monitor "$shot" "$m" "$part"
        "$2" "$m" "$part" >"$said" && break
        [ "$try" -lt 3 ] || fail "monitor $m: $(cat "$said")"
      done
    done
    sleep 0.1
  done
}

# A frame of each monitor's own card, counted as front or back (CARD_SIDES "FRONTS BACKS").
count_card_side() {  # MONITOR PART
  local runs frame
  runs=$("$HOST_TOOLS/picture_tool" rows "$2") || { echo "a frame whose rows differ: $runs"; return 1; }
  frame=$(turn_frame "$runs") || { echo "not a frame of its own card: $frame ($runs)"; return 1; }
  case "$frame" in
    front*) FRONTS[$1]=$((FRONTS[$1] + 1)) ;;
    back*) BACKS[$1]=$((BACKS[$1] + 1)) ;;
  esac
}

# One spot of at most 100 pixels across, lighting the monitor's own desktop.
one_spot_on() {  # MONITOR PART
  local lit width height count
  lit=$("$HOST_TOOLS/picture_tool" lit "$WALL-$1.ppm" "$2") || { echo "light that is not its desktop"; return 1; }
  read -r _ _ width height count <<<"$lit"
  [ "$count" -gt 0 ] && [ "$width" -le 100 ] && [ "$height" -le 100 ] ||
    { echo "light over ${width}x$height pixels ($count)"; return 1; }
}

# The monitor's own picture at half its size, and nothing lit around it.
half_size_picture_on() {  # MONITOR PART
  local box w=${MONITOR_SIZES[$1]%x*} h=${MONITOR_SIZES[$1]#*x}
  box=$(convert "$2" -format '%@' info:)
  [[ "$box" =~ ^([0-9]+)x([0-9]+)\+[0-9]+\+[0-9]+$ ]] || { echo "no picture: $box"; return 1; }
  [ $((BASH_REMATCH[1] - w / 2)) -le 1 ] && [ $((BASH_REMATCH[1] - w / 2)) -ge 0 ] &&
    [ $((BASH_REMATCH[2] - h / 2)) -le 1 ] && [ $((BASH_REMATCH[2] - h / 2)) -ge 0 ] ||
    { echo "lit over $box, not its half-size picture"; return 1; }
}

# On two monitors each runs its own: Turn a card about each monitor's middle, Beamspot a spot
# in each, Scale a half-size picture of each monitor's desktop bouncing inside that monitor.
test_each_moving_transform_moves_on_each_monitor_on_its_own() {
  two_colour_monitors
  local m

  start_saver Turn /s
  wait_for_saver
  FRONTS=(0 0) BACKS=(0 0)
  check_each_monitor 30 count_card_side
  for m in 0 1; do
    [ "${FRONTS[m]}" -ge 3 ] && [ "${BACKS[m]}" -ge 3 ] ||
      fail "monitor $m over 30 frames: ${FRONTS[m]} of the front, ${BACKS[m]} of the back"
  done
  closes_on key Escape

  start_saver Beamspot /s
  wait_for_saver
  sleep 0.5
  check_each_monitor 10 one_spot_on
  closes_on key a

  start_saver Scale /s
  wait_for_saver
  sleep 1
  check_each_monitor 10 half_size_picture_on
  closes_on key x
}

# The monitor's own desktop moved down, every row intact, counted where it has moved (MOVED).
scrolled_on() {  # MONITOR PART
  local offset
  offset=$("$HOST_TOOLS/picture_tool" scrolled "$WALL-$1.ppm" "$2") ||
    { echo "not its own desktop moved down, every row intact"; return 1; }
  [ "$offset" = 0 ] || MOVED[$1]=$((MOVED[$1] + 1))
}

# Scroll on two monitors scrolls each monitor's picture round within that monitor.
test_scroll_scrolls_each_monitor_round_on_its_own() {
  local m
  WALL=$(test_picture_bmp 560 240)
  use_monitors "$WALL" 320x240 240x160
  for m in 0 1; do
    crop_monitor "$WALL" $m "$WALL-$m.ppm"
  done
  start_saver Scroll /s
  wait_for_saver
  MOVED=(0 0)
  check_each_monitor 20 scrolled_on
  [ "${MOVED[0]}" -ge 5 ] && [ "${MOVED[1]}" -ge 5 ] || fail "the pictures moved on ${MOVED[*]} grabs only"
  closes_on key Return
}
