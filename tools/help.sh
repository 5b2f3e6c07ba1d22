# Sourced by every command: "--help" as its first word prints the command's own header (the
# comment under its first line, which says what it does and how to call it) and ends with 0,
# so that what the docs name can be checked against what each command takes.
answer_help() {  # SCRIPT FIRST-WORD
  [ "${2:-}" = --help ] || return 0
  sed -n '2,/^[^#]/{/^#/{s/^# \{0,1\}//;p}}' "$1"
  exit 0
}
