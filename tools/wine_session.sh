# A Wine session for the savers, as a user meets them: an X server, a Wine prefix with a
# virtual desktop and a known wallpaper, the saver started as the display settings start it,
# the screen read back, input given through the X server. Sourced by the Wine tests (their
# runner and every test file), ./run, the gallery, the soaks and the benchmarks.

E2E_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# Each place can be moved, so that several runs can share a machine without meeting.
DIST="${E2E_DIST:-$E2E_ROOT/dist/win32}"
WINE_BUILD="${E2E_WIN32_BUILD:-$E2E_ROOT/build/win32}"
WINE_TOOLS="$WINE_BUILD/tests/wine"
HOST_TOOLS="${E2E_HOST_BUILD:-$E2E_ROOT/build/host}/tests/e2e"
E2E_WORK="${E2E_WORK:-$E2E_ROOT/build/e2e}"
export WINEDEBUG=-all
export WINEPREFIX="${WINEPREFIX:-$E2E_WORK/prefix}"

# The X screen is large enough for every desktop a test asks for, the benchmark's included.
E2E_SCREEN=${E2E_SCREEN:-1920x1080}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

expect_eq() {  # ACTUAL EXPECTED WHAT
  [ "$1" = "$2" ] || fail "$3: expected '$2', got '$1'"
}

# What the platform, the X server and the programs under test do, they do in their own time:
# asks COMMAND until it succeeds, at least once and up to ten times for each of SECONDS, a tenth
# of a second apart.
poll_until() {  # SECONDS COMMAND...
  local tries=$(($1 * 10))
  shift
  while ! "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

reaches() {  # COUNTER N: whether the command COUNTER prints N or more
  [ "$("$1")" -ge "$2" ]
}

# --- the session: one X server and one prefix per run -------------------------------------

# Starts an X server for the run and points DISPLAY at it; the screen has DEPTH bits a pixel
# (default 24, or colours are not exact).
start_display() {  # [DEPTH]
  mkdir -p "$E2E_WORK"
  local n server i
  for n in $(seq 91 120); do
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 "${E2E_SCREEN}x${1:-24}" -nolisten tcp >/dev/null 2>&1 &
    server=$!
    echo $server >>"$E2E_WORK/xvfb.pid"
    export DISPLAY=":$n"
    for i in $(seq 50); do
      # Another session may have taken the same display a moment before: ours then ends at
      # once, and the server that answers is theirs, which they will stop when they are done.
      kill -0 $server 2>/dev/null || break
      if xdpyinfo >/dev/null 2>&1; then
        [ "$(tr -d ' ' <"/tmp/.X$n-lock" 2>/dev/null)" = "$server" ] && return 0
        break
      fi
      sleep 0.1
    done
    kill $server 2>/dev/null || true
  done
  fail "no X display could be started"
}

stop_display() {
  if [ -f "$E2E_WORK/xvfb.pid" ]; then
    kill $(cat "$E2E_WORK/xvfb.pid") 2>/dev/null || true
  fi
  rm -f "$E2E_WORK/xvfb.pid"
}

# Commands the shell runs when it ends, however it ends (a test's fail, a time limit's TERM),
# the newest first: how a test gives back what it changed for itself, and how a script that
# starts a session ends it.
AT_EXIT=()
at_exit() {  # COMMAND
  AT_EXIT=("$1" "${AT_EXIT[@]}")
  trap run_at_exit EXIT
  trap 'run_at_exit; exit 143' TERM
}

run_at_exit() {
  local command
  for command in "${AT_EXIT[@]}"; do
    eval "$command" || true
  done
  AT_EXIT=()
}

# Ends the session's Wine server and X server: what every script that starts them runs at exit.
# Under set -e a failing command in the trap would turn a run that did its work into a failure,
# and the Wine server may well have gone already.
end_session() {
  wineserver -k 2>/dev/null || true
  stop_display
}

make_prefix() {
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1 || fail "wineboot failed"
  # A crash must end the program and fail the test, not wait for someone to close a dialog.
  import_registry <<'REG'
[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000

[HKEY_CURRENT_USER\Software\Wine\Explorer]
"Desktop"="Default"
REG
  japanese_dialog_font
}

# The About boxes ask for a Japanese face that Wine does not have; in its place Wine would
# take a wider font, and the texts would no longer fit the controls they were laid out for.
# Ume P Gothic has that face's widths (IPA P Gothic's Latin letters are a few pixels wider
# a line, too many for the tightest lines).
JAPANESE_DIALOG_FONT="Ume P Gothic"
japanese_dialog_font() {
  local face
  face=$(sed -nE 's/^FONT +[0-9]+, *"(.*)"\r?$/\1/p' "$E2E_ROOT/shell/saver_resources.rc")
  [ -n "$face" ] || fail "no dialog face in shell/saver_resources.rc"
  import_registry <<REG
[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"$face"="$JAPANESE_DIALOG_FONT"
REG
}

# A Japanese Windows converts the text of the ANSI calls with code page 932, and so does Wine
# for a program whose LC_CTYPE is Japanese (a setting of the prefix's registry does not do
# it). The About boxes' captions pass through such a call: Railpane's, in katakana, comes out
# as "???????" on a Western code page.
JAPANESE_LOCALE=ja_JP.UTF-8
use_japanese_system() {  # for the Wine programs this shell starts from now on
  locale -a 2>/dev/null | grep -ix "${JAPANESE_LOCALE/UTF-8/utf8}" >/dev/null ||
    fail "this machine has no locale $JAPANESE_LOCALE (tools/ensure-tools makes it)"
  unset LC_ALL
  export LC_CTYPE=$JAPANESE_LOCALE
}

# Only what shows an About box runs so, not every test: on code page 932 a byte of 0x81 to
# 0x9F or 0xE0 to 0xFC opens a two-byte character and takes the next byte with it, a space
# too, so the command lines that tests give byte for byte would say other things.
on_japanese_system() {  # COMMAND...
  (
    use_japanese_system
    "$@"
  )
}

# A .reg file in the prefix's drive C:, from a body on standard input; Unicode, so that names
# and texts outside ASCII arrive as they are written here.
registry_file() {  # NAME
  {
    printf '\xff\xfe'
    { echo "Windows Registry Editor Version 5.00"; echo; cat; } | sed 's/$/\r/' | iconv -f UTF-8 -t UTF-16LE
  } >"$WINEPREFIX/drive_c/$1"
}

# Imports a .reg body with no program of the prefix running, and ends the server.
import_registry() {  # a .reg body on standard input
  registry_file import.reg
  wine regedit /S 'C:\import.reg' >/dev/null 2>&1
  # Ended at once, not after the seconds an idle server waits for a next program: it writes
  # the values to the prefix as it ends, and the next program finds a desktop made afresh.
  wineserver -k 2>/dev/null || true
  wineserver -w || true
}

# Sets one registry value for the rest of the calling test, whether programs of the prefix
# run or not; what was there before, or nothing, comes back when the test's shell ends.
REGISTRY_SAVED=()
registry_value_for_test() {  # KEY NAME TYPE DATA
  local line before="absent"
  while IFS= read -r line; do
    line=${line%$'\r'}
    [[ "$line" == "    $2    REG_"* ]] && before=${line#"    $2    "}
  done < <(wine reg query "$1" /v "$2" 2>/dev/null)
  # Saved as KEY, NAME, then "absent" or "TYPE    DATA" as reg prints it.
  [ ${#REGISTRY_SAVED[@]} -gt 0 ] || at_exit restore_registry
  REGISTRY_SAVED+=("$1" "$2" "$before")
  wine reg add "$1" /v "$2" /t "$3" /d "$4" /f >/dev/null 2>&1 || fail "cannot set $1\\$2"
}

restore_registry() {
  local i key name before type
  # Newest first, so that a value set twice gets its first state back.
  for ((i = ${#REGISTRY_SAVED[@]} - 3; i >= 0; i -= 3)); do
    key=${REGISTRY_SAVED[i]}
    name=${REGISTRY_SAVED[i + 1]}
    before=${REGISTRY_SAVED[i + 2]}
    if [ "$before" = absent ]; then
      wine reg delete "$key" /v "$name" /f >/dev/null 2>&1
    else
      type=${before%%    *}
      wine reg add "$key" /v "$name" /t "$type" /d "${before#"$type"    }" /f >/dev/null 2>&1
    fi
  done
  REGISTRY_SAVED=()
}

windows_path() {  # a Unix path as the saver sees it
  local path
  path=$(readlink -f "$1")
  echo "Z:${path//\//\\}"
}

# --- the desktop ---------------------------------------------------------------------------

# A virtual desktop of WIDTH x HEIGHT whose wallpaper is BMP (24-bit, the desktop's size),
# or plain when no BMP is given. Ends every Wine program of the prefix.
use_desktop() {  # WIDTH HEIGHT [BMP]
  wineserver -k 2>/dev/null || true
  wineserver -w || true
  local wallpaper=""
  if [ -n "${3:-}" ]; then
    cp "$3" "$WINEPREFIX/drive_c/wall.bmp"
    wallpaper='C:\\wall.bmp'
  fi
  import_registry <<REG
[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]
"Default"="$1x$2"

[HKEY_CURRENT_USER\Control Panel\Desktop]
"Wallpaper"="$wallpaper"
"WallpaperStyle"="0"
"TileWallpaper"="0"
REG
  DESKTOP_W=$1
  DESKTOP_H=$2
  # The desktop lives as long as some program of the prefix does: keep one for the test.
  wine explorer "/desktop=Default,$1x$2" >/dev/null 2>&1 &
  poll_until 10 xdotool search --name 'Wine desktop' >/dev/null 2>&1 || true
  place_pointer $(($1 / 2)) $(($2 / 2))
}

# --- several monitors ----------------------------------------------------------------------

# Monitors of the sizes given, side by side from the left and aligned at the top, the first
# the primary: Wine sees several monitors on an X server with Xinerama and without RandR, here
# a nested one on the session's, which must be large enough to hold them. There is no virtual
# desktop then: the desktop is that server's root window, which shows BMP (the size of all the
# monitors together), and a quiet program of the prefix keeps Wine's desktop alive, since its
# start clears the root. The session's programs use that server (DISPLAY) until leave_monitors,
# which the shell runs at its end, brings back the session's screen and the virtual desktop.
# MONITORS_W and MONITORS_H are the size of them all, MONITOR_SIZES and MONITOR_LEFT the size
# and the left edge of each. Ends every Wine program of the prefix.
MONITORS_SERVER=""
use_monitors() {  # BMP WIDTHxHEIGHT...
  local bmp=$1 size n server="" i
  shift
  leave_monitors
  MONITORS_DESKTOP=$(wine reg query 'HKCU\Software\Wine\Explorer' /v Desktop 2>/dev/null | tr -d '\r' |
    sed -nE 's/^ +Desktop +REG_SZ +//p')
  wine reg delete 'HKCU\Software\Wine\Explorer' /v Desktop /f >/dev/null 2>&1 || true
  # What runs now started its desktop as the prefix had it.
  wineserver -k 2>/dev/null || true
  wineserver -w || true
  local screens=()
  MONITORS_W=0 MONITORS_H=0 MONITOR_LEFT=() MONITOR_SIZES=("$@")
  for size in "$@"; do
    screens+=(-screen "$size")
    MONITOR_LEFT+=("$MONITORS_W")
    MONITORS_W=$((MONITORS_W + ${size%x*}))
    [ "${size#*x}" -le "$MONITORS_H" ] || MONITORS_H=${size#*x}
  done
  for n in $(seq 121 160); do
    [ -e "/tmp/.X$n-lock" ] && continue
    Xephyr ":$n" +xinerama -extension RANDR "${screens[@]}" -nolisten tcp >/dev/null 2>&1 &
    server=$!
    for i in $(seq 50); do
      kill -0 $server 2>/dev/null || break
      if DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
        [ "$(tr -d ' ' <"/tmp/.X$n-lock" 2>/dev/null)" = "$server" ] && break 2
        break
      fi
      sleep 0.1
    done
    kill $server 2>/dev/null || true
    server=""
  done
  [ -n "$server" ] || fail "no nested X server for the monitors could be started"
  MONITORS_SERVER=$server
  MONITORS_OUTER_DISPLAY=$DISPLAY
  at_exit leave_monitors
  export DISPLAY=":$n"
  DESKTOP_W=$MONITORS_W
  DESKTOP_H=$MONITORS_H
  wine "$WINE_TOOLS/monitor_probe.exe" --stay >/dev/null 2>&1 &
  poll_until 10 wine_sees_monitors $# ||
    fail "Wine sees $(wine_sees_monitors) monitors, not $#"
  # display paints the root and then ends with 1 whatever happened: what counts is what each
  # monitor shows (the part of the root outside them all reads black).
  display -window root "$bmp" >/dev/null 2>&1 || true
  grab_picture "$E2E_WORK/root.ppm"
  for i in "${!MONITOR_SIZES[@]}"; do
    crop_monitor "$bmp" "$i" "$E2E_WORK/root-expected.ppm"
    crop_monitor "$E2E_WORK/root.ppm" "$i" "$E2E_WORK/root-shown.ppm"
    same_picture "$E2E_WORK/root-expected.ppm" "$E2E_WORK/root-shown.ppm" || fail "monitor $i does not show $bmp"
  done
  place_pointer $((${1%x*} / 2)) $((${1#*x} / 2))
}

wine_sees_monitors() {  # [COUNT]: how many Wine sees, or whether it sees COUNT
  local seen
  seen=$(wine "$WINE_TOOLS/monitor_probe.exe" 2>/dev/null | tr -d '\r' | sed -n 's/^monitors //p')
  if [ $# = 0 ]; then echo "${seen:-no}"; else [ "$seen" = "$1" ]; fi
}

# Ends the monitors of use_monitors, if there are any: the session's own screen and the
# prefix's virtual desktop again. Ends every Wine program of the prefix.
leave_monitors() {
  [ -n "$MONITORS_SERVER" ] || return 0
  wineserver -k 2>/dev/null || true
  wineserver -w || true
  kill "$MONITORS_SERVER" 2>/dev/null || true
  MONITORS_SERVER=""
  export DISPLAY=$MONITORS_OUTER_DISPLAY
  [ -z "$MONITORS_DESKTOP" ] ||
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d "$MONITORS_DESKTOP" /f >/dev/null 2>&1 || true
  wineserver -k 2>/dev/null || true
  wineserver -w || true
}

# The part of PICTURE that monitor I of use_monitors shows, into OUT as a PPM for picture_tool.
crop_monitor() {  # PICTURE I OUT
  convert "$1" -crop "${MONITOR_SIZES[$2]}+${MONITOR_LEFT[$2]}+0" +repage -depth 8 "$3"
}

# Moves the pointer and waits until the platform has seen the move, so that a saver started
# next takes this place as its reference, as it would on a real machine.
place_pointer() {  # X Y
  poll_until 3 pointer_moved_to "$1" "$2" ||
    fail "the platform never saw the pointer at $1,$2 (it says '$(wine "$WINE_TOOLS/pointer_probe.exe" 2>/dev/null | tr -d '\r')')"
}

# A move the platform missed is made again from a pixel aside.
pointer_moved_to() {  # X Y
  xdotool mousemove "$1" "$2"
  [ "$(wine "$WINE_TOOLS/pointer_probe.exe" 2>/dev/null | tr -d '\r')" = "$1 $2" ] && return 0
  xdotool mousemove $(($1 + 1)) "$2"
  return 1
}

# --- savers --------------------------------------------------------------------------------

# The savers of the list, "NAME FOLDER" per line; only those whose folder starts with PREFIX.
saver_list() {  # [PREFIX]
  awk -v prefix="${1:-}" '/^[A-Za-z]/ && index($2, prefix) == 1 { print $1, $2 }' "$E2E_ROOT/savers.list"
}

# The title of NAME's About box, as its resource table gives it.
saver_title() {  # NAME
  local folder
  folder=$(saver_list | awk -v name="$1" '$1 == name { print $2 }')
  sed -nE 's/^#define DIALOG_TITLE +"(.*)"$/\1/p' "$E2E_ROOT/$folder/${1,,}.rc"
}

# Starts NAME.scr with ARGS the way the display settings do; its exit code is kept for
# saver_exit_code.
start_saver() {  # NAME ARGS...
  keep_exit_code_of saver_status "$@"
}

# As start_saver, on the Japanese system the savers are made for: for their About boxes.
start_saver_on_japanese_system() {  # NAME ARGS...
  keep_exit_code_of on_japanese_system saver_status "$@"
}

saver_status() {  # NAME ARGS...: runs the saver to its end and prints its exit code
  local name=$1 status=0
  shift
  wine "$DIST/$name.scr" "$@" >/dev/null 2>&1 || status=$?
  echo $status
}

# Runs COMMAND in the background; the last thing it prints, an exit code, is kept for
# saver_exit_code.
keep_exit_code_of() {  # COMMAND...
  SAVER_EXIT_FILE=$(mktemp "$E2E_WORK/exit.XXXXXX")
  rm -f "$SAVER_EXIT_FILE"
  (
    "$@" | tail -n 1 >"$SAVER_EXIT_FILE.tmp"
    mv "$SAVER_EXIT_FILE.tmp" "$SAVER_EXIT_FILE"
  ) &
}

# The exit code of the saver started last, as the shell sees it (-1 shows as 255), or
# "running" when it has not ended within SECONDS.
saver_exit_code() {  # [SECONDS]
  if poll_until "${1:-10}" test -f "$SAVER_EXIT_FILE"; then
    cat "$SAVER_EXIT_FILE"
  else
    echo running
  fi
}

# Starts NAME.scr with the exact bytes of COMMAND-LINE (program name included) from a
# Windows-side launcher and prints the exit code as a signed 32-bit number.
run_exact() {  # NAME COMMAND-LINE [SECONDS]
  local file
  file=$(mktemp "$E2E_WORK/cmdline.XXXXXX")
  printf '%s' "$2" >"$file"
  timeout "${3:-20}" wine "$WINE_TOOLS/launch.exe" "$(windows_path "$DIST/$1.scr")" "$(windows_path "$file")" \
    2>/dev/null | tr -d '\r' | tail -n 1
}

# As start_saver, with the exact COMMAND-LINE of run_exact: for lines that show a saver or an
# About box, which the test closes; saver_exit_code then gives the signed exit code.
start_exact() {  # NAME COMMAND-LINE
  keep_exit_code_of run_exact "$1" "$2" 60
}

wait_for_window() {  # TITLE [SECONDS]
  poll_until "${2:-10}" xdotool search --name "^$1\$" >/dev/null 2>&1 || fail "no window titled '$1' appeared"
}

# Keys go where the X server's focus is: wait until the platform has put it on TITLE.
wait_for_focus() {  # TITLE [SECONDS]
  wait_for_window "$1" "${2:-10}"
  poll_until 5 focus_is_on_window "$1" || fail "the window '$1' never took the focus"
}

focus_is_on_window() {  # TITLE
  [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "$1" ]
}

# The same, for the first window that PROGRAM (as the X server names its class) shows.
wait_for_focus_of() {  # PROGRAM [SECONDS]
  poll_until "${2:-10}" focus_is_on_program "$1" || fail "no window of $1 took the focus"
}

focus_is_on_program() {  # PROGRAM
  xprop -id "$(xdotool getwindowfocus 2>/dev/null)" WM_CLASS 2>/dev/null | grep -q "\"$1\""
}

closes_on() {  # INPUT...: the running saver must end with 0 after it
  expect_eq "$(saver_exit_code 0)" running "saver left alone"
  xdotool "$@"
  expect_eq "$(saver_exit_code 10)" 0 "exit code after '$*'"
}

wait_for_saver() {  # [SECONDS]
  wait_for_window "Screen Saver" "${1:-10}"
}

# What the platform knows of a window: found LEFT TOP RIGHT BOTTOM STYLE EXSTYLE FOREGROUND SCREEN-W SCREEN-H
probe_window() {  # CLASS TITLE
  wine "$WINE_TOOLS/window_probe.exe" "$1" "$2" 2>/dev/null | tr -d '\r'
}

# --- the screen ----------------------------------------------------------------------------

grab_screen() {  # FILE.png: the desktop area of the X screen
  import -window root -crop "${DESKTOP_W}x${DESKTOP_H}+0+0" +repage "$1"
}

# The desktop area of the X screen as a binary PPM, 8 bits a channel, for picture_tool.
grab_picture() {  # FILE.ppm
  import -window root -crop "${DESKTOP_W}x${DESKTOP_H}+0+0" +repage -depth 8 "$1"
}

same_picture() {  # A B
  "$HOST_TOOLS/picture_tool" same "$1" "$2" >/dev/null
}

# Every distinct colour of an image with its pixel count, "RRGGBB COUNT" per line.
colour_counts() {  # FILE
  convert "$1" -depth 8 txt:- | awk 'NR > 1 { c[tolower(substr($3, 2, 6))]++ } END { for (k in c) print k, c[k] }' | sort
}

# Grabs the screen into FILE every tenth of a second until it differs from BEFORE; fails after
# SECONDS. Prints how many grabs still showed BEFORE.
next_picture() {  # BEFORE FILE SECONDS
  local grabs=0 start=$SECONDS
  while grab_picture "$2" && same_picture "$1" "$2"; do
    grabs=$((grabs + 1))
    [ $((SECONDS - start)) -lt "$3" ] || fail "the screen still shows the same picture after $3 s"
    sleep 0.1
  done
  echo $grabs
}

count_colour() {  # FILE RRGGBB
  colour_counts "$1" | awk -v c="$2" '$1 == c { print $2; found = 1 } END { if (!found) print 0 }'
}

cursor_is_hidden() {
  "$HOST_TOOLS/cursor_probe" | grep -q 'opaque=0$'
}

# A 24-bit wallpaper of the test's own: a diagonal orange-to-violet gradient, no black, no white.
wallpaper_bmp() {  # WIDTH HEIGHT -> path
  local file="$E2E_WORK/wallpaper-$1x$2.bmp"
  [ -f "$file" ] || convert -size "$1x$2" gradient:'#ff8800-#6600cc' -type TrueColor "BMP3:$file"
  echo "$file"
}

# The transforms' test picture, 24-bit: gradients, sharp edges, lone bright pixels and
# channels near 0, 128 and 255 (tests/e2e/support/picture_tool.cpp draws it).
test_picture_bmp() {  # WIDTH HEIGHT -> path
  local file="$E2E_WORK/test-picture-$1x$2.bmp"
  [ -f "$file" ] || "$HOST_TOOLS/picture_tool" wallpaper "$1" "$2" "$file"
  echo "$file"
}

# Makes the test picture of WIDTH x HEIGHT the desktop; WALL is its file.
transform_desktop() {  # WIDTH HEIGHT
  WALL=$(test_picture_bmp "$1" "$2")
  use_desktop "$1" "$2" "$WALL"
}

# The desktop the savers are shown on, 24-bit (tools/sample_desktop): ./run, the gallery, the
# soaks and the benchmarks show the same one. The tests keep pictures of their own, whose
# pixels they know.
sample_desktop_bmp() {  # WIDTH HEIGHT -> path
  local file="$E2E_WORK/sample-desktop-$1x$2.bmp" maker="$E2E_ROOT/build/host/tools/sample_desktop"
  if [ ! -f "$file" ]; then
    if [ ! -x "$maker" ]; then
      cmake -S "$E2E_ROOT" -B "$E2E_ROOT/build/host" -DCMAKE_BUILD_TYPE=Release >/dev/null
      cmake --build "$E2E_ROOT/build/host" --target sample_desktop >/dev/null
    fi
    "$maker" "$1" "$2" "$file"
  fi
  echo "$file"
}

# The shapes of COLOUR (default white) on black: "WIDTH HEIGHT CENTRE-X CENTRE-Y" per shape.
shapes_of() {  # FILE [RRGGBB]
  convert "$1" -fill black +opaque "#${2:-ffffff}" -fill white -opaque "#${2:-ffffff}" \
    -define connected-components:verbose=true -connected-components 8 null: |
    awk 'NR > 1 && $NF ~ /255/ { split($2, g, /[x+]/); print g[1], g[2], g[3] + int(g[1] / 2), g[4] + int(g[2] / 2) }'
}
