#!/bin/bash
# Written by hand by quillo's developers: until loop, a timeout, curl in a test.
tries=0
until curl -fsS http://localhost:8080/health >/dev/null 2>&1; do
    tries=$((tries + 1))
    if [ "$tries" -ge 30 ]; then
        echo "server did not start" >&2
        exit 1
    fi
    sleep 1
done
echo "server is up after $tries s"
