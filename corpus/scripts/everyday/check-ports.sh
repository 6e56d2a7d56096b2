#!/bin/bash
# Written by hand by quillo's developers: a loop over ports, tests on command output, an array.
ports=(22 80 443 5432)
closed=()
for port in "${ports[@]}"; do
    if ss -tln | grep -q ":$port\b"; then
        echo "port $port: listening"
    else
        closed+=("$port")
    fi
done
(( ${#closed[@]} == 0 )) || echo "not listening: ${closed[*]}"
