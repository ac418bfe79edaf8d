#!/usr/bin/env bash
# Ravo32's workbooks over a private session bus when the cache folder's file system is full: the
# call fails with the system's reason and leaves nothing there, and a small workbook fits after.
# The small file system is a tmpfs in a user and mount namespace of the test's own; where none
# can be made, the test is skipped.
# Usage: automation-full-folder.sh RAVO32
set -euo pipefail
ravo=$1
skipped=77

if [ -z "${RAVO_FULL_FOLDER_DIR:-}" ]; then
  if ! said=$(unshare --user --map-root-user --mount sh -c 'mount -t tmpfs -o size=4k tmpfs /mnt' 2>&1); then
    echo "skipped: no small file system can be mounted here: $said"
    exit $skipped
  fi
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  export HOME=$work XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run \
    XDG_CACHE_HOME=$work/cache
  mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$XDG_CACHE_HOME" "$work/bin"
  chmod 700 "$XDG_RUNTIME_DIR"
  # The desktop's launcher takes every workbook.
  printf '#!/bin/sh\nexit 0\n' >"$work/bin/xdg-open"
  chmod +x "$work/bin/xdg-open"
  export PATH=$work/bin:$PATH QT_QPA_PLATFORM=offscreen RAVO_AUTOMATION_IDLE_MS=600000 RAVO_FULL_FOLDER_DIR=$work
  status=0
  unshare --user --map-root-user --mount bash -c \
    'mount -t tmpfs -o size=64k tmpfs "$XDG_CACHE_HOME" && exec dbus-run-session -- bash "$0" "$@"' "$0" "$@" || status=$?
  exit "$status"
fi
work=$RAVO_FULL_FOLDER_DIR
source "$(dirname "$0")/bus-calls.sh"

"$ravo" --automation &
pid=$!
await_bus

error=GDBus.Error:org.ravo.Ravo32.Error
# The sign table of 3000 questions: its parts need far more than the 64 KB there are.
expect "()" NewGame "'Марафон'" 3000 "'2024-03-09'" "''"
expect "()" AddTeam "'Альфа'" "'Москва'" "''" "''" "''"
got=$(bus_timeout=120 reply OutResultExcel 2)
[ "$got" = "Error: $error.Unexpected: Не удалось записать книгу Excel: на диске не осталось места (папка \"$work/cache/ravo\")." ] ||
  fail "OutResultExcel into a full folder: got [$got]"
[ -z "$(ls -A "$work/cache/ravo")" ] || fail "the cache folder after a workbook that did not fit: [$(ls -A "$work/cache/ravo")]"

expect "()" NewGame "'Кубок'" 4 "'2024-03-09'" "''"
expect "()" AddTeam "'Альфа'" "'Москва'" "''" "''" "''"
expect "()" OutResultExcel 2
books=$(ls -A "$work/cache/ravo")
[[ "$books" == "Итоговая таблица "*".xlsx" ]] || fail "the cache folder after a small workbook: [$books]"

kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true

[ "$failures" = 0 ] && echo "full folder passed"
exit "$failures"
