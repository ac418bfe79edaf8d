#!/usr/bin/env bash
# Ravo32 over a private session bus: an output written after SetLastQuestion is counted up to that
# question, whether the window's count command is open or not and whether the automatic count is
# on or off; a game saved with a group chosen that holds no team, and a group left without its
# last team by DeleteTeam, show all teams.
# Usage: automation-count.sh RAVO32 COUNT_FIXTURES
set -euo pipefail
ravo=$1 fixtures=$2

source "$(dirname "$0")/bus-calls.sh"
private_session "$@"
"$fixtures" "$work" || fail "the fixtures were not written"
settings=$XDG_DATA_HOME/ravo/config/Ravo32/settings.xml

pid=
start() {
  "$ravo" --automation &
  pid=$!
  await_bus
}
stop() {
  kill "$pid"
  wait "$pid" || true
  for _ in $(seq 100); do
    [ "$(owned)" = "(false,)" ] && break
    sleep 0.1
  done
}

# text NAME: the text file of the tour results as the program wrote it, in UTF-8.
text() {
  expect "()" OutResultFile 1 "'$work/$1'"
  iconv -f CP1251 -t UTF-8 "$work/$1" 2>/dev/null || echo "no file $1"
}

# counted_to_two WHAT NAME: the results name question 2 and put the team that took questions 1
# and 2 first (after all six, the team that took 3 to 6 leads).
counted_to_two() {
  local got
  got=$(text "$2")
  grep -q "Результаты после вопроса 2" <<<"$got" || fail "$1: the file does not name question 2: $got"
  [ "$(grep -o -m1 -E '(Alpha|Beta)\.' <<<"$got")" = "Alpha." ] || fail "$1: another team is first: $got"
}

two_teams() {
  expect "()" NewGame "'Кубок'" 6 "'2024-03-09'" "'Ведущий'"
  expect "()" AddTeam "'Alpha'" "'Tver'" "''" "''" "''"
  expect "()" AddTeam "'Beta'" "'Klin'" "''" "''" "''"
  for q in 1 2; do expect "()" SetQuestSign 1 $q true; done
  for q in 3 4 5 6; do expect "()" SetQuestSign 2 $q true; done
}

for count in automatic manual; do
  [ $count = manual ] && mkdir -p "$(dirname "$settings")" && cp "$work/manual-count.xml" "$settings"
  start
  # A new game over the bus leaves the window's count command closed.
  two_teams
  expect "()" CountResult
  expect "()" SetLastQuestion 2
  counted_to_two "$count count, a new game" "new-$count.txt"
  # An opened game opens it.
  expect "()" SaveFile "'$work/two-$count.cgk'" true
  expect "()" OpenFile "'$work/two-$count.cgk'"
  expect "()" SetLastQuestion 2
  counted_to_two "$count count, an opened game" "opened-$count.txt"
  # Answers changed after the last question was set: the second team leads after question 2.
  expect "()" SetQuestSign 1 1 false
  expect "()" SetQuestSign 2 1 true
  expect "()" SetQuestSign 2 2 true
  got=$(text "answer-$count.txt")
  grep -q -E '^\(1    \)-Beta' <<<"$got" || fail "$count count: the changed answer is not counted: $got"
  stop
done

start
# The chosen group holds no team: all teams are shown and written.
expect "()" OpenFile "'$work/empty-group.cgk'"
expect "(3,)" GetTeamCount
expect "(3,)" FindTeam "'T3'" "''"
got=$(text empty-group.txt)
for team in T1 T2 T3; do grep -q "$team\." <<<"$got" || fail "the empty group's file lacks $team: $got"; done
# The chosen group loses its last team: all the others are shown.
expect "()" OpenFile "'$work/one-team-group.cgk'"
expect "(1,)" GetTeamCount
expect "()" DeleteTeam 3
expect "(2,)" GetTeamCount
expect "(2,)" FindTeam "'T2'" "''"
stop

[ "$failures" = 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "automation count: all passed"
