# Snow as it looks: white flakes, each a small disc, falling on black.

test_snow_falls_in_white_flakes_on_black() {
  use_desktop 320 240 "$(wallpaper_bmp 320 240)"
  start_saver Snow /s
  wait_for_saver
  sleep 4
  grab_screen "$E2E_WORK/snow-1.png"
  sleep 1
  grab_screen "$E2E_WORK/snow-2.png"
  expect_eq "$(saver_exit_code 0)" running "Snow left alone"

  local shot others blobs
  for shot in "$E2E_WORK/snow-1.png" "$E2E_WORK/snow-2.png"; do
    others=$(colour_counts "$shot" | awk '$1 != "000000" && $1 != "ffffff"' | head -n 3)
    [ -z "$others" ] || fail "colours other than black and white: $others"
  done
  [ "$(count_colour "$E2E_WORK/snow-2.png" ffffff)" -gt 0 ] || fail "no flake after five seconds"
  # A flake is at most 11 pixels across (radius 5, swayed); overlapping flakes may join.
  blobs=$(convert "$E2E_WORK/snow-2.png" -threshold 50% -define connected-components:verbose=true \
    -connected-components 8 null: | awk 'NR > 1 && $NF ~ /255/ { split($2, g, /[x+]/); print g[1], g[2] }')
  [ -n "$blobs" ] || fail "no white shapes found"
  awk '$1 > 22 || $2 > 22 { bad = 1 } END { exit bad }' <<<"$blobs" || fail "shapes too large for flakes: $blobs"
  compare -metric AE "$E2E_WORK/snow-1.png" "$E2E_WORK/snow-2.png" null: 2>/dev/null && fail "the snow does not move"
  true
}
