# Copies of savers that run beside the password stand-ins (tests/wine/standins/) and
# talk to them through files in the copy's folder. Sourced by the test files that need them.

# A copy of the saver PROGRAM named NAME.scr in a folder of its own, beside the stand-ins
# named (NOENTRY.CPL is a PASSWORD.CPL without the prompt's entry), that Wine runs as
# PLATFORM (win98: the 95/98 family, win10: the NT family) for the rest of the test.
# Sets SAVER and FOLDER.
saver_copy() {  # PROGRAM NAME PLATFORM [MODULE...]
  SAVER=$2
  FOLDER="$E2E_WORK/$2"
  rm -rf "$FOLDER"
  mkdir -p "$FOLDER"
  cp "$1" "$FOLDER/$SAVER.scr"
  registry_value_for_test "HKCU\\Software\\Wine\\AppDefaults\\$SAVER.scr" Version REG_SZ "$3"
  shift 3
  local module
  for module in "$@"; do
    case $module in
      NOENTRY.CPL) cp "$WINE_TOOLS/standins/MPR.DLL" "$FOLDER/PASSWORD.CPL" ;;
      *) cp "$WINE_TOOLS/standins/$module" "$FOLDER/$module" ;;
    esac
  done
}

use_password() {  # 0|1: the platform's "password protected" setting
  registry_value_for_test 'HKCU\Control Panel\Desktop' ScreenSaveUsePassword REG_DWORD "$1"
}

answer_password() {  # accept|refuse|close-then-refuse
  echo "$1" >"$FOLDER/password-answer.txt"
}

# The copy in FOLDER instead of the built saver, for start_saver and run_exact.
in_folder() {  # COMMAND...
  DIST=$FOLDER "$@"
}

asks() {
  if [ -f "$FOLDER/password-calls.txt" ]; then wc -l <"$FOLDER/password-calls.txt"; else echo 0; fi
}

wait_for_asks() {  # N: until N asks have been made
  poll_until 10 reaches asks "$1" || fail "the prompt was asked $(asks) times, not $1"
}

# SPI_GETSCREENSAVERRUNNING as a program beside the saver sees it.
running_flag() {
  wine "$WINE_TOOLS/running_flag_probe.exe" 2>/dev/null | tr -d '\r'
}
