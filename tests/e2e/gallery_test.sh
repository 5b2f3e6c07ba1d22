# The gallery tells the truth about its work: recording one saver ends with 0 and leaves its
# animation and the page; a saver it does not know, or a grab of the screen that leaves no
# picture, ends it with non-zero and one line that says why. It runs on the runner's Wine
# prefix, in a place of its own.

test_the_gallery_records_a_saver_and_ends_with_zero() {
  local work="$E2E_WORK/gallery" out="$E2E_WORK/gallery-out" log="$E2E_WORK/gallery.txt" status=0
  rm -rf "$out"
  mkdir -p "$work"
  ln -sfn "$WINEPREFIX" "$work/prefix"
  GALLERY_WORK=$work GALLERY_OUT=$out "$E2E_ROOT/tools/gallery/run" Star >"$log" 2>&1 || status=$?
  expect_eq "$status" 0 "the gallery's exit status (it said: $(tail -n 2 "$log" | tr '\n' ' '))"
  [ -s "$out/gallery/Star.webp" ] || fail "no animation of Star in $out/gallery"
  grep -q 'src="gallery/Star.webp"' "$out/gallery.html" || fail "the page has no card for Star"
  expect_eq "$(tail -n 1 "$log")" "$out/gallery.html" "the last line the gallery printed"

  status=0
  GALLERY_WORK=$work GALLERY_OUT=$out "$E2E_ROOT/tools/gallery/run" Nonesuch >"$log" 2>&1 || status=$?
  [ "$status" != 0 ] || fail "the gallery ended with 0 for a saver it does not know"
  expect_eq "$(wc -l <"$log")" 1 "lines the gallery printed for a saver it does not know"
  grep -q Nonesuch "$log" || fail "the gallery's reason does not name the saver: $(cat "$log")"
}

test_a_grab_of_the_screen_that_leaves_no_picture_ends_the_gallery_with_its_reason() {
  local work="$E2E_WORK/gallery" out="$E2E_WORK/gallery-out" log="$E2E_WORK/gallery.txt" status=0
  local shim="$E2E_WORK/gallery-shim"
  rm -rf "$out" "$shim"
  mkdir -p "$work" "$shim"
  ln -sfn "$WINEPREFIX" "$work/prefix"
  # xwd as the gallery finds it first on the PATH: the real one for the first two grabs, then
  # one that ends with 0 and writes nothing.
  cat >"$shim/xwd" <<SHIM
#!/bin/sh
calls=\$(( \$(cat "$shim/calls" 2>/dev/null || echo 0) + 1 ))
echo \$calls >"$shim/calls"
[ \$calls -le 2 ] && exec "$(command -v xwd)" "\$@"
exit 0
SHIM
  chmod +x "$shim/xwd"
  PATH="$shim:$PATH" GALLERY_WORK=$work GALLERY_OUT=$out "$E2E_ROOT/tools/gallery/run" Sepia >"$log" 2>&1 || status=$?
  [ "$status" != 0 ] || fail "the gallery ended with 0 though a grab left no picture"
  expect_eq "$(wc -l <"$log")" 1 "lines the gallery printed (it said: $(tr '\n' ' ' <"$log"))"
  grep -q "could not be grabbed" "$log" || fail "the gallery's reason is not the grab: $(cat "$log")"
  [ ! -e "$out/gallery/Sepia.webp" ] || fail "an animation of Sepia was written all the same"
}
