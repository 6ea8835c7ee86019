#!/usr/bin/env bash
# Runs a test program in a desktop session of its own, so that the user's own session bus
# and keyrings are never touched and CI (which has no session bus) can run it:
#   run-isolated.sh secret-service PROGRAM ARGS…  a private session bus with an unlocked
#                                                 gnome-keyring serving the Secret Service
#   run-isolated.sh no-session-bus PROGRAM ARGS…  no session bus at all
# HOME and the XDG folders point into a temporary folder that goes at the end. Listing
# the tests needs no session.
set -euo pipefail

mode=$1
shift
for arg in "$@"; do
  [[ $arg == --gtest_list_tests ]] && exec "$@"
done

home=$(mktemp -d "${TMPDIR:-/tmp}/velotide-session-XXXXXX")
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/runtime"
export HOME="$home" XDG_RUNTIME_DIR="$home/runtime" XDG_DATA_HOME="$home/data" \
  XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache"
unset DBUS_SESSION_BUS_ADDRESS

case $mode in
no-session-bus)
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$home/runtime/no-bus"
  "$@"
  ;;
secret-service)
  # gnome-keyring in the foreground, so that its process id is known and it ends with
  # the test; the password on its input creates and unlocks the login keyring.
  dbus-run-session -- bash -c '
    printf %s velotide-test | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
    keyring=$!
    trap "kill $keyring 2>/dev/null; wait $keyring 2>/dev/null || true" EXIT
    for _ in $(seq 200); do
      if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
           org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q "boolean true"; then
        break
      fi
      sleep 0.05
    done
    "$@"
  ' run-isolated "$@"
  ;;
*)
  echo "run-isolated.sh: unknown mode $mode" >&2
  exit 2
  ;;
esac
