# When Windows runs a saver on a desktop of its own (the NT family does where the saver is
# password-protected, today's Windows often besides), the desktop window there shows nothing
# of the user's: a transform takes its picture from the user's desktop as it shows with no
# window open instead, the desktop's colour and the wallpaper placed as the settings say.
# Wine runs a program on a desktop of its own (desktop_launch) but does not hide the user's
# from it: a window of the test's own, open on the user's desktop, tells a picture of the
# screen from one made of the wallpaper.

# The desktop's colour, as the prefix's settings give it to every program started from now on.
DESKTOP_COLOUR="0 128 128"
DESKTOP_RGB=008080
# The window of the test's own: a colour none of the test's pictures has.
WINDOW_RGB=01fe03

# The user's desktop of WIDTH x HEIGHT showing the test picture (centred, its own size) with
# the window of the test's own open over part of it. WALL is the picture.
desktop_with_a_window() {  # WIDTH HEIGHT
  registry_value_for_test 'HKCU\Control Panel\Colors' Background REG_SZ "$DESKTOP_COLOUR"
  transform_desktop "$1" "$2"
  [ "$(count_colour "$WALL" "$WINDOW_RGB")" = 0 ] || fail "the test picture has the window's colour"
  wine "$WINE_TOOLS/colour_window.exe" "$WINDOW_RGB" 40 30 120 90 >/dev/null 2>&1 &
  poll_until 5 window_shows "$E2E_WORK/with-window.ppm" || fail "the window of the test's own never showed"
}

window_shows() {  # SHOT: grabs SHOT; whether all of the window of the test's own shows in it
  grab_picture "$1"
  [ "$(count_colour "$1" "$WINDOW_RGB")" = $((120 * 90)) ]
}

shows_made_of() {  # NAME PICTURE SHOT: grabs SHOT; whether it is what NAME makes of PICTURE
  grab_picture "$3"
  "$HOST_TOOLS/picture_tool" expect "$1" "$2" "$3" >/dev/null
}

# Runs NAME full screen on the desktop DESKTOP ("Default" is the user's) for SECONDS, then asks
# it to close; saver_exit_code then gives "ended CODE".
start_on_desktop() {  # DESKTOP NAME SECONDS
  keep_exit_code_of on_desktop "$@"
}

on_desktop() {  # DESKTOP NAME SECONDS
  wine "$WINE_TOOLS/desktop_launch.exe" "$1" "$3" "$(windows_path "$DIST/$2.scr")" /s 2>/dev/null | tr -d '\r' |
    tail -n 1
}

ends_with_zero() {  # [WHAT]
  expect_eq "$(saver_exit_code 20)" "ended 0" "the end of ${1:-the saver}"
}

# The three values of a wallpaper's settings in one go, as the settings page writes them; each
# is one that registry_value_for_test has saved for the end of the test.
wallpaper_settings() {  # FILE STYLE TILE
  registry_file wallpaper.reg <<REG
[HKEY_CURRENT_USER\Control Panel\Desktop]
"Wallpaper"="${1//\\/\\\\}"
"WallpaperStyle"="$2"
"TileWallpaper"="$3"
REG
  wine reg import 'C:\wallpaper.reg' >/dev/null 2>&1 || fail "cannot import the wallpaper's settings"
}

test_on_the_users_own_desktop_a_transform_shows_the_windows_open_there() {
  desktop_with_a_window 200 150
  local before="$E2E_WORK/before.ppm" shot="$E2E_WORK/sepia.ppm"
  grab_picture "$before"
  start_on_desktop Default Sepia 6
  next_picture "$before" "$shot" 10 >/dev/null
  "$HOST_TOOLS/picture_tool" expect Sepia "$before" "$shot" || fail "not the sepia of the screen as it was"
  ends_with_zero
}

# Each transform on a desktop of its own plays with the wallpaper: the still ones and Blur's
# first pass are exactly what they make of it, Scroll scrolls it, Beamspot lights it, Turn and
# Scale squeeze and shrink a picture of thousands of colours, and nothing of the window shows.
test_on_a_desktop_of_its_own_each_transform_plays_with_the_wallpaper() {
  desktop_with_a_window 200 150
  local before="$E2E_WORK/before.ppm" shot="$E2E_WORK/own.ppm" name i
  grab_picture "$before"
  for name in $(saver_list transforms/ | awk '{ print $1 }'); do
    start_on_desktop Screen-saver "$name" 4
    next_picture "$before" "$shot" 10 >/dev/null
    case $name in
      # A squeezed or shrunk picture keeps the window's colour inside it, which the checks
      # below look for; the wallpaper gives its frames colours by the thousand.
      Turn | Scale)
        sleep 0.5
        grab_picture "$shot"
        [ "$(colour_counts "$shot" | wc -l)" -gt 1000 ] || fail "$name plays with a picture of few colours"
        ;;
      Scroll | Beamspot) ;;
      *)
        # Until its picture is made, the wallpaper shows; then the picture, at once.
        poll_until 5 shows_made_of "$name" "$WALL" "$shot" ||
          "$HOST_TOOLS/picture_tool" expect "$name" "$WALL" "$shot" || fail "$name: not what it makes of the wallpaper"
        ;;
    esac
    for i in $(seq 3); do
      expect_eq "$(saver_exit_code 0)" running "$name while the test looks at it"
      [ "$(count_colour "$shot" "$WINDOW_RGB")" = 0 ] || fail "$name shows the window open on the user's desktop"
      case $name in
        Scroll) "$HOST_TOOLS/picture_tool" scrolled "$WALL" "$shot" >/dev/null || fail "Scroll: not the wallpaper moved down" ;;
        Beamspot) "$HOST_TOOLS/picture_tool" lit "$WALL" "$shot" >/dev/null || fail "Beamspot: light that is not the wallpaper" ;;
      esac
      sleep 0.1
      grab_picture "$shot"
    done
    ends_with_zero
  done
}

# Each style of the desktop's settings, with Sepia on a desktop of its own: exactly what it makes
# of the desktop as the test composes it (the scaled cases at whole factors, where every way of
# scaling gives the same pixels). A picture that cannot be read, or none set, leaves the
# desktop's colour; a JPEG is read with the system's picture loader, and where the file the
# settings name cannot be read, the copy Windows 7 and later show (TranscodedWallpaper).
test_the_wallpaper_lies_as_the_desktops_settings_say() {
  desktop_with_a_window 200 150
  local before="$E2E_WORK/before.ppm" shot="$E2E_WORK/styled.ppm" composed="$E2E_WORK/composed.ppm"
  local pictures="$WINEPREFIX/drive_c/wallpapers" colour="rgb(${DESKTOP_COLOUR// /,})"
  local themes="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Themes"
  mkdir -p "$pictures" "$themes"
  convert "$WALL" -crop 40x30+7+11 +repage -type TrueColor "BMP3:$pictures/small.bmp"
  convert "$WALL" -crop 50x25+60+40 +repage -type TrueColor "BMP3:$pictures/wide.bmp"
  convert "$WALL" -crop 1x1+100+75 +repage -type TrueColor "BMP3:$pictures/dot.bmp"
  convert "$WALL" -scale '250x170!' -type TrueColor "BMP3:$pictures/large.bmp"
  # A JPEG of flat 8x8 blocks, no colour subsampled: every decoder gives it the same pixels.
  convert "$WALL" -scale '25x19!' -scale '200x152!' -crop 200x150+0+0 +repage -sampling-factor 1x1 -quality 95 \
    "$pictures/photo.jpg"
  grab_picture "$before"
  registry_value_for_test 'HKCU\Control Panel\Desktop' Wallpaper REG_SZ ""
  registry_value_for_test 'HKCU\Control Panel\Desktop' WallpaperStyle REG_SZ 0
  registry_value_for_test 'HKCU\Control Panel\Desktop' TileWallpaper REG_SZ 0
  local name file style tile
  while read -r name file style tile; do
    case $name in
      centred) convert -size 200x150 "xc:$colour" "$pictures/small.bmp" -geometry +80+60 -composite "$composed" ;;
      larger) convert "$pictures/large.bmp" -crop 200x150+25+10 +repage "$composed" ;;
      tiled) convert -size 200x150 "tile:$pictures/small.bmp" "$composed" ;;
      stretched) convert "$pictures/small.bmp" -scale 500% "$composed" ;;
      fit) convert "$pictures/wide.bmp" -scale 400% -background "$colour" -gravity center -extent 200x150 "$composed" ;;
      fill | span) convert "$pictures/wide.bmp" -scale 600% -crop 200x150+50+0 +repage "$composed" ;;
      dot) convert -size 200x150 "xc:$(convert "$pictures/dot.bmp" -format '%[pixel:p{0,0}]' info:)" "$composed" ;;
      jpeg | transcoded) convert "$pictures/photo.jpg" "$composed" ;;
      missing | none) convert -size 200x150 "xc:$colour" "$composed" ;;
    esac
    convert "$composed" -depth 8 "ppm:$composed"
    [ "$file" = - ] && file=""
    wallpaper_settings "${file//\//\\}" "$style" "$tile"
    # The copy Windows 7 and later keep stands in for a file that cannot be read: only where
    # the case asks for it.
    rm -f "$themes/TranscodedWallpaper"
    [ "$name" != transcoded ] || cp "$pictures/photo.jpg" "$themes/TranscodedWallpaper"
    start_on_desktop Screen-saver Sepia 3
    next_picture "$before" "$shot" 10 >/dev/null
    poll_until 5 shows_made_of Sepia "$composed" "$shot" ||
      "$HOST_TOOLS/picture_tool" expect Sepia "$composed" "$shot" || fail "$name: not the sepia of the desktop it shows"
    ends_with_zero "Sepia with the wallpaper $name"
  done <<'CASES'
centred C:/wallpapers/small.bmp 0 0
larger C:/wallpapers/large.bmp 0 0
tiled C:/wallpapers/small.bmp 0 1
stretched C:/wallpapers/small.bmp 2 0
fit C:/wallpapers/wide.bmp 6 0
fill C:/wallpapers/wide.bmp 10 0
span C:/wallpapers/wide.bmp 22 0
dot C:/wallpapers/dot.bmp 0 1
jpeg C:/wallpapers/photo.jpg 0 0
transcoded C:/wallpapers/gone.png 0 0
missing C:/wallpapers/gone.bmp 0 0
none - 0 0
CASES
}
