#!/usr/bin/env bash
# The X server of the window tests that need a real one: Xvfb at a 1024×600 screen on a display
# nobody else uses, with openbox managing its windows.
#   xserver.sh start STATE   starts both, once openbox manages windows, and writes the display
#                           (":N") to STATE/display; everything it starts stops when the calling
#                           process (ctest) ends, even without a stop
#   xserver.sh stop STATE    stops what start started
set -euo pipefail

action=${1:?start or stop}
state=${2:?state folder}
wait_seconds=30

# Waits (bounded) until the test holds, while the process pid runs.
wait_until() {
  local pid=$1 tenths=$((wait_seconds * 10))
  shift
  for ((i = 0; i < tenths; ++i)); do
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "xserver.sh: not $* (process $pid ended, or ${wait_seconds} s passed)" >&2
  return 1
}

# The file ends a line.
holds_line() { [ -s "$1" ] && [ -z "$(tail -c1 "$1")" ]; }

stop_pids() {
  [ -f "$state/pids" ] || return 0
  local pids
  pids=$(cat "$state/pids")
  # shellcheck disable=SC2086
  kill $pids 2>/dev/null || true
  for ((i = 0; i < 50; ++i)); do
    # shellcheck disable=SC2086
    kill -0 $pids 2>/dev/null || return 0
    sleep 0.1
  done
  # shellcheck disable=SC2086
  kill -KILL $pids 2>/dev/null || true
}

start() {
  rm -rf "$state"
  mkdir -p "$state/config" "$state/cache"
  trap 'stop_pids' EXIT
  # -displayfd picks a free display and names it once the server accepts clients.
  Xvfb -displayfd 3 -screen 0 1024x600x24 -nolisten tcp -noreset 3>"$state/number" </dev/null \
    >"$state/xvfb.log" 2>&1 &
  local xvfb=$!
  echo "$xvfb" >"$state/pids"
  wait_until "$xvfb" holds_line "$state/number"
  local display=":$(head -n1 "$state/number")"
  # openbox runs its start-up command once it manages the screen; its own folders keep a
  # developer's openbox settings out.
  DISPLAY=$display XDG_CONFIG_HOME=$state/config XDG_CACHE_HOME=$state/cache \
    openbox --sm-disable --startup "touch $(printf '%q' "$state/managed")" </dev/null \
    >"$state/openbox.log" 2>&1 &
  local openbox=$!
  echo "$openbox" >>"$state/pids"
  wait_until "$openbox" test -e "$state/managed"
  # A scorer's keyboard: the keypad types digits, and a Russian layout beside the Latin one, which
  # lets xdotool type Cyrillic on real keys.
  DISPLAY=$display xdotool key Num_Lock
  DISPLAY=$display setxkbmap -layout us,ru
  # Nothing outlives the test run, even when it is cut short before the stop.
  local watched=$PPID
  (
    while kill -0 "$watched" 2>/dev/null; do sleep 1; done
    kill "$xvfb" "$openbox" 2>/dev/null
  ) </dev/null >/dev/null 2>&1 &
  echo $! >>"$state/pids"
  echo "$display" >"$state/display"
  trap - EXIT
  echo "X server $display with openbox"
}

case $action in
start) start ;;
stop)
  stop_pids
  rm -rf "$state"
  ;;
*)
  echo "xserver.sh: start or stop, not $action" >&2
  exit 2
  ;;
esac
