#!/usr/bin/env bash
# Ravo32 shown to a person by its automation client, with a game saved nowhere, is stopped as a
# desktop session does: the save question of the first stop stays unanswered, and the second stop
# ends the program through its close, the settings written and the game in the recovery file that
# the log names.
# Usage: automation-stop.sh RAVO32 GAME_FILE_DUMP
set -euo pipefail
ravo=$1
dump=$2

source "$(dirname "$0")/bus-calls.sh"
private_session "$@"
config=$XDG_DATA_HOME/ravo/config/Ravo32
recovery=$config/recovery.cgk

for signals in "TERM TERM" "HUP INT" "INT HUP"; do
  read -r first second <<<"$signals"
  rm -rf "$config"
  "$ravo" --automation 2>"$work/log" &
  pid=$!
  await_bus
  expect "()" NewGame "'Кубок'" 3 "'2024-03-09'" "'Ведущий'"
  expect "()" AddTeam "'Альфа'" "'Москва'" "''" "''" "''"
  expect "()" ShowWindow

  kill "-$first" "$pid"
  sleep 1
  kill -0 "$pid" 2>/dev/null || fail "$first: Ravo32 ended without its save question"
  kill "-$second" "$pid" 2>/dev/null || true
  ended=no
  for _ in $(seq 150); do
    kill -0 "$pid" 2>/dev/null || { ended=yes; break; }
    sleep 0.1
  done
  if [ "$ended" = no ]; then
    fail "$first $second: Ravo32 is still running"
    kill -9 "$pid"
  fi
  status=0
  wait "$pid" || status=$?
  [ "$status" = 0 ] || fail "$first $second: Ravo32 ended with $status"
  [ -f "$config/settings.xml" ] || fail "$first $second: no settings written"
  kept=$("$dump" "$recovery" 2>&1) || fail "$first $second: no game in $recovery"
  grep -q "|Альфа|Москва|" <<<"$kept" || fail "$first $second: the recovery file holds [$kept]"
  grep -qF "$recovery" "$work/log" || fail "$first $second: the log does not name $recovery: [$(cat "$work/log")]"
done

[ "$failures" = 0 ] && echo "stop passed"
exit "$failures"
