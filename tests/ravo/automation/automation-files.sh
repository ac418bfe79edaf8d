#!/usr/bin/env bash
# Ravo32 serving the bus when the files it is given are not plain files: each is refused with
# its reason and the program keeps serving with its game.
# Usage: automation-files.sh RAVO32
set -euo pipefail
ravo=$1

# Permissions bind only a user who is not root: as root the test runs as nobody.
if [ "$(id -u)" = 0 ] && [ -z "${RAVO_FILES_USER:-}" ]; then
  export RAVO_FILES_USER=nobody
  exec setpriv --reuid=65534 --regid=65534 --clear-groups bash "$0" "$@"
fi
if [ -z "${RAVO_FILES_DIR:-}" ]; then
  work=$(mktemp -d)
  export HOME=$work
  trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
  export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run
  mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  export QT_QPA_PLATFORM=offscreen RAVO_AUTOMATION_IDLE_MS=600000 RAVO_FILES_DIR=$work
  dbus-run-session -- bash "$0" "$@"
  exit
fi
work=$RAVO_FILES_DIR
source "$(dirname "$0")/bus-calls.sh"

# Under a memory limit, so that a device read without end ends the program, not the machine, and
# under a file-size limit of 64 KB, which a small game fits and a large one passes. A program built
# with AddressSanitizer reserves terabytes of address space at its start: it runs without the
# memory limit. (Its output is matched whole: under pipefail, "grep -q" leaving early fails the pipe.)
memory=(-v 4000000)
case "$(ldd "$ravo")" in *libasan*) memory=() ;; esac
(ulimit "${memory[@]}" -f 64 && exec "$ravo" --automation) &
pid=$!
await_bus

error=GDBus.Error:org.ravo.Ravo32.Error
expect "()" NewGame "'Кубок'" 4 "'2024-03-09'" "'Ведущий'"
expect "()" AddTeam "'Альфа'" "'Москва'" "''" "''" "''"

# The targets that are not plain files.
ln -s /dev/zero "$work/device.cgk"
mkfifo "$work/pipe.cgk"
mkdir "$work/folder.cgk"
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$work/socket.cgk"
truncate -s 2147483648 "$work/oversized.cgk"
truncate -s 1073741824 "$work/junk.cgk"
echo old >"$work/unreadable.cgk" && chmod 000 "$work/unreadable.cgk"
# Names that lead to no file: links that go round, a chain of links one longer than the system
# follows, a path through a file.
ln -s loop-back.cgk "$work/loop.cgk" && ln -s loop.cgk "$work/loop-back.cgk"
echo old >"$work/chain-end.cgk"
next=chain-end.cgk
for n in $(seq 40 -1 1); do ln -s "$next" "$work/chain$n.cgk" && next=chain$n.cgk; done
ln -s "$next" "$work/chain.cgk"
echo old >"$work/notafolder"
notregular="это не обычный файл, а папка, канал, устройство или сокет"
loop="символьные ссылки ведут по кругу или их цепочка слишком длинная"
notfolder="одна из частей пути — не папка"
for target in device:"$notregular" pipe:"$notregular" folder:"$notregular" socket:"$notregular" \
  oversized:"файл больше, чем бывают файлы этого вида" junk:"это файл другого вида" \
  unreadable:"нет прав на чтение" missing:"такого файла нет" loop:"$loop" chain:"$loop" \
  notafolder/game:"$notfolder"; do
  file=$work/${target%%:*}.cgk
  expect "Error: $error.FileUnreadable: Не удалось прочитать игру из файла \"$file\": ${target#*:}." OpenFile "'$file'"
  expect "('Кубок',)" GetGameName
done

# A save past the file-size limit fails as a write does: the old file stays whole and the
# program keeps serving with its game.
game=$work/game.cgk
expect "()" SaveFile "'$game'" false
before=$(md5sum <"$game")
long=$(printf 'Я%.0s' $(seq 20000))
expect "()" AddTeam "'Б$long'" "'Тверь'" "''" "''" "''"
expect "()" AddTeam "'В$long'" "'Тверь'" "''" "''" "''"
expect "Error: $error.NotSaved: Не удалось записать игру в файл \"$game\": файл больше, чем позволено; старый файл не изменен." SaveFile "'$game'" true
[ "$(md5sum <"$game")" = "$before" ] || fail "the old game file has changed"
expect "(3,)" GetTeamCount

# Write targets: what is refused stays as it was; a writable file in a folder that takes no new
# file is written in place.
expect "()" DeleteTeam 3
expect "()" DeleteTeam 2
mkfifo "$work/pipe-out.cgk"
echo old >"$work/readonly.cgk" && chmod 444 "$work/readonly.cgk"
mkdir "$work/closed" && echo old >"$work/closed/inplace.cgk" && chmod 555 "$work/closed"
notsaved="Error: $error.NotSaved: Не удалось записать игру в файл"
expect "$notsaved \"$work/pipe-out.cgk\": это не обычный файл, а папка, канал, устройство или сокет." SaveFile "'$work/pipe-out.cgk'" true
[ -p "$work/pipe-out.cgk" ] || fail "the named pipe has been replaced"
expect "$notsaved \"$work/readonly.cgk\": нет прав на запись; старый файл не изменен." SaveFile "'$work/readonly.cgk'" true
[ "$(cat "$work/readonly.cgk")" = old ] || fail "the read-only file has changed"
expect "$notsaved \"$work/closed/new.cgk\": нет прав на запись." SaveFile "'$work/closed/new.cgk'" true
expect "$notsaved \"$work/gone/new.cgk\": такой папки нет." SaveFile "'$work/gone/new.cgk'" true
expect "$notsaved \"$work/loop.cgk\": $loop." SaveFile "'$work/loop.cgk'" true
expect "$notsaved \"$work/chain.cgk\": $loop." SaveFile "'$work/chain.cgk'" true
[ "$(cat "$work/chain-end.cgk")" = old ] || fail "the file at the end of the chain has changed"
expect "$notsaved \"$work/notafolder/game.cgk\": $notfolder." SaveFile "'$work/notafolder/game.cgk'" true
expect "()" SaveFile "'$work/closed/inplace.cgk'" true
# In place past the file-size limit: refused before the first old byte changes, and no copy of
# the old bytes is left in the program's folder.
before=$(md5sum <"$work/closed/inplace.cgk")
expect "()" AddTeam "'Б$long'" "'Тверь'" "''" "''" "''"
expect "()" AddTeam "'В$long'" "'Тверь'" "''" "''" "''"
expect "$notsaved \"$work/closed/inplace.cgk\": файл больше, чем позволено; старый файл не изменен." SaveFile "'$work/closed/inplace.cgk'" true
[ "$(md5sum <"$work/closed/inplace.cgk")" = "$before" ] || fail "the file written in place has changed"
left=$(ls -A "$XDG_DATA_HOME/ravo/config/Ravo32" | grep -E '^(ravo-kept-|\.ravo-)' || true)
[ -z "$left" ] || fail "left in the program's folder: [$left]"
expect "()" DeleteTeam 3
expect "()" DeleteTeam 2
# The text export, refused and written in place alike.
expect "Error: $error.NotSaved: Не удалось записать файл \"$work/pipe-out.cgk\": это не обычный файл, а папка, канал, устройство или сокет." OutResultFile 1 "'$work/pipe-out.cgk'"
expect "Error: $error.NotSaved: Не удалось записать файл \"$work/closed/new.txt\": нет прав на запись." OutResultFile 1 "'$work/closed/new.txt'"
expect "()" OpenFile "'$work/closed/inplace.cgk'"
expect "(1,)" GetTeamCount
chmod 755 "$work/closed"

# Printouts named after the game (no printer: PDF files in the documents folder) fit the file
# system's 255 bytes, cut on a letter, and none is hidden.
long=$(printf 'Я%.0s' $(seq 200))
for name in "$long" "." ".Кубок"; do
  expect "()" NewGame "'$name'" 2 "'2024-03-09'" "''"
  expect "()" AddTeam "'Альфа'" "'Москва'" "''" "''" "''"
  expect "()" OutResultPrinter 1 false
done
printouts=$(ls -A "$work/Documents" 2>/dev/null || true)
[ "$(echo "$printouts" | grep -c .)" = 3 ] || fail "printouts: [$printouts]"
while read -r printout; do
  [ -n "$printout" ] || continue
  [ "$(printf %s "$printout" | wc -c)" -le 255 ] || fail "printout name of $(printf %s "$printout" | wc -c) bytes"
  case $printout in .*) fail "hidden printout: $printout" ;; esac
  printf %s "$printout" | iconv -f UTF-8 -t UTF-8 >/dev/null 2>&1 || fail "printout name cut inside a letter"
done <<<"$printouts"
grep -q "^ЯЯЯЯ.*\.pdf$" <<<"$printouts" || fail "no printout named after the long game: [$printouts]"
grep -q "^Кубок .*\.pdf$" <<<"$printouts" || fail "no printout named after .Кубок: [$printouts]"

# A printout that the file-size limit cuts short leaves no PDF, cut or empty, and the answer names
# the file and the system's reason.
expect "()" NewGame "'Марафон'" 3000 "'2024-03-09'" "''"
expect "()" AddTeam "'Альфа'" "'Москва'" "''" "''" "''"
# Drawing the pages of 3000 questions takes a while in a sanitized build.
got=$(bus_timeout=120 reply OutResultPrinter 2 false)
[[ "$got" == "Error: $error.Unexpected: Не удалось записать страницы в файл PDF \"$work/Documents/Марафон "*".pdf\"."*"файл больше, чем позволено."* ]] ||
  fail "OutResultPrinter past the file-size limit: got [$got]"
[ "$(ls -A "$work/Documents")" = "$printouts" ] || fail "printouts after a cut one: [$(ls -A "$work/Documents")]"

# So does a workbook: one whose part the limit cut short is no workbook, and neither it nor its
# temporary file is left in the cache folder.
got=$(bus_timeout=120 reply OutResultExcel 2)
[ "$got" = "Error: $error.Unexpected: Не удалось записать книгу Excel: файл больше, чем позволено (папка \"$work/.cache/ravo\")." ] ||
  fail "OutResultExcel past the file-size limit: got [$got]"
[ -z "$(ls -A "$work/.cache/ravo")" ] || fail "the cache folder after a cut workbook: [$(ls -A "$work/.cache/ravo")]"

# A second instance leaves the bus to the first one and says so.
second=0
said=$(timeout 20 "$ravo" --automation 2>&1) || second=$?
[ "$second" != 0 ] && [ "$second" != 124 ] || fail "the second instance ended with $second"
[ "$said" = "Ravo32: другая копия Ravo32 уже обслуживает org.ravo.Ravo32 на шине сеанса." ] || fail "the second instance said [$said]"
expect "(1,)" GetTeamCount

kill -0 "$pid" 2>/dev/null || fail "Ravo32 has ended"
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true

[ "$failures" = 0 ] && echo "files passed"
exit "$failures"
