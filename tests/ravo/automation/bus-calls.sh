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
