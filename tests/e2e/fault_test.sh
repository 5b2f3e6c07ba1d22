# What the shell does when its effect goes wrong: a fault ends the saver through the
# exception guard, with the exception's code and the running flag lowered, instead of leaving
# a frozen full-screen window; a window that cannot be created ends the run with -1.
# Faulting.scr and Uncreated.scr are savers of the tests' own (tests/wine/test_savers/).
source "$(dirname "${BASH_SOURCE[0]}")/support/standins.sh"

ACCESS_VIOLATION=-1073741819  # 0xC0000005 as a signed exit code

# Without a debugger to start, the platform's filter lets the guard handle the fault.
no_debugger() {
  registry_value_for_test 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' Debugger REG_SZ ""
}

test_a_fault_in_the_effect_ends_the_saver_with_the_exception_code() {
  no_debugger
  use_desktop 320 240
  local platform modules flag
  while read -r platform flag modules; do
    saver_copy "$WINE_TOOLS/Faulting.scr" Faulting "$platform" $modules
    use_password 1
    in_folder start_exact "$SAVER" "$SAVER.scr /s"
    wait_for_focus "Screen Saver"
    sleep 0.3
    expect_eq "$(running_flag)" "$flag" "running flag before the fault ($platform)"
    xdotool key a
    expect_eq "$(saver_exit_code 10)" $ACCESS_VIOLATION "exit code after the fault ($platform)"
    expect_eq "$(probe_window WindowsScreenSaverClass "Screen Saver")" none "saver window after the fault ($platform)"
    expect_eq "$(running_flag)" 0 "running flag after the fault ($platform)"
  done <<'CASES'
win98 1 PASSWORD.CPL
win10 0
CASES

  # The witness: a saver ended from outside leaves the flag raised, so it was the guard that
  # lowered it above. A saver that closes normally lowers it again.
  saver_copy "$DIST/Snow.scr" Witness win98 PASSWORD.CPL
  answer_password accept
  in_folder start_saver "$SAVER" /s
  wait_for_saver
  wine taskkill /f /im "$SAVER.scr" >/dev/null 2>&1
  saver_exit_code 10 >/dev/null
  expect_eq "$(running_flag)" 1 "running flag after a saver was ended from outside"
  in_folder start_saver "$SAVER" /s
  wait_for_focus "Screen Saver"
  sleep 0.3
  xdotool key a
  expect_eq "$(saver_exit_code 10)" 0 "exit code of the witness"
  expect_eq "$(running_flag)" 0 "running flag after the witness closed"
}

# An effect whose WM_CREATE fails leaves no window: the run ends at once with -1, and the
# password module it loaded is unloaded again.
test_a_window_that_cannot_be_created_ends_the_run_with_minus_one() {
  use_desktop 320 240
  local platform modules
  while read -r platform modules; do
    saver_copy "$WINE_TOOLS/Uncreated.scr" Uncreated "$platform" $modules
    use_password 1
    expect_eq "$(in_folder run_exact "$SAVER" "$SAVER.scr /s")" -1 "exit code ($platform)"
    expect_eq "$(running_flag)" 0 "running flag ($platform)"
  done <<'CASES'
win98 PASSWORD.CPL
win10
CASES
}

# A fault the platform would swallow: a settings page, another program, changes the preview's
# size, and the window procedure meets the change from inside the platform's own calls, where
# no guard of the run reaches. The saver ends at once with the exception's code all the same.
test_a_fault_in_a_message_from_another_program_ends_the_saver_with_the_exception_code() {
  no_debugger
  use_desktop 320 240
  local out="$E2E_WORK/faulting-page.txt"
  wine "$WINE_TOOLS/settings_page.exe" "$(windows_path "$WINE_TOOLS/Faulting.scr")" 0.5 300x200 2>/dev/null |
    tr -d '\r' >"$out"
  expect_eq "$(tail -n +2 "$out" | tr '\n' ' ')" "alive exit $ACCESS_VIOLATION " "the preview before and after its size changed"
}
