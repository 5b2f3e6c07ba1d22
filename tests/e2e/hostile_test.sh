# Hostile command lines, given byte for byte: each ends with the exit code its first switch
# asks for (-1 when it names no mode), or shows the About box or the saver, and none crashes
# (a crash would end with the exception's code).

repeat() {  # TEXT COUNT
  yes "$1" | head -n "$2" | tr -d '\n'
}

# What a line does: "-1" ends at once; "about" shows the About box, which Esc ends with 1;
# "saver" starts the full-screen saver, which a key ends with 0.
expect_line() {  # OUTCOME LABEL LINE
  start_exact Snow "$3"
  local code=-1
  case $1 in
    about)
      wait_for_focus SNOW
      xdotool key Escape
      code=1
      ;;
    saver)
      wait_for_focus "Screen Saver"
      sleep 0.3
      xdotool key a
      code=0
      ;;
  esac
  expect_eq "$(saver_exit_code 10)" $code "exit code of $2"
}

test_hostile_command_lines_end_with_a_defined_code() {
  use_desktop 320 240
  # A command line holds at most 32,767 characters; these come close.
  local junk high
  junk=$(repeat 'z"/ -' 6400)
  high=$(repeat $'\x80\x9f\xe0\xff' 8000)

  expect_line -1 "a long line of junk" "Snow.scr x$junk"
  expect_line about "a long line of separators" "Snow.scr $(repeat ' -/' 10000)"
  expect_line saver "/s and a long tail" "Snow.scr /s$junk"
  expect_line -1 "a long name of high bytes" "$high /x"
  expect_line saver "a name of high bytes, then /s" $'\xff\xfe\x80\x81 /s'
  expect_line -1 "a switch of high bytes" $'Snow.scr /\x80\xff'
  expect_line -1 "high bytes after the separators" $'Snow.scr \xe9/s'
  expect_line about "a quote that never closes" '"Snow.scr /s'
  expect_line -1 "a quoted switch" 'Snow.scr "/s"'
  expect_line -1 "a quote right after the quoted name" '"Snow.scr""/s'
  expect_line -1 "/p with a number that wraps to 0" "Snow.scr /p 4294967296"
  expect_line -1 "/p with 26 digits" "Snow.scr /p 99999999999999999999999999"
  expect_line -1 "/p with 20,000 digits" "Snow.scr /p $(repeat 9 20000)"
  expect_line -1 "/a with 20,000 digits on the NT family" "Snow.scr /a $(repeat 9 20000)"
}
