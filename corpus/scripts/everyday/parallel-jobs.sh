#!/bin/bash
# Written by hand by quillo's developers: background jobs, wait for their pids, xargs -P with sh -c.
pids=()
for host in web01 web02 db01; do
    ping -c 3 -q "$host" > "ping-$host.txt" 2>&1 &
    pids+=($!)
done
for pid in "${pids[@]}"; do
    wait "$pid" || echo "job $pid failed"
done
find . -name '*.wav' -print0 | xargs -0 -P 4 -I{} sh -c 'ffmpeg -loglevel error -i "$1" "${1%.wav}.mp3"' _ {}
for i in {5..1}; do
    printf '\rstarting in %d ' "$i"
    sleep 1
done
echo
