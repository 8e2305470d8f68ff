#!/bin/sh
# Installs what is needed, builds the program and runs it.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "sildrevantic is a desktop program and needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
    exit 1
fi
sh "$here/scripts/install-packages.sh"
cmake -S "$here" -B "$here/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF -DSILD_BUILD_BENCH=OFF -DSILD_BUILD_TOOLS=OFF >/dev/null
cmake --build "$here/build/release" --target sildrevantic
exec "$here/build/release/sildrevantic"
