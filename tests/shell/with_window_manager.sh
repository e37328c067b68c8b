#!/usr/bin/env bash
# Runs a command on a desktop of its own, as the pupil's screen has one: a
# virtual X server on a free display with a window manager on it. Both are
# stopped, and their files removed, when the command ends. With
# --no-window-manager the X server stays bare, as a kiosk's or a bare X
# session's is.
#   with_window_manager.sh [--screen WxHxD] [--no-window-manager] command [arguments...]
set -euo pipefail

screen=1366x768x24
if [ "${1:-}" = "--screen" ]; then
  screen=$2
  shift 2
fi
with_manager=yes
if [ "${1:-}" = "--no-window-manager" ]; then
  with_manager=no
  shift
fi

for tool in Xvfb openbox xprop xwininfo xmessage xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "with_window_manager.sh: $tool is missing (scripts/installer.sh installs it)" >&2
    exit 1
  fi
done

work=$(mktemp -d)
server=
manager=
cleanup() {
  for process in $manager $server; do
    kill "$process" 2>/dev/null || true
    wait "$process" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# Waits up to ten seconds for a condition, failing early if the process dies.
wait_for() {
  local what=$1 process=$2
  shift 2
  for _ in $(seq 400); do
    if "$@"; then return 0; fi
    if ! kill -0 "$process" 2>/dev/null; then
      echo "with_window_manager.sh: the $what stopped" >&2
      cat "$work"/*.log >&2 || true
      return 1
    fi
    sleep 0.025
  done
  echo "with_window_manager.sh: no $what after ten seconds" >&2
  return 1
}

# The server picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" >"$work/server.log" 2>&1 &
server=$!
wait_for "X server" "$server" test -s "$work/display"
export DISPLAY=":$(head -n 1 "$work/display")"

# The window manager with its packaged settings only, whatever the user has.
mkdir -m 700 "$work/config" "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
if [ "$with_manager" = yes ]; then
  # It runs its start-up command once it manages and focuses windows.
  openbox --sm-disable --startup "touch $work/manager-ready" >"$work/manager.log" 2>&1 &
  manager=$!
  manager_ready() {
    test -e "$work/manager-ready" && xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
  }
  wait_for "window manager" "$manager" manager_ready
fi

export QT_QPA_PLATFORM=xcb THALES_DESKTOP_SCREEN="$screen"
"$@"
