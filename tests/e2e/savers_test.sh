# What every saver of the list shares with the others: the settings page's preview and its
# own About box.

# What a user reads in the About box that is up: TITLE, and every line of text whole in the
# dialog's font.
expect_about_box_reads_whole() {  # NAME TITLE
  local out="$E2E_WORK/about-$1.txt"
  on_japanese_system wine "$WINE_TOOLS/about_probe.exe" "$(windows_path "$DIST/$1.scr")" 2>/dev/null | tr -d '\r' >"$out"
  expect_eq "$(sed -n 's/^title //p' "$out")" "$2" "$1 About box title"
  [ "$(grep -c '^fits ' "$out")" = 2 ] || fail "$1 About box texts not whole: $(cat "$out")"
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
    title=$(saver_title "$name")
    wait_for_focus "$title"
    expect_about_box_reads_whole "$name" "$title"
    xdotool key Return
    expect_eq "$(saver_exit_code 10)" 1 "$name About box exit code"
  done < <(saver_list)
}
