#!/bin/bash
# Written by hand by quillo's developers: a retry function with exponential back-off.
retry() {
    local tries=$1
    shift
    local n
    for ((n = 1; n <= tries; n++)); do
        if "$@"; then
            return 0
        fi
        echo "attempt $n of $tries failed, waiting $((2 ** n)) s" >&2
        sleep $((2 ** n))
    done
    return 1
}
retry 5 git pull --ff-only
retry 3 wget -q -O /tmp/index.html https://example.net/ || exit 1
