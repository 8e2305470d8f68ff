#!/bin/sh
# Installs what building, running and testing the program needs, from
# Debian 12's packages.
set -eu
if [ "$(id -u)" -ne 0 ]; then
    exec sudo "$0" "$@"
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends \
    cmake ninja-build g++ pkg-config \
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libxkbcommon-dev \
    fonts-urw-base35 fonts-texgyre fonts-dejavu-core fonts-dejavu-extra fontconfig \
    binutils-mingw-w64-i686 cpp \
    libbenchmark-dev >/dev/null
