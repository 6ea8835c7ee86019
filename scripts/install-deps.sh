#!/usr/bin/env bash
# Installs the Debian packages Velotide builds, tests and runs with, when any is missing.
# As root it installs them with apt-get; otherwise it prints the apt line to run.
set -euo pipefail

packages=(
  build-essential clang libclang-rt-dev llvm cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev qcoro-qt6-dev qtkeychain-qt6-dev libglib2.0-dev
  libabsl-dev tzdata libicu-dev nlohmann-json3-dev libsimdjson-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-inter-variable fonts-dejavu-core
  xvfb xauth dbus dbus-x11 dbus-daemon dbus-bin gnome-keyring libsecret-1-0 xdg-utils
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

if [[ $(id -u) -eq 0 ]]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
else
  echo "Missing packages. Install them with:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
