#!/usr/bin/env bash
# Installe les paquets Debian 12 nécessaires à la construction du programme,
# seulement ceux qui manquent.
set -euo pipefail

paquets=(
  cmake
  ninja-build
  g++
  qt6-base-dev
  libgl-dev
  fonts-liberation
  libbenchmark-dev
  # Client library of the X window system, used by the windows of the program.
  libxcb1-dev
  # Tests on a real desktop: a virtual X server, a small window manager, Qt's
  # X platform plugin with its libraries, and the tools that act on windows
  # and read their properties as the desktop sees them.
  xvfb
  openbox
  libqt6gui6
  libxkbcommon-x11-0
  libxcb-cursor0
  xdotool
  x11-utils
  # The system call tracer, that sees every program the course would start.
  strace
  # The fuzzer of the figure language, built by clang with libFuzzer and the
  # sanitizers of clang's runtime (.ci/run), and the layout of the code.
  clang
  libclang-rt-dev
  clang-format
)

manquants=()
for paquet in "${paquets[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$paquet" 2>/dev/null | grep -q "install ok installed"; then
    manquants+=("$paquet")
  fi
done

if [ "${#manquants[@]}" -eq 0 ]; then
  echo "Tous les paquets nécessaires sont déjà installés."
  exit 0
fi

echo "Paquets à installer : ${manquants[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${manquants[@]}"
else
  sudo apt-get update
  sudo DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${manquants[@]}"
fi
