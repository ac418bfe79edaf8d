#!/usr/bin/env bash
# Ravo32 serving the bus, killed at random moments of its SaveFile of a large game into a folder
# that takes no new file: the file is never left cut, and the copy of the old game that a kill
# leaves waits in the program's folder for the next start (see in_place_bus_kills). Every kill
# costs a start of Ravo32: four private sessions, each in a home of its own, take ten kills each
# at the same time.
# Usage: automation-kills.sh RAVO32 IN_PLACE_BUS_KILLS
set -euo pipefail
ravo=$1 kills=$2

# Permissions bind only a user who is not root: as root the test runs as nobody.
if [ "$(id -u)" = 0 ] && [ -z "${RAVO_KILLS_USER:-}" ]; then
  export RAVO_KILLS_USER=nobody
  exec setpriv --reuid=65534 --regid=65534 --clear-groups bash "$0" "$@"
fi

homes=()
trap 'chmod -R u+w "${homes[@]}" 2>/dev/null; rm -rf "${homes[@]}"' EXIT
sessions=()
for part in 1 2 3 4; do
  home=$(mktemp -d)
  homes+=("$home")
  mkdir -p "$home/data" "$home/config" "$home/cache" "$home/run"
  chmod 700 "$home/run"
  HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache \
    XDG_RUNTIME_DIR=$home/run QT_QPA_PLATFORM=offscreen RAVO_AUTOMATION_IDLE_MS=600000 \
    dbus-run-session -- "$kills" "$ravo" "$home" 10 >"$home/log" 2>&1 &
  sessions+=($!)
done
failures=0
met=0
for part in 0 1 2 3; do
  wait "${sessions[$part]}" || failures=$((failures + 1))
  sed "s/^/session $((part + 1)): /" "${homes[$part]}/log"
  met=$((met + $(sed -n 's/^while the copy stood: //p' "${homes[$part]}/log" | grep . || echo 0)))
done
# Some kills must have met the copy of the old bytes, or they tested nothing of it.
[ "$met" -gt 0 ] || { echo "FAIL: no kill met the kept copy"; failures=$((failures + 1)); }
[ "$failures" = 0 ] && echo "kills passed"
exit "$failures"
