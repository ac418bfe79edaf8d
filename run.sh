#!/usr/bin/env bash
# Installs what is missing, builds Ravo (Release) and starts Ravo32; arguments go to Ravo32,
# e.g. ./run.sh --open game.cgk. "./run.sh leader ..." starts RavoLeader32 instead, e.g.
# ./run.sh leader --open game.cgkl; "./run.sh leaderfill" starts RavoLeaderFill32.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

"$here/scripts/install-deps.sh"

program=Ravo32
case "${1:-}" in
  leader) program=RavoLeader32; shift ;;
  leaderfill) program=RavoLeaderFill32; shift ;;
esac
cmake -S "$here" -B "$here/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRAVO_BENCH=OFF >/dev/null
cmake --build "$here/build-release" -j "$(nproc)" --target "$program"
exec "$here/build-release/bin/$program" "$@"
