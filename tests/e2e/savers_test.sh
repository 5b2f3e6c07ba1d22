# What every saver of the list shares with the others: the settings page's preview and its
# own About box.

# The title each About box must show, written out here rather than taken from the saver's
# resources, so that a slip there shows: the saver's name in capitals, but Railpane's, which
# is the half-width katakana word for "dialog".
about_box_title() {  # NAME
  case $1 in
    Railpane) echo "ﾀﾞｲｱﾛｸﾞ" ;;
    *) echo "${1^^}" ;;
  esac
}

# What a user reads in the About box that is up: TITLE, the saver's name line and the maker's
# notice, each line whole in the dialog's font.
expect_about_box_reads_whole() {  # NAME TITLE
  local out="$E2E_WORK/about-$1.txt"
  on_japanese_system wine "$WINE_TOOLS/about_probe.exe" "$(windows_path "$DIST/$1.scr")" 2>/dev/null | tr -d '\r' >"$out"
  expect_eq "$(sed -n 's/^title //p' "$out")" "$2" "$1 About box title"
  expect_eq "$(sed -nE 's/^fits [0-9]+ [0-9]+ in [0-9]+ [0-9]+ //p' "$out" | tr '\n' '|')" \
    "$1 ScreenSaver|Free to copy and share|" "$1 About box lines that show whole (all: $(tr '\n' '|' <"$out"))"
}

# Each saver lives in the settings page's preview and ends with it; its About box is its own,
# shown as on the Japanese system it is made for.
test_each_saver_previews_and_shows_its_own_about_box() {
  use_desktop 640 480
  local name folder title out="$E2E_WORK/settings-page.txt"
  while read -r name folder; do
    wine "$WINE_TOOLS/settings_page.exe" "$(windows_path "$DIST/$name.scr")" 1 2>/dev/null | tr -d '\r' >"$out"
    expect_eq "$(head -n 1 "$out")" "child WindowsScreenSaverClass Preview 0 0 152 112" "$name preview window"
    expect_eq "$(tail -n 2 "$out" | tr '\n' ' ')" "alive exit 0 " "$name preview life"

    start_saver_on_japanese_system "$name" /c
    title=$(about_box_title "$name")
    wait_for_focus "$title"
    expect_about_box_reads_whole "$name" "$title"
    xdotool key Return
    expect_eq "$(saver_exit_code 10)" 1 "$name About box exit code"
  done < <(saver_list)
}

# A settings page whose preview area the user resizes moves the saver's window with it: larger
# than at the start, one pixel, none, one pixel thin either way, and back. Every saver lives
# through each size and ends with 0 when the page closes. The fifteen pages run side by side.
test_each_saver_lives_through_a_preview_area_that_changes_size() {
  use_desktop 640 480
  local name folder
  local sizes=(620x460 1x1 0x0 7x300 500x3 152x112 640x480)
  local expected="alive $(printf 'alive %s ' "${sizes[@]}")exit 0 "
  while read -r name folder; do
    wine "$WINE_TOOLS/settings_page.exe" "$(windows_path "$DIST/$name.scr")" 0.4 "${sizes[@]}" 2>/dev/null |
      tr -d '\r' >"$E2E_WORK/resized-page-$name.txt" &
  done < <(saver_list)
  wait
  while read -r name folder; do
    expect_eq "$(tail -n +2 "$E2E_WORK/resized-page-$name.txt" | tr '\n' ' ')" "$expected" \
      "$name in a preview area that changes size"
  done < <(saver_list)
}
