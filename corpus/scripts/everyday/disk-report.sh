#!/bin/bash
# Written by hand by quillo's developers: command substitutions, arrays, arithmetic, a trap.
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
df -h --output=target,pcent | tail -n +2 > "$tmp"
full=()
while read -r mount pct; do
    pct=${pct%\%}
    if (( pct > 90 )); then
        full+=("$mount")
    fi
done < "$tmp"
if [ ${#full[@]} -gt 0 ]; then
    echo "Nearly full: ${full[*]}"
    notify-send "Disk space" "Nearly full: ${full[*]}"
fi
