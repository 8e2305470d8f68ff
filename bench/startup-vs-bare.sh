#!/bin/sh
# The program's start-up against a bare Qt window of the main window's size:
# each started 20 times, in turn, headless, from the start of the process to
# the first paint of its main window. Prints the medians and the median
# ratios of wall time and of peak memory, and the ratio with the busy pause
# (timed alone, 20 times) taken out of the start-up.
#   sh bench/startup-vs-bare.sh [build folder]   (default: build/bench)
# The build folder must hold sild_startup_probe and sild_bare_window, e.g.
#   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release
#   cmake --build build/bench --target sild_startup_probe sild_bare_window
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build/bench}
probe=$build/bench/sild_startup_probe
bare=$build/bench/sild_bare_window
for program in "$probe" "$bare"; do
    if [ ! -x "$program" ]; then
        echo "$program is missing: build the benchmark targets first" >&2
        exit 1
    fi
done
export QT_QPA_PLATFORM=offscreen
runs=20
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run: wall time in microseconds and peak resident memory in kB.
measure() {
    start=$(date +%s%N)
    /usr/bin/time -f %M -o "$work/peak" "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo "$(((end - start) / 1000)) $(tail -n 1 "$work/peak")"
}

# A first run of each, not counted, so that both start from warm caches.
measure "$probe" >/dev/null
measure "$bare" >/dev/null

i=0
while [ "$i" -lt "$runs" ]; do
    measure "$probe" >>"$work/probe"
    measure "$bare" >>"$work/bare"
    "$probe" --pause >>"$work/pause"
    i=$((i + 1))
done

paste -d ' ' "$work/probe" "$work/bare" | awk -v pausefile="$work/pause" '
function median(a, n,    i, j, t) {
    for (i = 2; i <= n; i++)
        for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
}
BEGIN {
    while ((getline line < pausefile) > 0) pause[++np] = line * 1000
    p = median(pause, np)
}
{
    n++
    pw[n] = $1; pm[n] = $2; bw[n] = $3; bm[n] = $4
    rw[n] = $1 / $3; rm[n] = $2 / $4; rl[n] = ($1 - p) / $3
}
END {
    printf "runs: %d of each, offscreen\n", n
    printf "start-up to first paint:  %8.1f ms  peak %6d kB (medians)\n", median(pw, n) / 1000, median(pm, n)
    printf "bare window:              %8.1f ms  peak %6d kB\n", median(bw, n) / 1000, median(bm, n)
    printf "pause (9,000,000 counts): %8.1f ms\n", p / 1000
    printf "wall time ratio:              %.2f\n", median(rw, n)
    printf "wall time ratio, less pause:  %.2f\n", median(rl, n)
    printf "peak memory ratio:            %.2f\n", median(rm, n)
}'
