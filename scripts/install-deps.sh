#!/usr/bin/env bash
# Installs the Debian packages Ravo needs to build, test and run; only what is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins qt6-translations-l10n libqt6widgets6 libqt6test6
  fonts-dejavu-core xdg-utils
  libcurl4-openssl-dev libxlsxwriter-dev libminizip-dev unzip
  libgtest-dev libgmock-dev libbenchmark-dev
  libcpp-httplib-dev
  poppler-utils
  dbus-daemon libglib2.0-bin
  locales xvfb openbox xdotool x11-xkb-utils libxcb1-dev
)

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

# Scorers run Ravo in Russian, so the normal test run does too.
ensure_russian_locale() {
  locale -a 2>/dev/null | grep -i '^ru_RU\.utf-\?8$' >/dev/null && return 0
  "${sudo_cmd[@]}" sed -i 's/^# *\(ru_RU\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^ru_RU\.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo_cmd[@]}" locale-gen >/dev/null
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep 'install ok installed' >/dev/null || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  ensure_russian_locale
  exit 0
fi

echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
ensure_russian_locale
