#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the game. Unless a backend is given (--backend URL
# or TALLORIN_BACKEND), the local backend is started on a free loopback port first and stopped when the game ends.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tallorin tallorin-backend
if [[ -z "${TALLORIN_BACKEND:-}" && " $* " != *" --backend "* ]]; then
    exec 3< <(exec build/release/tallorin-backend --port 0)
    backend=$!
    trap 'kill "$backend" 2>/dev/null || true' EXIT
    read -r port <&3
    set -- --backend "http://127.0.0.1:$port" "$@"
fi
build/release/tallorin "$@"
