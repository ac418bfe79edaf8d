#!/usr/bin/env bash
# Ravo32 serving the bus refuses texts with a character that breaks a line or turns the
# direction of what follows, naming the argument, and changes nothing.
# Usage: automation-texts.sh RAVO32
set -euo pipefail
ravo=$1

if [ -z "${RAVO_TEXTS_DIR:-}" ]; then
  work=$(mktemp -d)
  export HOME=$work
  trap 'rm -rf "$work"' EXIT
  export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run
  mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  export QT_QPA_PLATFORM=offscreen RAVO_AUTOMATION_IDLE_MS=600000 RAVO_TEXTS_DIR=$work
  dbus-run-session -- bash "$0" "$@"
  exit
fi
source "$(dirname "$0")/bus-calls.sh"

"$ravo" --automation &
pid=$!
for _ in $(seq 100); do
  [ "$(owned)" = "(true,)" ] && break
  sleep 0.1
done
[ "$(owned)" = "(true,)" ] || fail "Ravo32 does not serve the bus"

error="Error: GDBus.Error:org.ravo.Ravo32.Error.InvalidArgs"
expect "()" NewGame "'Кубок'" 4 "'2024-03-09'" "'Ведущий'"
expect "()" AddTeam "'Альфа'" "'Москва'" "''" "''" "''"

# method | the code of the character | the argument that holds it | the call's arguments, in
# GVariant text and parted by ";", with X where the character goes.
while IFS='|' read -r method code argument args; do
  [ -n "$method" ] || continue
  hex=$(printf '%04x' "$code")
  IFS=';' read -ra call <<<"${args//X/\\u$hex}"
  want="$error: Аргумент $argument содержит управляющий символ (код $code): текст должен быть одной строкой, без переводов строки, табуляций и служебных знаков."
  expect "$want" "$method" "${call[@]}"
done <<'TABLE'
AddTeam|127|strTeam|'БетаX';'Тверь';'';'';''
AddTeam|133|strTown|'Бета';'ТверьX';'';'';''
AddTeam|128|strCaptain|'Бета';'Тверь';'X';'';''
AddTeam|159|strTrainer|'Бета';'Тверь';'';'ТренерX';''
AddTeam|8232|strId|'Бета';'Тверь';'';'';'7X'
SetGameName|8233|strGameName|'КубокX'
SetPresenter|8234|strPresenter|'XВедущий'
SetTeamName|8238|strName|1;'АльфаX'
SetTeamTown|8294|strTown|1;'МосX'
SetTeamCaptain|8297|strCaptain|1;'X'
InsertTeam|8236|strTeam|1;'Бета X';'Тверь';'';'';''
NewGame|8235|strTourName|'ИграX';3;'2024-05-01';''
FindTeam|133|strName|'АльфаX';''
TABLE

# Nothing has changed, and the characters next to each range pass.
expect "('Кубок',)" GetGameName
expect "(1,)" GetTeamCount
expect "()" AddTeam "'Бета\u007e\u00a0\u2027\u202f\u2065\u206a'" "'Тверь'" "''" "''" "''"
expect "(2,)" GetTeamCount

kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true

[ "$failures" = 0 ] && echo "texts passed"
exit "$failures"
