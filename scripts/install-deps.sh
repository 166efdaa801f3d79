#!/usr/bin/env bash
# The one install step of run.sh and test.sh: every Debian package the build and the tests need.
set -euo pipefail
packages=(
    g++ cmake ninja-build pkg-config mold
    nlohmann-json3-dev libcurl4-openssl-dev libsqlite3-dev libicu-dev libfmt-dev
    libgtest-dev libgmock-dev libcpp-httplib-dev libssl-dev libbenchmark-dev
    # the local backend's word lists, one per board language that has one
    wamerican wbritish wspanish wfrench wngerman witalian wportuguese wbrazilian wdutch wswedish wnorwegian
    wcatalan wgalician-minimos
)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
