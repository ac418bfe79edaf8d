#!/usr/bin/env bash
# Installs what is missing, builds Ravo (Release) and starts Ravo32; arguments go to Ravo32,
# e.g. ./run.sh --open game.cgk
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

"$here/scripts/install-deps.sh"

cmake -S "$here" -B "$here/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRAVO_BENCH=OFF >/dev/null
cmake --build "$here/build-release" -j "$(nproc)" --target Ravo32
exec "$here/build-release/bin/Ravo32" "$@"
