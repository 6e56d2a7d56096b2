#!/bin/bash
# Written by hand by quillo's developers: traps on exit and on signals, a temporary folder.
set -eu
workdir=$(mktemp -d)
cleanup() {
    local status=$?
    rm -rf -- "$workdir"
    exit "$status"
}
trap cleanup EXIT
trap 'echo "interrupted" >&2; exit 130' INT TERM
trap - HUP
cd "$workdir"
curl -fsSLO https://example.net/release/app-1.2.tar.gz
tar -xzf app-1.2.tar.gz
cp app-1.2/app "$HOME/.local/bin/"
