#!/usr/bin/env bash
# Builds everything and starts the desktop widget host showing a widget with the sample
# week; no Google account needed. It keeps its data and settings in build/demo, so the
# user's own agenda and placed widgets stay untouched: the agenda is
# build/demo/data/app.velotide.Quendle/agenda.json, written with the sample week of the
# current week only when it is missing (edit it by hand, or delete it for a fresh week).
# On its first run the host places one large widget; right-click a widget for its design,
# the rendering mode, adding and removing widgets. Without a display, run it under Xvfb:
# xvfb-run -a scripts/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh

demo="$PWD/build/demo"
mkdir -p "$demo/data" "$demo/config"
export XDG_DATA_HOME="$demo/data" XDG_CONFIG_HOME="$demo/config"
agenda=$(build/bin/velotide-demo-agenda)
echo "Agenda shown: $agenda"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "No display. Run it under Xvfb: xvfb-run -a scripts/run.sh" >&2
  exit 1
fi
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]]; then
  exec dbus-run-session -- build/bin/velotide-widgets run "$@"
fi
exec build/bin/velotide-widgets run "$@"
