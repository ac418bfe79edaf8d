# Sourced by the bus test scripts: the failures counted so far, one call's check and whether
# Ravo32 holds its name on the bus.
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# reply METHOD ARGS...: the reply (or error) of one call within ten seconds (bus_timeout, for a
# call that does much work), as gdbus prints it. The program runs in the test run's locale; gdbus's
# own words ("Error:") are kept in English.
reply() {
  LC_ALL=C.UTF-8 gdbus call --session --timeout "${bus_timeout:-10}" --dest org.ravo.Ravo32 --object-path /App \
    --method "org.ravo.IRavo.$1" "${@:2}" 2>&1 || true
}

# expect WANT METHOD ARGS...: the reply of the call is WANT.
expect() {
  local want=$1 got
  shift
  got=$(reply "$@")
  [ "$got" = "$want" ] || fail "$1 ${*:2}: got [$got], wanted [$want]"
}

owned() {
  gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.NameHasOwner org.ravo.Ravo32
}

# private_session ARGS...: runs the sourcing script again with ARGS in a temporary home under a
# private session bus, and ends with it; in that second run, work names the home.
private_session() {
  if [ -n "${RAVO_BUS_HOME:-}" ]; then
    work=$RAVO_BUS_HOME
    return
  fi
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  export HOME=$work XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run \
    XDG_CACHE_HOME=$work/cache
  mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  export QT_QPA_PLATFORM=offscreen RAVO_AUTOMATION_IDLE_MS=600000 RAVO_BUS_HOME=$work
  dbus-run-session -- bash "$0" "$@"
  exit
}

# await_bus: waits up to ten seconds for Ravo32 to serve the bus.
await_bus() {
  for _ in $(seq 100); do
    [ "$(owned)" = "(true,)" ] && return 0
    sleep 0.1
  done
  fail "Ravo32 does not serve the bus"
}
