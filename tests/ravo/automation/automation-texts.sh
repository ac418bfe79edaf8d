#!/usr/bin/env bash
# Ravo32 serving the bus refuses texts with a character that breaks a line or turns the
# direction of what follows, naming the argument, and changes nothing.
# Usage: automation-texts.sh RAVO32
set -euo pipefail
ravo=$1

source "$(dirname "$0")/bus-calls.sh"
private_session "$@"

"$ravo" --automation &
pid=$!
await_bus

error="Error: GDBus.Error:org.ravo.Ravo32.Error.InvalidArgs"
expect "()" NewGame "'Кубок'" 4 "'2024-03-09'" "'Ведущий'"
expect "()" AddTeam "'Альфа'" "'Москва'" "''" "''" "''"

# method | the character's code point in hex | the argument that holds it | the call's arguments, in
# GVariant text and parted by ";", with X where the character goes.
while IFS='|' read -r method code argument args; do
  [ -n "$method" ] || continue
  IFS=';' read -ra call <<<"${args//X/\\u$code}"
  want="$error: Аргумент $argument содержит управляющий символ (U+$code): текст должен быть одной строкой, без переводов строки, табуляций и служебных знаков."
  expect "$want" "$method" "${call[@]}"
done <<'TABLE'
AddTeam|007F|strTeam|'БетаX';'Тверь';'';'';''
AddTeam|0085|strTown|'Бета';'ТверьX';'';'';''
AddTeam|0080|strCaptain|'Бета';'Тверь';'X';'';''
AddTeam|009F|strTrainer|'Бета';'Тверь';'';'ТренерX';''
AddTeam|2028|strId|'Бета';'Тверь';'';'';'7X'
SetGameName|2029|strGameName|'КубокX'
SetPresenter|202A|strPresenter|'XВедущий'
SetTeamName|202E|strName|1;'АльфаX'
SetTeamTown|2066|strTown|1;'МосX'
SetTeamCaptain|2069|strCaptain|1;'X'
InsertTeam|202C|strTeam|1;'Бета X';'Тверь';'';'';''
NewGame|202B|strTourName|'ИграX';3;'2024-05-01';''
FindTeam|0085|strName|'АльфаX';''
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
