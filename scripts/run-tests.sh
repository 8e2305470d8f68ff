#!/bin/sh
# Installs what is needed, builds everything and runs every test suite:
# once in an optimised build, once more with AddressSanitizer and
# UndefinedBehaviorSanitizer, leaks included, after a check of the code's
# layout. The benchmark program is built, not run.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
sh "$here/scripts/install-packages.sh" --tests
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

# The code stands as .clang-format lays it out.
sh "$here/scripts/check-format.sh"

cmake -S "$here" -B "$here/build/test" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build/test" -j "$jobs"
ctest --test-dir "$here/build/test" --output-on-failure -j "$jobs"

cmake -S "$here" -B "$here/build/sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSILD_SANITIZE=ON \
    -DSILD_BUILD_BENCH=OFF -DSILD_BUILD_TOOLS=OFF >/dev/null
cmake --build "$here/build/sanitize" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=64 \
LSAN_OPTIONS="suppressions='$here/scripts/lsan.supp':print_suppressions=0" \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$here/build/sanitize" --output-on-failure -j "$jobs"
