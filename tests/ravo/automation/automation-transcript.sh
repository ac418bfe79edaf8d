#!/usr/bin/env bash
# Drives Ravo32 over a private session bus as a client script would: registration, activation by
# the first call, a whole game with its refusals and errors, the introspection, the exit after the
# idle time and the removal of the registration; then reads the saved game with the core.
# Usage: automation-transcript.sh RAVO32 GAME_FILE_DUMP INTERFACE_XML
set -euo pipefail
ravo=$1 dump=$2 xml=$3

if [ -z "${RAVO_TRANSCRIPT_DIR:-}" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run XDG_CACHE_HOME=$work/cache
  # The desktop's launcher, first on the path the bus starts Ravo32 with: it takes the status that
  # the file launcher-status holds, notes what it was handed and ends with that status.
  mkdir -p "$work/bin"
  printf '#!/bin/sh\nstatus=$(cat %q)\nprintf "%%s\\n" "$1" >>%q\nexit "$status"\n' "$work/launcher-status" "$work/handed" >"$work/bin/xdg-open"
  chmod +x "$work/bin/xdg-open"
  export PATH=$work/bin:$PATH
  # The bus watches the services folder only when it is there at its start.
  mkdir -p "$XDG_DATA_HOME/dbus-1/services" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  # Dates are read and written in the user's short date form: the Russian one, whatever the run's.
  export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
  # The idle time is longer than any gap between two calls on a machine running the whole suite:
  # with one second, a gap under load ended the program in the middle of the transcript.
  export QT_QPA_PLATFORM=offscreen RAVO_AUTOMATION_IDLE_MS=5000 RAVO_TRANSCRIPT_DIR=$work
  # The program's log is its standard error, which the bus hands the services it starts: a copy
  # is kept to be read.
  dbus-run-session -- bash "$0" "$@" 2> >(tee "$work/log" >&2)
  exit
fi
work=$RAVO_TRANSCRIPT_DIR
source "$(dirname "$0")/bus-calls.sh"

service=$XDG_DATA_HOME/dbus-1/services/org.ravo.Ravo32.service
"$ravo" --regserver || fail "--regserver ended with $?"
grep -qx "Exec=\"$ravo\" --automation" "$service" || fail "service file: $(cat "$service" 2>&1)"
[ "$(owned)" = "(false,)" ] || fail "the service runs before the first call"

game=$work/game.cgk
error=GDBus.Error:org.ravo.Ravo32.Error
expect "()" NewGame "'Кубок города'" 4 "'2024-03-09'" "'Ведущий'"
expect "()" AddTeam "'Альфа'" "'Москва'" "'Капитан А'" "'Тренер А'" "'101'"
expect "()" AddTeam "'Beta'" "'Kazan'" "''" "''" "''"
expect "()" AddTeam "'BETA'" "'kazan'" "''" "''" "''"
expect "(2,)" GetTeamCount
expect "()" SetQuestSign 1 1 true
expect "()" SetQuestSign 1 2 true
expect "()" SetQuestSign 2 1 true
expect "()" SetQuestSign 2 9 true
expect "()" CountResult
expect "(('Альфа', 'Капитан А', 'Москва', 'Тренер А', '', 1, 1, 1, 2, 1),)" GetTeamAtPlace 1
expect "(('Beta', '', 'Kazan', '', '', 2, 2, 2, 1, 0),)" GetTeamAtPlace 2
expect "(('', '', '', '', '', 0, 0, 0, 0, 0),)" GetTeamAtPlace 3
expect "((true, 1, false),)" GetCountParam
expect "()" SetLastQuestion 1000
expect "(4,)" GetLastQuestion
expect "(2,)" FindTeam "'beta'" "''"
expect "()" SaveFile "'$game'" false
expect "Error: $error.FileExists: Файл \"$game\" уже есть, а перезапись не разрешена." SaveFile "'$game'" false
expect "Error: $error.InvalidArgs: Имя файла должно быть полным путём: \"game.cgk\"." SaveFile "'game.cgk'" true
expect "Error: $error.Unexpected: Не удалось прочитать дату \"30.02.2024\"." SetGameDate "'30.02.2024'"
expect "()" SetGameDate "'1.2.2026'"
expect "('01.02.2026',)" GetGameDate
expect "Error: $error.Unexpected: Не удалось прочитать дату \"30.12.1899\"." SetGameDate "'30.12.1899'"
expect "('01.02.2026',)" GetGameDate
expect "Error: $error.FileUnreadable: Не удалось прочитать игру из файла \"$work/none.cgk\": такого файла нет." OpenFile "'$work/none.cgk'"
expect "('Кубок города',)" GetGameName

# The workbook written is the answer; it goes to the desktop's launcher, and one that finds no
# program for it, after the call, is told in the log with the workbook's place.
echo 0 >"$work/launcher-status"
expect "()" OutResultExcel 2
# The call does not wait for the launcher: the next status is set once it has taken its own.
for _ in $(seq 100); do
  [ -s "$work/handed" ] && break
  sleep 0.1
done
echo 3 >"$work/launcher-status"
expect "()" OutResultExcel 2
notOpened="^Ravo32: Книга Excel записана в файл \"$work/cache/ravo/.*\.xlsx\", но открыть ее не удалось"
for _ in $(seq 100); do
  grep -q "$notOpened" "$work/log" && break
  sleep 0.1
done
[ "$(grep -c "$notOpened" "$work/log")" = 1 ] || fail "the log: $(cat "$work/log")"
[ "$(wc -l <"$work/handed")" = 2 ] || fail "the launcher was handed: $(cat "$work/handed" 2>&1)"

# The methods as the interface file lists them, in its order.
want=$(grep -o '<method name="[A-Za-z]*"' "$xml" | cut -d'"' -f2)
got=$(gdbus introspect --session --dest org.ravo.Ravo32 --object-path /App |
  awk '/interface org.ravo.IRavo /{on=1} on && /};/{on=0} on && /^ *[A-Za-z]+\(/{sub(/^ */, ""); sub(/\(.*/, ""); print}')
[ "$(echo "$want" | wc -l)" = 36 ] || fail "the interface file lists $(echo "$want" | wc -l) methods"
[ "$got" = "$want" ] || fail "introspection lists: $(echo $got)"

# Every call came on a connection of its own, now closed: the program ends after the idle time.
for _ in $(seq 300); do
  [ "$(owned)" = "(false,)" ] && break
  sleep 0.2
done
if [ "$(owned)" != "(false,)" ]; then
  fail "Ravo32 still runs after the idle time"
  # It would hold the test's output open.
  pid=$(gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.GetConnectionUnixProcessID org.ravo.Ravo32 | sed -E 's/.*uint32 ([0-9]+).*/\1/')
  [ -n "$pid" ] && kill "$pid"
fi

dumped=$("$dump" "$game") || fail "the core cannot read the saved game"
wanted="Кубок города|Ведущий|2024-03-09|4
1|Альфа|Москва|Капитан А|Тренер А|101|1100
2|Beta|Kazan||||1000"
[ "$dumped" = "$wanted" ] || fail "saved game: [$dumped]"

"$ravo" --unregserver || fail "--unregserver ended with $?"
[ ! -e "$service" ] || fail "the service file is still there"

[ "$failures" = 0 ] && echo "transcript passed"
exit "$failures"
