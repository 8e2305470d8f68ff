#!/bin/sh
# Installs, from Debian 12's packages, what building and running the program
# needs; with --tests, also what the tests, the benchmark program and the
# format check need. When every one of them is installed already it does
# nothing and says nothing, so that a plain user can build without root.
set -eu
packages="cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libxkbcommon-dev
    fonts-urw-base35 fonts-texgyre fonts-dejavu-core fonts-dejavu-extra fontconfig"
if [ "${1:-}" = --tests ]; then
    packages="$packages binutils-mingw-w64-i686 cpp libbenchmark-dev clang-format"
fi

missing=
for package in $packages; do
    if ! dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed; then
        missing="$missing $package"
    fi
done
[ -n "$missing" ] || exit 0

as_root=
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
        echo "These Debian packages are missing:$missing. Run this as root, or install sudo, to install them." >&2
        exit 1
    fi
    as_root=sudo
fi
echo "Installing Debian packages:$missing. This can take a few minutes."
$as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
# shellcheck disable=SC2086 # one word per package
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >/dev/null
