# What every saver of the list shares with the others: the settings page's preview and its
# own About box.

# Each saver lives in the settings page's preview and ends with it; its About box is its own.
test_each_saver_previews_and_shows_its_own_about_box() {
  use_desktop 640 480
  local name folder title out="$E2E_WORK/settings-page.txt"
  while read -r name folder; do
    wine "$WINE_TOOLS/settings_page.exe" "$(windows_path "$DIST/$name.scr")" 1 2>/dev/null | tr -d '\r' >"$out"
    expect_eq "$(head -n 1 "$out")" "child WindowsScreenSaverClass Preview 0 0 152 112" "$name preview window"
    expect_eq "$(tail -n 2 "$out" | tr '\n' ' ')" "alive exit 0 " "$name preview life"

    start_saver "$name" /c
    title=$(saver_title "$name")
    if [[ "$title" =~ ^[A-Z]+$ ]]; then
      wait_for_focus "$title"
    else
      # Wine hands a dialog's caption to the X server through the ANSI code page, which on an
      # English system has no katakana: only the owner of the window can be checked there.
      wait_for_focus_of "${name,,}.scr"
    fi
    xdotool key Return
    expect_eq "$(saver_exit_code 10)" 1 "$name About box exit code"
  done < <(saver_list)
}
