# Sourced by ./test and ./run once the packages are in. Under sudo only the installing needs
# root: the rest goes on as the user who typed the command, so that the build, dist/ and out/
# stay that user's and a later run without sudo can write them (Wine, too, wants a prefix of
# the user's own). A tree that user cannot write is left to root.
leave_root() {  # COMMAND...: runs COMMAND as the sudo user in place of this script
  [ "$(id -u)" = 0 ] && [ -n "${SUDO_UID:-}" ] && [ "$SUDO_UID" != 0 ] || return 0
  setpriv --reuid="$SUDO_UID" --regid="$SUDO_GID" --init-groups test -w . || return 0
  # What an earlier run as root left.
  local made
  for made in build dist out; do
    [ -e "$made" ] && chown -R "$SUDO_UID:$SUDO_GID" "$made"
  done
  local home
  home=$(getent passwd "$SUDO_UID" | cut -d: -f6)
  exec setpriv --reuid="$SUDO_UID" --regid="$SUDO_GID" --init-groups \
    env HOME="${home:-$HOME}" USER="${SUDO_USER:-}" LOGNAME="${SUDO_USER:-}" "$@"
}
