#!/bin/bash
# Written by hand by quillo's developers: an endless loop with a test on a computed value.
while true; do
    read -r load _ < /proc/loadavg
    if (( $(echo "$load > 4.0" | bc -l) )); then
        logger -t monitor "high load: $load"
        ps -eo pid,pcpu,comm --sort=-pcpu | head -n 6
    fi
    sleep 60
done
