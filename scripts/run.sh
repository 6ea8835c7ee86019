#!/usr/bin/env bash
# Builds everything and starts Velotide with its desktop widget host beside it; quitting
# Velotide (its tray menu, or its Velotide menu) ends the host too.
#
#   scripts/run.sh            the demo: data and settings in build/demo, apart from yours
#   scripts/run.sh --fresh    the demo from an empty build/demo, as a new user sees it
#   scripts/run.sh --real     your own data and settings folders
#
# The demo needs no Google account: its agenda, build/demo/data/app.velotide.Quendle/
# agenda.json, is the sample week of the current week, written only when it is missing
# (edit it by hand, or delete it for this week's sample again). The demo also makes the
# program just built the handler of "velotide" links inside build/demo, so that the
# widgets' links reach it. Without a display, run it under Xvfb: xvfb-run -a scripts/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."

real=false
fresh=false
for arg in "$@"; do
  case $arg in
  --real) real=true ;;
  --fresh) fresh=true ;;
  -h | --help)
    sed -n '2,13s/^# \{0,1\}//p' "$0"
    exit 0
    ;;
  *)
    echo "run.sh: unknown option $arg (try --help)" >&2
    exit 2
    ;;
  esac
done
if $real && $fresh; then
  echo "run.sh: --fresh empties the demo folder; it does not go with --real" >&2
  exit 2
fi

scripts/build.sh
bin="$PWD/build/bin"

if ! $real; then
  demo="$PWD/build/demo"
  if $fresh; then
    rm -rf "$demo"
  fi
  mkdir -p "$demo/data/applications" "$demo/config"
  export XDG_DATA_HOME="$demo/data" XDG_CONFIG_HOME="$demo/config"
  echo "Agenda shown: $("$bin/velotide-demo-agenda" "$XDG_DATA_HOME")"
  # The desktop opens "velotide" links with the program its mime settings name.
  cp build/share/applications/app.velotide.Velotide.desktop "$XDG_DATA_HOME/applications/"
  printf '[Default Applications]\nx-scheme-handler/velotide=app.velotide.Velotide.desktop\n' \
    >"$XDG_CONFIG_HOME/mimeapps.list"
else
  echo "Using your own folders. The widgets' links reach Velotide once it is installed (see the README)."
fi

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "No display. Run it under Xvfb: xvfb-run -a scripts/run.sh" >&2
  exit 1
fi

# The host and the application meet on the session bus; start one when there is none.
start='
  "$0/velotide-widgets" run &
  host=$!
  trap "kill $host 2>/dev/null; wait $host 2>/dev/null || true" EXIT
  "$0/velotide"
'
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]]; then
  exec dbus-run-session -- bash -c "$start" "$bin"
fi
exec bash -c "$start" "$bin"
