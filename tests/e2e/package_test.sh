# The package as a Windows user meets it: the zip with the savers and a text to read, and the
# installer run silently on 64-bit and on 32-bit Windows, its savers where 32-bit programs look
# for them, then uninstalled without a trace. The package is made from the savers under test
# (tools/package/build).

# Makes the package into the work folder; sets ZIP and SETUP.
make_package() {
  local dir="$E2E_WORK/package" made
  rm -rf "$dir"
  made=$("$E2E_ROOT/tools/package/build" "$dir" "$DIST") || fail "the package does not build"
  ZIP=$(grep -- '-win32\.zip$' <<<"$made")
  SETUP=$(grep -- '-setup\.exe$' <<<"$made")
  expect_eq "$(basename "$ZIP") $(basename "$SETUP")" "savers-$(saver_version)-win32.zip savers-$(saver_version)-setup.exe" \
    "the package's files"
}

saver_version() {
  sed -nE 's/^#define SAVER_VERSION +//p' "$E2E_ROOT/shell/version.h" | tr -d ' ' | tr , .
}

# "DLL function" for each function PROGRAM imports ("#N" for one by ordinal).
imports_of() {  # PROGRAM
  i686-w64-mingw32-objdump -p "$1" | awk '
    /^\tDLL Name: / { dll = $3; next }
    /^$/ { dll = "" }
    dll != "" && /^\t[0-9a-f]+\t/ { print dll, (NF >= 3 ? $3 : "#" $2) }' | sort -u
}

# The installer and the uninstaller it writes run on every Windows the savers run on.
expect_only_functions_every_windows_has() {  # PROGRAM WHAT
  local unlisted
  [ -n "$(imports_of "$1")" ] || fail "$2: no import table read"
  unlisted=$(comm -23 <(imports_of "$1") <(grep -v '^#' "$E2E_ROOT/tests/e2e/installer_functions.txt" | awk 'NF { print $1, $2 }' | sort -u))
  [ -z "$unlisted" ] || fail "$2 imports what is not in tests/e2e/installer_functions.txt: $(tr '\n' ' ' <<<"$unlisted")"
}

test_zip_holds_the_savers_and_a_text_for_windows_users() {
  make_package
  local expected name
  expected=$( (echo README.txt; saver_list | awk '{ print $1 ".scr" }') | sort)
  expect_eq "$(unzip -Z1 "$ZIP" | sort)" "$expected" "what the zip holds"
  while read -r name _; do
    unzip -p "$ZIP" "$name.scr" | cmp -s - "$DIST/$name.scr" || fail "$name.scr in the zip is not the one built"
  done < <(saver_list)

  local text="$E2E_WORK/package/README.txt"
  unzip -p "$ZIP" README.txt >"$text"
  # Notepad before Windows 10 shows a text with bare line feeds as one long line.
  expect_eq "$(grep -c $'\r$' "$text")" "$(wc -l <"$text")" "lines of README.txt ending in CR LF"
  grep -q '@' "$text" && fail "README.txt keeps a placeholder: $(grep '@' "$text")"
  while read -r name _; do
    grep -q "^$name\.scr " "$text" || fail "README.txt has no line for $name"
  done < <(saver_list)
}

# The prefix's files and registry as a comparison sees them: the files without the temporary
# folders (the uninstaller runs from a copy of itself in the user's, and leaves the copy's
# empty folder there), the registry without the times Wine stamps on its keys and without the
# date it gives its display driver whenever a program starts.
prefix_state() {  # FILE
  wineserver -w
  {
    (cd "$WINEPREFIX/drive_c" && find . -path ./users/\*/Temp -prune -o -path ./windows/temp -prune -o \
      -printf '%p %s\n' | sort)
    sed -E -e '/^#time=/d' -e 's/^(\[.*\]) [0-9]+$/\1/' -e '/^"DriverDateData"=/d' "$WINEPREFIX"/*.reg
  } >"$1"
}

# The installer's entry in the list of installed programs, in the registry as a 32-bit
# program sees it; nothing when there is none.
uninstall_entry() {
  local entry
  entry=$(wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Savers' /reg:32 2>/dev/null) ||
    return 0
  tr -d '\r' <<<"$entry"
}

entry_value() {  # NAME: from uninstall_entry's output on standard input
  sed -nE "s/^    $1    REG_[A-Z]+    (.*)$/\1/p"
}

# What a 32-bit program finds in its system folder, System32 as it names it; FOLDER is where
# that folder really is: SysWOW64 on 64-bit Windows, System32 itself on 32-bit Windows.
savers_seen_by_32_bit_programs() {  # FOLDER
  wine "C:\\windows\\$1\\cmd.exe" /c 'dir /b %SystemRoot%\system32\*.scr' 2>/dev/null | tr -d '\r' | sort
}

# Installs the package silently, finds the savers in FOLDER (the 32-bit programs' system
# folder under C:\windows) and the installer's entry, uninstalls as the list of installed
# programs does, and finds the prefix as it was.
install_and_uninstall() {  # FOLDER
  local folder=$1 before="$E2E_WORK/package/before.txt" after="$E2E_WORK/package/after.txt" name expected
  expected=$(saver_list | awk '{ print $1 ".scr" }' | sort)
  expect_eq "$(savers_seen_by_32_bit_programs "$folder")" "" "savers before installing"
  expect_eq "$(uninstall_entry)" "" "the uninstaller's entry before installing"
  prefix_state "$before"

  wine "$SETUP" /S >/dev/null 2>&1 || fail "the installer failed"
  wineserver -w
  expect_eq "$(savers_seen_by_32_bit_programs "$folder")" "$expected" \
    "savers a 32-bit program sees in its system folder"
  while read -r name _; do
    cmp -s "$WINEPREFIX/drive_c/windows/$folder/$name.scr" "$DIST/$name.scr" || fail "$name.scr is not the one built"
    [ "$folder" != system32 ] && [ -e "$WINEPREFIX/drive_c/windows/system32/$name.scr" ] &&
      fail "$name.scr is among the 64-bit programs"
  done < <(saver_list)

  local entry
  entry=$(uninstall_entry)
  expect_eq "$(entry_value DisplayName <<<"$entry")" Savers "the name in the list of installed programs"
  expect_eq "$(entry_value DisplayVersion <<<"$entry")" "$(basename "$SETUP" -setup.exe | sed 's/^savers-//')" \
    "the version in the list of installed programs"
  local quiet
  quiet=$(entry_value QuietUninstallString <<<"$entry")
  [[ "$quiet" == '"'*'\Uninstall.exe" /S' ]] || fail "no silent uninstaller registered: '$quiet'"
  local uninstaller=${quiet#\"}
  uninstaller=${uninstaller%\" /S}
  expect_eq "$(entry_value UninstallString <<<"$entry")" "\"$uninstaller\"" "the uninstaller"
  expect_only_functions_every_windows_has "$(winepath -u "$uninstaller")" "the uninstaller"

  # It finishes from a copy of itself, which the wait includes.
  wine "$uninstaller" /S >/dev/null 2>&1 || fail "the uninstaller failed"
  wineserver -w
  expect_eq "$(savers_seen_by_32_bit_programs "$folder")" "" "savers after uninstalling"
  expect_eq "$(uninstall_entry)" "" "the uninstaller's entry after uninstalling"
  prefix_state "$after"
  diff "$before" "$after" >"$E2E_WORK/package/changes.txt" ||
    fail "installing and uninstalling changed the prefix: $(head -n 20 "$E2E_WORK/package/changes.txt")"
}

test_installer_imports_only_what_windows_95_and_nt_4_have() {
  make_package
  expect_only_functions_every_windows_has "$SETUP" "the installer"
}

# NSIS's stub, the installer's code, comes built for the Pentium Pro; the savers themselves
# need no more than a 386 (tests/host/instructions_test.sh). What the stub needs is what the
# README and the text in the zip say, and a PC before it is pointed to the zip.
test_the_readmes_name_the_processor_the_installer_needs() {
  make_package
  local found
  if found=$("$E2E_ROOT/tests/host/instructions_test.sh" --program "$SETUP"); then
    fail "the installer now runs on a 386: take the Pentium Pro out of README.md and tools/package/README.txt"
  fi
  echo "note: the installer (NSIS's stub) needs a Pentium Pro: $(tr '\n' ' ' <<<"$found")"
  unzip -p "$ZIP" README.txt | tr -d '\r' | tr '\n' ' ' | grep -q 'installer needs a Pentium Pro' ||
    fail "README.txt does not say that the installer needs a Pentium Pro"
  tr '\n' ' ' <"$E2E_ROOT/README.md" | grep -q 'installer needs a Pentium Pro' ||
    fail "README.md does not say that the installer needs a Pentium Pro"
}

# Anyone can check that a published saver, zip or installer is the one this source makes: a
# clean build of the same commit, in a folder of another name and at another time, gives the
# savers under test byte for byte, and so the same package, whose checksums say so.
test_a_clean_build_gives_the_same_savers_zip_and_installer() {
  local clean="$E2E_WORK/reproduce/clean/elsewhere" tested="$E2E_WORK/reproduce/tested" name
  rm -rf "$E2E_WORK/reproduce"
  "$E2E_ROOT/tools/build" --savers "$clean/build" "$clean/dist" || fail "the savers do not build in $clean"
  while read -r name _; do
    cmp "$clean/dist/$name.scr" "$DIST/$name.scr" || fail "$name.scr differs between two builds"
  done < <(saver_list)
  "$E2E_ROOT/tools/package/build" "$clean/package" "$clean/dist" >/dev/null || fail "the package does not build"
  sleep 1
  "$E2E_ROOT/tools/package/build" "$tested/package" "$DIST" >/dev/null || fail "the package does not build"
  for name in $(cd "$clean/package" && ls); do
    cmp "$clean/package/$name" "$tested/package/$name" || fail "$name differs between two packings"
  done
  expect_eq "$(cd "$clean/package" && ls | tr '\n' ' ')" \
    "SHA256SUMS savers-$(saver_version)-setup.exe savers-$(saver_version)-win32.zip " "the package's files"
  (cd "$clean/package" && sed -n '1,2p' SHA256SUMS | sha256sum --quiet -c) || fail "SHA256SUMS does not hold the package"
  (cd "$clean/dist" && sed '1,2d' "$clean/package/SHA256SUMS" | sha256sum --quiet -c) ||
    fail "SHA256SUMS does not hold the savers"
  rm -rf "$E2E_WORK/reproduce"
}

test_installer_on_64_bit_windows_uses_syswow64_and_uninstalls_cleanly() {
  make_package
  [ -d "$WINEPREFIX/drive_c/windows/syswow64" ] || fail "the test prefix is not a 64-bit one"
  install_and_uninstall syswow64
}

# A prefix of its own, made for the test: the runner's is a 64-bit one.
test_installer_on_32_bit_windows_uses_system32_and_uninstalls_cleanly() {
  make_package
  export WINEPREFIX="$E2E_WORK/prefix32"
  trap 'wineserver -k 2>/dev/null || true' EXIT
  WINEARCH=win32 make_prefix
  [ -d "$WINEPREFIX/drive_c/windows/syswow64" ] && fail "the prefix is not a 32-bit one"
  install_and_uninstall system32
}
