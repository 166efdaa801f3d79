#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the game. Unless a backend is given (--backend URL
# or TALLORIN_BACKEND), the local backend is started first on a free loopback port with its demo world (the demo
# account of backend/Data/SeededUsers.json, its friend, the bots and a store whose purchases the backend credits),
# the game is started once it answers, and the backend is stopped when the game ends.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tallorin tallorin-backend

# True once something answers HTTP on 127.0.0.1:$1 (any status will do).
answers() {
    local reply
    { exec 4<>"/dev/tcp/127.0.0.1/$1"; } 2>/dev/null || return 1
    printf 'GET / HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n' >&4
    IFS= read -r -t 2 reply <&4 || reply=
    exec 4>&-
    [[ "$reply" == HTTP/* ]]
}

if [[ -z "${TALLORIN_BACKEND:-}" && " $* " != *" --backend "* ]]; then
    # The demo world's store: the backend makes a fresh signing key pair at its start, keeps the public half and
    # writes the private half with the store's products into a file of the demo world's own directory, which the
    # game's store stand-in signs its purchases with. Both go when the game ends.
    demo=$(mktemp -d "${TMPDIR:-/tmp}/tallorin-demo.XXXXXX")
    # The backend prints its port on its first line.
    exec 3< <(exec build/release/tallorin-backend --port 0 --demo-store "$demo/store.json")
    backend=$!
    stop_backend() {
        kill "$backend" 2>/dev/null || true
        wait "$backend" 2>/dev/null || true
        rm -rf "$demo"
    }
    trap stop_backend EXIT
    if ! read -r -t 30 port <&3 || [[ ! "$port" =~ ^[0-9]+$ ]]; then
        echo "run.sh: the local backend did not start" >&2
        exit 1
    fi
    for _ in $(seq 100); do
        answers "$port" && break
        sleep 0.1
    done
    if ! answers "$port"; then
        echo "run.sh: the local backend on port $port does not answer" >&2
        exit 1
    fi
    echo "run.sh: the local backend answers on http://127.0.0.1:$port" >&2
    set -- --backend "http://127.0.0.1:$port" --demo-store "$demo/store.json" "$@"
fi
# The game runs as a child that this script waits for, so that a SIGINT or SIGTERM sent to the script reaches it
# at once (it quits at either); the backend is stopped once it has ended.
build/release/tallorin "$@" <&0 &
game=$!
trap 'kill -TERM "$game" 2>/dev/null || true' INT TERM
status=0
while true; do
    wait "$game" && status=0 || status=$?
    kill -0 "$game" 2>/dev/null || break
done
exit "$status"
