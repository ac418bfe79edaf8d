#!/usr/bin/env bash
# Installs what is missing, builds everything, runs every test in the Russian locale scorers use;
# then every test again under AddressSanitizer and UndefinedBehaviorSanitizer in the C locale, so
# that both locales are exercised on every run, and the tests of the download worker thread under
# ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 ctest --test-dir build --output-on-failure -j "$jobs"

export LANG=C.UTF-8 LC_ALL=C.UTF-8

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRAVO_SANITIZE=ON -DRAVO_CORE_ONLY=OFF -DRAVO_XTIER=OFF
cmake --build build-asan -j "$jobs"
# The sanitized runs take the same tests: until they have times of their own, the normal run's
# times let ctest start the longest first instead of finding them at the end.
costs=Testing/Temporary/CTestCostData.txt
if [[ ! -f build-asan/$costs && -f build/$costs ]]; then
  mkdir -p "build-asan/$(dirname "$costs")"
  cp "build/$costs" "build-asan/$costs"
fi
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -L core
# Every other test: the windows, the platform adapters through the real Qt dialogs, the shared
# window parts and the output windows. Qt and fontconfig keep their caches to the end of a window
# program, which the leak check would report: these run for use after free and undefined behaviour.
# The X tier stays out: it checks what the X server and the window manager make of windows whose
# code the offscreen tests already run here.
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE 'core|xtier'

cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRAVO_TSAN=ON -DRAVO_CORE_ONLY=ON
cmake --build build-tsan -j "$jobs" --target core_tests
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build-tsan --output-on-failure -j "$jobs" -R Download
