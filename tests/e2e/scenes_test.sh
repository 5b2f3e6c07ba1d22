# The drawn scenes as they look full screen, in the settings page and in their About box.

# Colours on a screenshot other than black, "RRGGBB COUNT" per line.
lit_colours() {  # FILE
  colour_counts "$1" | awk '$1 != "000000"'
}

# Starts NAME full screen on a plain 320x240 desktop and leaves it running for SECONDS.
show_scene() {  # NAME SECONDS
  use_desktop 320 240 "$(wallpaper_bmp 320 240)"
  start_saver "$1" /s
  wait_for_saver
  sleep "$2"
}

# Rings that fade from cyan: every lit pixel is RGB(0, L, L) with L a level of the fade.
test_rain_rings_fade_in_cyan_levels() {
  show_scene Rain 4
  grab_screen "$E2E_WORK/rain.png"
  local lit
  lit=$(lit_colours "$E2E_WORK/rain.png")
  [ -n "$lit" ] || fail "no ring after four seconds"
  awk 'BEGIN { split("234 219 204 188 173 158 142 127 112 96 81 66 51 35 20 5", l, " ")
               for (i in l) ok[sprintf("00%02x%02x", l[i], l[i])] = 1 }
       !($1 in ok) { print "not a ring colour: " $1; bad = 1 } END { exit bad }' <<<"$lit" || fail "$lit"
  [ "$(wc -l <<<"$lit")" -ge 3 ] || fail "rings of too few levels: $lit"
  closes_on key space
}

# Sparkles: crosses in many colours, none larger than nine pixels across.
test_star_sparkles_are_small_coloured_crosses() {
  show_scene Star 3
  grab_screen "$E2E_WORK/star.png"
  local lit
  lit=$(lit_colours "$E2E_WORK/star.png")
  [ "$(wc -l <<<"$lit")" -ge 5 ] || fail "too few sparkle colours: $lit"
  # A lone cross of each colour is a plus sign: as wide as it is high, 3, 5 or 9 pixels.
  local colour shape crosses=0
  for colour in $(awk '{ print $1 }' <<<"$lit" | head -n 20); do
    shape=$(shapes_of "$E2E_WORK/star.png" "$colour")
    [ "$(wc -l <<<"$shape")" = 1 ] || continue
    read -r w h _ <<<"$shape"
    [ "$w" = "$h" ] && [[ " 3 5 9 " == *" $w "* ]] && [ "$(count_colour "$E2E_WORK/star.png" "$colour")" = $((2 * w - 1)) ] &&
      crosses=$((crosses + 1))
  done
  [ "$crosses" -ge 1 ] || fail "no sparkle drawn as a whole cross"
  closes_on mousemove 166 120
}

# Spheres shaded in sixteen steps: every channel is 0 or one of 15, 31, ..., 239, and the lit
# channels of a pixel are equal, as they are in the six base colours.
test_planets_are_shaded_discs_of_the_six_colours() {
  show_scene Planets 2
  grab_screen "$E2E_WORK/planets.png"
  local lit
  lit=$(lit_colours "$E2E_WORK/planets.png")
  [ "$(wc -l <<<"$lit")" -ge 4 ] || fail "too few shades: $lit"
  awk 'function v(h) { return index("0123456789abcdef", substr(h, 1, 1)) * 16 + index("0123456789abcdef", substr(h, 2, 1)) - 17 }
       function step(c) { return c == 0 || (c % 16 == 15 && c <= 239) }
       { r = v(substr($1, 1, 2)); g = v(substr($1, 3, 2)); b = v(substr($1, 5, 2))
         m = r > g ? r : g; m = m > b ? m : b
         if (!step(r) || !step(g) || !step(b) || (r && r != m) || (g && g != m) || (b && b != m)) {
           print "not a shade: " $1; bad = 1 } }
       END { exit bad }' <<<"$lit" || fail "$lit"
  closes_on key Return
}

# White discs pass from left to right, larger ones faster and lower.
test_railpane_discs_move_right() {
  show_scene Railpane 3
  grab_screen "$E2E_WORK/railpane-1.png"
  sleep 0.25
  grab_screen "$E2E_WORK/railpane-2.png"
  local others
  others=$(lit_colours "$E2E_WORK/railpane-2.png" | awk '$1 != "ffffff"')
  [ -z "$others" ] || fail "colours other than black and white: $others"
  # Some disc of the first picture is found again, same size and row, further right.
  local moved
  moved=$(awk 'NR == FNR { w[NR] = $1; h[NR] = $2; x[NR] = $3; y[NR] = $4; n = NR; next }
               { for (i = 1; i <= n; i++) if ($1 == w[i] && $2 == h[i] && $4 == y[i] && $3 > x[i] && $1 > 2) m++ }
               END { print m + 0 }' <(shapes_of "$E2E_WORK/railpane-1.png") <(shapes_of "$E2E_WORK/railpane-2.png"))
  [ "$moved" -ge 1 ] || fail "no disc moved right"
  closes_on mousemove 160 126
}

# On two monitors each runs a scene of its own: the desktop shows on neither, and each has
# shapes drawn on it.
test_each_scene_draws_on_each_monitor_and_hides_its_desktop() {
  local wall name seconds m shot="$E2E_WORK/monitors.png" part="$E2E_WORK/monitor.ppm" shown
  wall=$(wallpaper_bmp 560 240)
  use_monitors "$wall" 320x240 240x160
  for m in 0 1; do
    crop_monitor "$wall" $m "$E2E_WORK/wall-$m.ppm"
  done
  while read -r name seconds; do
    start_saver "$name" /s
    wait_for_saver
    sleep "$seconds"
    grab_screen "$shot"
    for m in 0 1; do
      crop_monitor "$shot" $m "$part"
      [ -n "$(lit_colours "$part")" ] || fail "$name: nothing drawn on monitor $m after $seconds s"
      # compare counts the pixels that differ: every one should.
      shown=$(compare -metric AE "$part" "$E2E_WORK/wall-$m.ppm" null: 2>&1 || true)
      [ $(( ${MONITOR_SIZES[m]%x*} * ${MONITOR_SIZES[m]#*x} - shown )) -le 10 ] ||
        fail "$name: the desktop shows on monitor $m (only $shown pixels differ)"
    done
    closes_on key space
  done <<'EOF2'
Planets 3
Railpane 2
Star 2
Snow 5
Rain 3
EOF2
}
