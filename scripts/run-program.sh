#!/bin/sh
# Installs what is needed, builds the program and runs it.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
sh "$here/scripts/install-packages.sh"
cmake -S "$here" -B "$here/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DSILD_BUILD_BENCH=OFF >/dev/null
cmake --build "$here/build/release" --target sildrevantic
exec "$here/build/release/sildrevantic"
